// The operator console in Chromium: a real gameserver with --console on loopback, operators made
// with `gameserver operator add`, the game's side played by console_game_client (the game's own
// server link). Screenshots of every page go to PB_SHOTS_DIR.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

const gameserver = process.env.PB_GAMESERVER;
const gameClient = process.env.PB_GAME_CLIENT;
const dataDir = process.env.PB_DATA_DIR;
const shots = process.env.PB_SHOTS_DIR || path.join(os.tmpdir(), "console-shots");
const admin = { name: "alice", password: "alice-password-1" };
const viewer = { name: "bob", password: "bob-password-12" };
const xssName = "<img src=x onerror=alert(1)>";

let folder, server, serverExit, consoleUrl, gameUrl, browser;
const alerts = [];

function findChromium() {
  for (const candidate of [process.env.PB_CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser"])
    if (candidate && fs.existsSync(candidate)) return candidate;
  throw new Error("no Chromium found: install Debian's chromium package");
}

function addOperator(who, role) {
  execFileSync(gameserver, ["operator", "add", who.name, "--role", role, "--db", `sqlite:${folder}/game.db`], {
    input: who.password + "\n",
  });
}

async function startServer() {
  server = spawn(gameserver, ["--listen", "127.0.0.1:0", "--console", "127.0.0.1:0", "--db", `sqlite:${folder}/game.db`,
    "--key-file", `${folder}/key`, "--data", dataDir], { stdio: ["ignore", "ignore", "pipe"] });
  serverExit = new Promise((resolve) => server.on("exit", (code) => resolve(code)));
  let log = "";
  await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("the server did not start:\n" + log)), 30000);
    server.stderr.on("data", (chunk) => {
      log += chunk;
      const c = log.match(/console ready on 127\.0\.0\.1:(\d+)/);
      const g = log.match(/gameserver ready on 127\.0\.0\.1:(\d+)/);
      if (c && g) {
        consoleUrl = `http://127.0.0.1:${c[1]}`;
        gameUrl = `http://127.0.0.1:${g[1]}/game`;
        clearTimeout(timer);
        resolve();
      }
    });
  });
}

// One run of the game's client; its JSON answer.
function game(device, args, nickname) {
  const env = { ...process.env };
  if (nickname) env.PB_NICKNAME = nickname;
  let out;
  try {
    out = execFileSync(gameClient, [gameUrl, `${folder}/key`, device, folder, ...args], { env, timeout: 60000 });
  } catch (failed) {
    out = failed.stdout;
  }
  return JSON.parse(String(out).trim().split("\n").pop());
}

async function newPage(who) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 860 } });
  const page = await context.newPage();
  page.on("dialog", async (dialog) => {
    if (dialog.type() === "confirm") return dialog.accept();
    alerts.push(dialog.message());
    return dialog.dismiss();
  });
  await page.goto(consoleUrl + "/");
  await page.fill("#login-name", who.name);
  await page.fill("#login-password", who.password);
  await page.click("#login-submit");
  await page.waitForSelector("#app:not([hidden])");
  return page;
}

async function open(page, hash, ready) {
  await page.goto(consoleUrl + "/" + hash);
  await page.waitForSelector(ready);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, name + ".png"), fullPage: true });
}

let rowan, bram, marker;

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "pb-console-"));
  fs.mkdirSync(shots, { recursive: true });
  fs.writeFileSync(`${folder}/key`, "0123456789abcdef0123456789ABCDEF", { mode: 0o600 });
  addOperator(admin, "admin");
  addOperator(viewer, "viewer");
  await startServer();
  rowan = game("dev-rowan", ["save", "1200"], "RowanBlade").profile;
  game("dev-rowan", ["save", "5"]);
  bram = game("dev-bram", ["send", "endinfinitydungeon2", "Point", "99999"], "Bram").profile;
  game("dev-rowan", ["send", "endinfinitydungeon2", "Point", "500"]);
  game("dev-rowan", ["send", "sendmessage", "Message", "I lost my jewels"]);
  marker = game("dev-marker", ["send", "sendmessage", "Message", "<script>alert(2)</script> help"], xssName).profile;
  browser = await chromium.launch({ executablePath: findChromium(), args: ["--no-sandbox"] });
});

after(async () => {
  if (browser) await browser.close();
  if (server) {
    server.kill("SIGTERM");
    assert.equal(await serverExit, 0, "the server stops cleanly on SIGTERM");
  }
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

test("an admin searches a player by part of the nickname and opens the profile", async () => {
  const page = await newPage(admin);
  await open(page, "#/dashboard", ".cards");
  await shot(page, "dashboard");
  await open(page, "#/players", "#player-search");
  await page.fill("#player-search", "owanbl");
  await page.press("#player-search", "Enter");
  await page.waitForSelector("table a");
  await shot(page, "players");
  await page.click("text=RowanBlade");
  await page.waitForSelector("#player-name");
  assert.equal(await page.textContent("#player-name"), "RowanBlade");
  assert.match(await page.textContent("dl.fields"), /User id/);
  await shot(page, "player");
  await page.context().close();
});

test("a diff of two versions, then a restore the game's next login loads", async () => {
  const page = await newPage(admin);
  await open(page, `#/player/${rowan.userId}`, "#diff-show");
  await page.selectOption("#diff-from", "1");
  await page.selectOption("#diff-to", "2");
  await page.click("#diff-show");
  await page.waitForSelector("#diff-view table");
  const diff = await page.textContent("#diff-view");
  assert.match(diff, /Jewels/);
  assert.match(diff, /1200/);
  await shot(page, "player-diff");
  await page.click('button[data-version="1"]');
  await page.waitForSelector("#notice:not([hidden])");
  assert.match(await page.textContent("#notice"), /Version 1 restored/);
  assert.equal(game("dev-rowan", ["login"]).profile.jewels, 1200);
  await page.context().close();
});

test("ban and unban reach the game", async () => {
  const page = await newPage(admin);
  await open(page, `#/player/${rowan.userId}`, "#ban-button");
  await page.fill("#ban-reason", "speed hack");
  await page.click("#ban-button");
  await page.waitForSelector("#unban-button");
  await shot(page, "player-banned");
  const banned = game("dev-rowan", ["login"]);
  assert.equal(banned.ok, false);
  assert.match(JSON.stringify(banned.messages), /speed hack/);
  await page.click("#unban-button");
  await page.waitForSelector("#ban-button");
  await page.waitForFunction(() => !document.querySelector("#unban-button"));
  assert.equal(game("dev-rowan", ["login"]).ok, true);
  await page.context().close();
});

test("a mail to one player and one to all are each claimed once by the game", async () => {
  const page = await newPage(admin);
  await open(page, `#/player/${rowan.userId}`, "#mail-send");
  await page.selectOption("#mail-kind", "EventReward");
  await page.fill("#mail-value", "300");
  await page.fill("#mail-message", "Sorry about your jewels");
  await page.click("#mail-send");
  await page.waitForSelector("text=Mail sent to");
  await open(page, "#/mail", "#mail-all");
  await page.check("#mail-all");
  await page.selectOption("#mail-kind", "EventReward");
  await page.fill("#mail-value", "50");
  await page.fill("#mail-message", "Maintenance gift");
  await page.click("#mail-send");
  await page.waitForSelector("td >> text=Maintenance gift");
  await shot(page, "mail");
  const first = game("dev-rowan", ["claim"]);
  assert.deepEqual(first.mails.map((m) => m.message).sort(), ["Maintenance gift", "Sorry about your jewels"]);
  assert.equal(first.granted.length, 2);
  assert.equal(game("dev-rowan", ["claim"]).granted.length, 0, "nothing is claimed twice");
  assert.equal(game("dev-bram", ["claim"]).granted.length, 1);
  await page.context().close();
});

test("a message is marked handled and its reply reaches the player", async () => {
  const page = await newPage(admin);
  await open(page, "#/messages", "td.message-text");
  await shot(page, "messages");
  const row = page.locator("tr", { hasText: "I lost my jewels" });
  await row.locator("textarea").fill("We restored your profile");
  await row.locator("button").click();
  await page.waitForSelector("text=Message marked handled");
  await page.waitForFunction(() => !document.body.textContent.includes("I lost my jewels"));
  const mails = game("dev-rowan", ["claim"]).mails;
  assert.ok(mails.some((m) => m.kind === "Mail" && m.message === "We restored your profile"));
  await page.context().close();
});

test("a cheating ranking entry is removed with the operator's name", async () => {
  const page = await newPage(admin);
  await open(page, "#/rankings/2/today", "table");
  const row = page.locator("tr", { hasText: "Bram" });
  await row.locator("button", { hasText: "Remove" }).click();
  await page.waitForSelector("text=Entry removed");
  await page.waitForSelector("td >> text=alice");
  await shot(page, "rankings");
  const entries = await page.locator("table").first().textContent();
  assert.ok(!entries.includes("Bram"));
  await page.context().close();
});

test("the audit log lists every change with who, when and on whom", async () => {
  const page = await newPage(admin);
  await open(page, "#/audit", "table");
  const actions = await page.locator("tbody tr td:nth-child(3)").allTextContents();
  for (const action of ["restore", "ban", "unban", "mail", "mail-all", "message-handled", "ranking-remove"])
    assert.ok(actions.includes(action), `${action} is not in the audit log: ${actions}`);
  const operators = await page.locator("tbody tr td:nth-child(2)").allTextContents();
  assert.ok(operators.every((name) => name === "alice"));
  assert.match(await page.textContent("table"), new RegExp(rowan.userId));
  await shot(page, "audit");
  for (const [hash, name] of [["#/reports", "reports"], ["#/purchases", "purchases"], ["#/economy", "economy"]]) {
    await open(page, hash, "table");
    await shot(page, name);
  }
  await page.context().close();
});

test("text players wrote shows as text and runs nothing", async () => {
  const page = await newPage(admin);
  await open(page, "#/players/" + encodeURIComponent("onerror"), "table a");
  assert.equal(await page.locator("table a").first().textContent(), `${xssName} (${marker.userId})`);
  assert.equal(await page.locator("main img").count(), 0, "the nickname became an element");
  await open(page, "#/messages", "td.message-text");
  assert.match(await page.locator("td.message-text", { hasText: "help" }).textContent(), /<script>alert\(2\)<\/script>/);
  await open(page, `#/player/${marker.userId}`, "#player-name");
  assert.equal(await page.textContent("#player-name"), xssName);
  await shot(page, "player-markup");
  assert.deepEqual(alerts, [], "a script of a player ran");
  await page.context().close();
});

test("a viewer sees every page and is refused every change", async () => {
  const page = await newPage(viewer);
  for (const [hash, ready] of [["#/dashboard", ".cards"], [`#/player/${rowan.userId}`, "#ban-button"], ["#/messages", "table"],
    ["#/rankings/2/today", "table"], ["#/mail", "#mail-send"], ["#/audit", "table"]]) {
    await open(page, hash, ready);
    const enabled = await page.locator("main button:not([disabled])", { hasText: /Ban|Restore|Send mail|Mark handled|Remove/ }).count();
    assert.equal(enabled, 0, `${hash} offers a viewer a change`);
  }
  await open(page, `#/player/${rowan.userId}`, "#ban-button");
  await shot(page, "viewer-player");
  const statuses = await page.evaluate(async ({ userId }) => {
    const session = await (await fetch("/api/session")).json();
    const post = async (path, body) => (await fetch("/api" + path, { method: "POST", headers: { "Content-Type": "application/json", "X-CSRF-Token": session.csrf }, body: JSON.stringify(body) })).status;
    return [
      await post(`/players/${userId}/ban`, { reason: "x" }),
      await post(`/players/${userId}/restore`, { version: 1 }),
      await post("/mails", { to: "*", kind: "Mail", message: "x" }),
      await post("/messages/1/handle", {}),
      await post("/rankings/remove", { board: 2, day: 0, userId }),
      await post("/purchases/refund", { orderId: "x" }),
    ];
  }, { userId: rowan.userId });
  assert.deepEqual(statuses, [403, 403, 403, 403, 403, 403]);
  assert.equal(game("dev-rowan", ["login"]).ok, true, "not banned by the viewer");
  await page.context().close();
});
