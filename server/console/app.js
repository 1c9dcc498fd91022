// The operator console: one page, drawn from the admin API's JSON. Every text from the server is
// put into the page as text (textContent), never as markup, so what players typed cannot run.
"use strict";

const state = { name: "", role: "", csrf: "" };

// ---- small helpers ----------------------------------------------------------------------------

function el(tag, props, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(props || {})) {
    if (key === "class") node.className = value;
    else if (key === "text") node.textContent = value;
    else if (key.startsWith("on")) node.addEventListener(key.slice(2), value);
    else if (value === true) node.setAttribute(key, "");
    else if (value !== false && value !== undefined && value !== null) node.setAttribute(key, String(value));
  }
  for (const child of children.flat(Infinity)) {
    if (child === null || child === undefined || child === false) continue;
    node.append(child instanceof Node ? child : document.createTextNode(String(child)));
  }
  return node;
}

function time(seconds) {
  if (!seconds) return "–";
  return new Date(seconds * 1000).toISOString().slice(0, 16).replace("T", " ");
}

function dayText(day) {
  return new Date(day * 86400000).toISOString().slice(0, 10);
}

function num(n) {
  return Number(n).toLocaleString("en-US");
}

function table(headers, rows, empty) {
  const head = el("tr", {}, headers.map((h) => el("th", { class: h.num ? "num" : "", text: h.label || h })));
  const body = rows.length
    ? rows
    : [el("tr", {}, el("td", { colspan: headers.length, class: "muted", text: empty || "Nothing here." }))];
  return el("table", {}, el("thead", {}, head), el("tbody", {}, body));
}

function cell(value, numeric) {
  return el("td", { class: numeric ? "num" : "" }, value instanceof Node ? value : String(value ?? ""));
}

function notice(text, bad) {
  const box = document.getElementById("notice");
  box.textContent = text;
  box.className = bad ? "notice bad" : "notice";
  box.hidden = false;
  clearTimeout(notice.timer);
  notice.timer = setTimeout(() => (box.hidden = true), 6000);
}

function canChange() {
  return state.role === "admin";
}

// A button that changes something: disabled for viewers (the server refuses them anyway).
function changeButton(label, onclick, cls) {
  const button = el("button", { type: "button", class: cls || "", text: label, onclick });
  if (!canChange()) {
    button.disabled = true;
    button.title = "viewers cannot change anything";
  }
  return button;
}

async function api(method, path, body) {
  const headers = {};
  if (body !== undefined) headers["Content-Type"] = "application/json";
  if (method !== "GET") headers["X-CSRF-Token"] = state.csrf;
  const response = await fetch("/api" + path, {
    method,
    headers,
    body: body === undefined ? undefined : JSON.stringify(body),
    credentials: "same-origin",
  });
  let data = null;
  try {
    data = await response.json();
  } catch (e) {
    data = { error: "unreadable answer (" + response.status + ")" };
  }
  if (response.status === 401 && path !== "/login") {
    showLogin();
    throw new Error(data.error || "log in first");
  }
  if (!response.ok) throw new Error(data.error || "failed (" + response.status + ")");
  return data;
}

// Runs a change and reports it; returns true when it went through.
async function change(method, path, body, done) {
  try {
    await api(method, path, body);
    notice(done);
    return true;
  } catch (e) {
    notice(e.message, true);
    return false;
  }
}

// ---- login ------------------------------------------------------------------------------------

function showLogin() {
  document.getElementById("app").hidden = true;
  document.getElementById("login").hidden = false;
}

function showApp() {
  document.getElementById("login").hidden = true;
  document.getElementById("app").hidden = false;
  document.getElementById("who").textContent = state.name + " (" + state.role + ")";
  document.getElementById("read-only").hidden = canChange();
  route();
}

async function start() {
  document.getElementById("login-form").addEventListener("submit", async (event) => {
    event.preventDefault();
    const error = document.getElementById("login-error");
    error.textContent = "";
    try {
      const session = await api("POST", "/login", {
        name: document.getElementById("login-name").value,
        password: document.getElementById("login-password").value,
      });
      Object.assign(state, { name: session.name, role: session.role, csrf: session.csrf });
      document.getElementById("login-password").value = "";
      showApp();
    } catch (e) {
      error.textContent = e.message;
    }
  });
  document.getElementById("logout").addEventListener("click", async () => {
    await api("POST", "/logout", {}).catch(() => {});
    state.csrf = "";
    showLogin();
  });
  window.addEventListener("hashchange", route);
  try {
    const session = await api("GET", "/session");
    Object.assign(state, { name: session.name, role: session.role, csrf: session.csrf });
    showApp();
  } catch (e) {
    showLogin();
  }
}

// ---- routing ----------------------------------------------------------------------------------

const pages = {};

async function route() {
  const parts = (location.hash.replace(/^#\/?/, "") || "dashboard").split("/");
  const name = parts[0] in pages ? parts[0] : "dashboard";
  for (const link of document.querySelectorAll(".side a")) {
    const active = link.dataset.page === name || (name === "player" && link.dataset.page === "players");
    link.classList.toggle("active", active);
  }
  const page = document.getElementById("page");
  page.replaceChildren(el("p", { class: "muted", text: "Loading…" }));
  try {
    const content = await pages[name](parts.slice(1).map(decodeURIComponent));
    page.replaceChildren(content);
  } catch (e) {
    page.replaceChildren(el("p", { class: "error", text: e.message }));
  }
}

function reload() {
  route();
}

// ---- dashboard --------------------------------------------------------------------------------

function barChart(title, days, key) {
  const ns = "http://www.w3.org/2000/svg";
  const svg = document.createElementNS(ns, "svg");
  const width = 300, height = 110, base = 96;
  svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", title);
  const max = Math.max(1, ...days.map((d) => d[key]));
  const step = width / days.length;
  days.forEach((d, i) => {
    const h = (d[key] / max) * 86;
    const bar = document.createElementNS(ns, "rect");
    bar.setAttribute("x", (i * step + 1).toFixed(1));
    bar.setAttribute("y", (base - h).toFixed(1));
    bar.setAttribute("width", Math.max(1, step - 2).toFixed(1));
    bar.setAttribute("height", h.toFixed(1));
    bar.setAttribute("fill", i === days.length - 1 ? "#2f5fd0" : "#8fa8e6");
    const tip = document.createElementNS(ns, "title");
    tip.textContent = dayText(d.day) + ": " + num(d[key]);
    bar.append(tip);
    svg.append(bar);
  });
  const axis = document.createElementNS(ns, "line");
  for (const [k, v] of Object.entries({ x1: 0, x2: width, y1: base, y2: base, stroke: "#c9ced8" })) axis.setAttribute(k, v);
  svg.append(axis);
  for (const [i, anchor] of [[0, "start"], [days.length - 1, "end"]]) {
    const label = document.createElementNS(ns, "text");
    label.setAttribute("x", anchor === "start" ? 0 : width);
    label.setAttribute("y", height - 1);
    label.setAttribute("font-size", "9");
    label.setAttribute("fill", "#687082");
    label.setAttribute("text-anchor", anchor);
    label.textContent = dayText(days[i].day);
    svg.append(label);
  }
  return el("div", { class: "chart" }, el("div", { class: "title", text: `${title} (max ${num(max)})` }), svg);
}

pages.dashboard = async () => {
  const d = await api("GET", "/dashboard");
  const today = d.days[d.days.length - 1] || { saves: 0, purchases: 0 };
  const card = (label, value) => el("div", { class: "card" }, el("div", { class: "value", text: num(value) }), el("div", { class: "label", text: label }));
  return el("div", {},
    el("h2", { text: "Dashboard" }),
    el("div", { class: "cards" },
      card("players in total", d.players), card("active today", d.activeToday), card("active over 7 days", d.activeWeek),
      card("new today", d.newToday), card("saves today", today.saves), card("purchases today", today.purchases),
      card("open messages", d.openMessages), card("hack reports, 7 days", d.hackReportsWeek)),
    el("h3", { text: "Last 30 days (UTC)" }),
    el("div", { class: "charts" },
      barChart("Active players per day", d.days, "active"), barChart("New players per day", d.days, "new"),
      barChart("Saves per day", d.days, "saves"), barChart("Purchases per day", d.days, "purchases")));
};

// ---- players ----------------------------------------------------------------------------------

function playerLink(userId, nickname) {
  return el("a", { href: "#/player/" + encodeURIComponent(userId), text: nickname ? `${nickname} (${userId})` : userId });
}

function banTag(p) {
  if (!p.banned) return el("span", { class: "tag good", text: "active" });
  return el("span", { class: "tag bad", text: p.banUntil ? "banned until " + time(p.banUntil) : "banned" });
}

pages.players = async (args) => {
  const query = args[0] || "";
  const input = el("input", { id: "player-search", placeholder: "user id, friend code or part of a nickname", value: query, size: 40 });
  const form = el("form", { class: "row", onsubmit: (e) => { e.preventDefault(); location.hash = "#/players/" + encodeURIComponent(input.value.trim()); } },
    el("label", {}, "Search", input), el("button", { type: "submit", text: "Search" }));
  const content = [el("h2", { text: "Players" }), el("div", { class: "panel" }, form)];
  if (query) {
    const found = await api("GET", "/players?q=" + encodeURIComponent(query));
    content.push(table(["Player", "Friend code", "State", { label: "Created", num: false }, "Last save"],
      found.map((p) => el("tr", {}, cell(playerLink(p.userId, p.nickname)), cell(p.friendCode), cell(banTag(p)), cell(time(p.createdAt)), cell(time(p.lastSavedAt)))),
      "No player matches."));
  }
  return el("div", {}, content);
};

function fieldList(object, labels) {
  return el("dl", { class: "fields" }, Object.entries(labels).map(([key, label]) => [el("dt", { text: label }), el("dd", { text: typeof object[key] === "number" ? num(object[key]) : String(object[key] ?? "–") })]));
}

const characterLabels = {
  level: "Level", experience: "Experience", points: "Points", jewels: "Jewels", battlePoints: "Battle points",
  currentStage: "Current stage", subStage: "Sub-stage", highestStageCleared: "Highest stage cleared",
  highestBossStageCleared: "Highest boss stage", selectedPet: "Selected pet", activeDeck: "Active deck",
  petGiftGauge: "Pet gift gauge", uncollectedRewardPoints: "Uncollected reward points", nextLevelReward: "Next level reward at",
  lastWeaponId: "Last weapon id", language: "Language",
};

function profileView(profile) {
  if (!profile) return el("p", { class: "muted", text: "Never saved." });
  const problems = profile.problems.length ? el("p", { class: "error", text: "Could not read: " + profile.problems.join("; ") }) : null;
  return el("div", {}, problems,
    el("div", { class: "grid2" },
      el("div", { class: "panel" }, el("h3", { text: "Character" }), fieldList(profile.character, characterLabels)),
      el("div", { class: "panel" }, el("h3", { text: "Skills and runes" }),
        table(["Skill", "Rune"], profile.skills.map((s) => el("tr", {}, cell(s.skill), cell(s.rune)))),
        el("h3", { text: "Weapon decks" }),
        table(["Deck", "Weapon ids (main first)"], profile.decks.map((d, i) => el("tr", {}, cell(i + 1), cell(d.join(", ")))))),
      el("div", { class: "panel" }, el("h3", { text: `Weapons (${profile.weapons.length})` }),
        table(["Id", "Weapon", { label: "Level", num: true }, { label: "Exp", num: true }, { label: "Upgrades", num: true }],
          profile.weapons.map((w) => el("tr", {}, cell(w.id), cell(w.name), cell(w.level, true), cell(num(w.experience), true), cell(w.upgrades, true))))),
      el("div", { class: "panel" }, el("h3", { text: "Pets" }),
        table(["Pet", { label: "Rank", num: true }, { label: "Cards", num: true }], profile.pets.map((p) => el("tr", {}, cell(p.name), cell(p.rank, true), cell(p.cards, true)))),
        el("h3", { text: "Items" }),
        table(["Item", { label: "Count", num: true }], profile.items.map((i) => el("tr", {}, cell(i.name), cell(num(i.count), true))))),
      el("div", { class: "panel" }, el("h3", { text: "Quests" }),
        table(["Quest", { label: "Progress", num: true }, { label: "Rewarded", num: true }],
          profile.quests.map((q) => el("tr", {}, cell(q.text), cell(num(q.progress), true), cell(num(q.rewarded), true)))))));
}

function banPanel(p) {
  const reason = el("input", { id: "ban-reason", placeholder: "reason the player sees", size: 30 });
  const until = el("input", { id: "ban-until", type: "date" });
  const ban = changeButton("Ban", async () => {
    if (await change("POST", `/players/${encodeURIComponent(p.userId)}/ban`, { reason: reason.value, until: until.value }, "Player banned.")) reload();
  }, "danger");
  ban.id = "ban-button";
  const unban = changeButton("Unban", async () => {
    if (await change("POST", `/players/${encodeURIComponent(p.userId)}/unban`, {}, "Player unbanned.")) reload();
  }, "plain");
  unban.id = "unban-button";
  return el("div", { class: "row" }, el("label", {}, "Ban reason", reason), el("label", {}, "Until (UTC, empty: until lifted)", until), ban, p.banned ? unban : null);
}

function mailForm(fixedTo) {
  const to = el("input", { id: "mail-to", placeholder: "user id", value: fixedTo || "", size: 14 });
  const all = el("input", { id: "mail-all", type: "checkbox" });
  const kind = el("select", { id: "mail-kind" },
    [["Mail", "Message"], ["EventReward", "Jewels (event reward)"], ["RecomFriend", "Jewels (friend reward)"],
     ["TimeAttackReward", "Time attack reward (items)"], ["InfinityReward", "Infinity reward (items)"]].map(([v, l]) => el("option", { value: v, text: l })));
  const value = el("input", { id: "mail-value", type: "number", min: 0, value: 0, size: 8 });
  const message = el("textarea", { id: "mail-message", placeholder: "text the player reads", cols: 40 });
  const send = changeButton("Send mail", async () => {
    const target = all.checked ? "*" : to.value.trim();
    if (all.checked && !confirm("Send this mail to every player?")) return;
    const ok = await change("POST", "/mails", { to: target, kind: kind.value, value: Number(value.value) || 0, message: message.value },
      all.checked ? "Mail sent to all players." : "Mail sent to " + target + ".");
    if (ok) reload();
  });
  send.id = "mail-send";
  return el("div", { class: "row" },
    fixedTo ? null : el("label", {}, "To", to), fixedTo ? null : el("label", {}, "All players", all),
    el("label", {}, "Kind", kind), el("label", {}, "Amount", value), el("label", {}, "Text", message), send);
}

pages.player = async (args) => {
  const userId = args[0];
  const d = await api("GET", "/players/" + encodeURIComponent(userId));
  const p = d.player;
  const versionRows = d.versions.map((v, i) => {
    const raw = el("button", { type: "button", class: "plain", text: "Raw", onclick: async () => {
      const full = await api("GET", `/players/${encodeURIComponent(userId)}/versions/${v.version}?raw=1`);
      document.getElementById("raw-view").replaceChildren(el("h3", { text: "Raw state strings of version " + v.version }),
        el("pre", { class: "raw", text: Object.entries(full.raw).map(([k, s]) => k + " = " + s).join("\n") }));
    } });
    const restore = changeButton("Restore", async () => {
      if (!confirm(`Restore version ${v.version}? The player's session ends; the next login loads it.`)) return;
      if (await change("POST", `/players/${encodeURIComponent(userId)}/restore`, { version: v.version }, `Version ${v.version} restored.`)) reload();
    }, i === 0 ? "plain" : "");
    restore.dataset.version = v.version;
    return el("tr", {}, cell(v.version), cell(time(v.savedAt)), cell(v.level, true), cell(num(v.jewels), true), cell(num(v.points), true), cell(el("span", {}, raw, " ", restore)));
  });
  const options = () => d.versions.map((v) => el("option", { value: v.version, text: "v" + v.version + " " + time(v.savedAt) }));
  const from = el("select", { id: "diff-from" }, options());
  const to = el("select", { id: "diff-to" }, options());
  if (d.versions.length > 1) from.value = d.versions[1].version;
  const diffView = el("div", { id: "diff-view" });
  const showDiff = el("button", { type: "button", id: "diff-show", text: "Compare", onclick: async () => {
    const diff = await api("GET", `/players/${encodeURIComponent(userId)}/diff?from=${from.value}&to=${to.value}`);
    diffView.replaceChildren(table(["Field", "In v" + diff.from, "In v" + diff.to],
      diff.changes.map((c) => el("tr", {}, cell(c.field), el("td", { class: "diff-before", text: c.before || "–" }), el("td", { class: "diff-after", text: c.after || "–" }))),
      "The two versions are the same."));
  } });
  return el("div", {},
    el("h2", {}, "Player ", el("span", { id: "player-name", text: p.nickname }), " ", banTag(p)),
    el("div", { class: "panel" },
      el("dl", { class: "fields" },
        el("dt", { text: "User id" }), el("dd", { text: p.userId }),
        el("dt", { text: "Friend code" }), el("dd", { text: p.friendCode }),
        el("dt", { text: "Created" }), el("dd", { text: time(p.createdAt) }),
        el("dt", { text: "Last save" }), el("dd", { text: time(p.lastSavedAt) }),
        el("dt", { text: "Ban reason" }), el("dd", { text: p.banReason || "–" })),
      el("h3", { text: "Ban" }), banPanel(p),
      el("h3", { text: "Mail this player" }), mailForm(p.userId)),
    el("h3", { text: "Saved versions (newest first)" }),
    table(["Version", "Saved", { label: "Level", num: true }, { label: "Jewels", num: true }, { label: "Points", num: true }, ""], versionRows, "No saves."),
    el("div", { class: "panel row" }, el("label", {}, "From", from), el("label", {}, "To", to), showDiff),
    diffView, el("div", { id: "raw-view" }),
    el("h3", { text: "Profile (newest version)" }), profileView(d.profile),
    el("h3", { text: "Mails" }),
    table(["Id", "Sent", "Kind", { label: "Amount", num: true }, "Text", "State"], d.mails.map((m) => el("tr", {}, cell(m.id), cell(m.sendTime), cell(m.kind + (m.toAll ? " (all)" : "")), cell(num(m.value), true), cell(m.message),
      cell(el("span", { class: m.claimed ? "tag good" : "tag", text: m.claimed ? "claimed " + time(m.claimedAt) : (m.kind === "Mail" ? "unread message" : "unclaimed") })))), "No mails."),
    el("h3", { text: "Hack reports" }),
    table(["When", "Kind"], d.hackReports.map((h) => el("tr", {}, cell(time(h.reportedAt)), cell(h.kind))), "No reports."),
    el("h3", { text: "Purchases" }), purchaseTable(d.purchases));
};

// ---- other pages ------------------------------------------------------------------------------

pages.reports = async () => {
  const reports = await api("GET", "/hackreports");
  return el("div", {}, el("h2", { text: "Hack reports" }),
    table(["When", "Player", "Kind"], reports.map((h) => el("tr", {}, cell(time(h.reportedAt)), cell(playerLink(h.userId, h.nickname)), cell(h.kind))), "No reports."));
};

pages.mail = async () => {
  const sent = await api("GET", "/mails/broadcasts");
  return el("div", {}, el("h2", { text: "Mail" }), el("div", { class: "panel" }, mailForm("")),
    el("h3", { text: "Mails to all players" }),
    table(["Id", "Sent", "By", "Kind", { label: "Amount", num: true }, "Text"],
      sent.map((b) => el("tr", {}, cell(b.id), cell(time(b.sentAt)), cell(b.sentBy), cell(b.kind), cell(num(b.value), true), cell(b.message))), "None sent."));
};

function purchaseTable(list) {
  return table(["Order id", "Player", "Product", { label: "Jewels", num: true }, "Credited", "Refund"],
    list.map((p) => el("tr", {}, cell(p.orderId), cell(playerLink(p.userId)), cell(p.productId), cell(num(p.jewels), true), cell(time(p.creditedAt)),
      cell(p.refundedBy ? el("span", { class: "tag warn", text: `refunded (${p.refundedBy}, ${time(p.refundedAt)})` })
        : changeButton("Mark refunded", async () => { if (await change("POST", "/purchases/refund", { orderId: p.orderId }, "Marked refunded.")) reload(); }, "plain")))),
    "No purchases.");
}

pages.purchases = async (args) => {
  const user = args[0] || "";
  const input = el("input", { id: "purchase-user", placeholder: "user id", value: user });
  const list = await api("GET", "/purchases" + (user ? "?user=" + encodeURIComponent(user) : ""));
  return el("div", {}, el("h2", { text: "Purchases" }),
    el("form", { class: "panel row", onsubmit: (e) => { e.preventDefault(); location.hash = "#/purchases/" + encodeURIComponent(input.value.trim()); } },
      el("label", {}, "Player", input), el("button", { type: "submit", text: "Filter" })),
    el("p", { class: "muted", text: "Refund marks are records for the operators; no money moves." }),
    purchaseTable(list));
};

pages.messages = async (args) => {
  const openOnly = args[0] !== "all";
  const list = await api("GET", "/messages" + (openOnly ? "?open=1" : ""));
  const rows = list.map((m) => {
    const reply = el("textarea", { placeholder: "reply (sent as a mail; may stay empty)", cols: 30, "data-message": m.id });
    const handle = changeButton("Mark handled", async () => {
      if (await change("POST", `/messages/${m.id}/handle`, { reply: reply.value }, "Message marked handled.")) reload();
    });
    handle.dataset.message = m.id;
    const state = m.handledBy ? el("span", {}, el("span", { class: "tag good", text: "handled by " + m.handledBy }), m.reply ? el("div", { class: "muted", text: "Reply: " + m.reply }) : null)
      : el("span", { class: "row" }, reply, handle);
    return el("tr", {}, cell(time(m.sentAt)), cell(playerLink(m.userId, m.nickname)), el("td", { class: "message-text", text: m.text }), cell(state));
  });
  return el("div", {}, el("h2", { text: "Messages" }),
    el("p", {}, el("a", { href: openOnly ? "#/messages/all" : "#/messages", text: openOnly ? "Show handled ones too" : "Show open ones only" })),
    table(["Sent", "Player", "Message", ""], rows, "No messages."));
};

pages.rankings = async (args) => {
  const board = args[0] === "2" ? "2" : "1";
  const day = args[1] === "yesterday" ? "yesterday" : "today";
  const view = await api("GET", `/rankings?board=${board}&day=${day}`);
  const score = (s) => (board === "1" ? (s / 1000).toFixed(3) + " s" : num(s));
  const tabs = el("div", { class: "tabs" },
    ...[["1", "today", "Time attack, today"], ["1", "yesterday", "Time attack, yesterday"], ["2", "today", "Infinity, today"], ["2", "yesterday", "Infinity, yesterday"]]
      .map(([b, d, label]) => el("a", { href: `#/rankings/${b}/${d}`, class: b === board && d === day ? "tab active" : "tab", text: label })));
  return el("div", {}, el("h2", { text: "Rankings" }), tabs,
    el("p", { class: "muted", text: `Ranking day ${view.day} (${dayText(view.day)}, server day zone). A removed entry leaves the list and that day's rewards.` }),
    table([{ label: "Rank", num: true }, "Player", { label: board === "1" ? "Clear time" : "Points", num: true }, ""],
      view.entries.map((e) => el("tr", {}, cell(e.rank, true), cell(playerLink(e.userId, e.nickname)), cell(score(e.score), true),
        cell(changeButton("Remove", async () => {
          if (!confirm(`Remove ${e.nickname} from this board?`)) return;
          if (await change("POST", "/rankings/remove", { board: Number(board), day: view.day, userId: e.userId }, "Entry removed.")) reload();
        }, "danger")))), "No entries."),
    el("h3", { text: "Removed entries" }),
    table(["Player", { label: "Score", num: true }, "Removed by", "When"],
      view.removals.map((r) => el("tr", {}, cell(playerLink(r.userId, r.nickname)), cell(score(r.score), true), cell(r.removedBy), cell(time(r.removedAt)))), "None removed."));
};

pages.economy = async () => {
  const flags = await api("GET", "/economy");
  return el("div", {}, el("h2", { text: "Economy watch" }),
    el("p", { class: "muted", text: "Saves of the last 7 days whose jewels rose by more than the purchases and jewel mails claimed since the save before. For review; nothing is refused." }),
    table(["Saved", "Player", { label: "Version", num: true }, { label: "Jewels before", num: true }, { label: "after", num: true }, { label: "purchased", num: true }, { label: "mailed", num: true }, { label: "unexplained", num: true }],
      flags.map((f) => el("tr", {}, cell(time(f.savedAt)), cell(playerLink(f.userId, f.nickname)), cell(f.version, true), cell(num(f.jewelsBefore), true), cell(num(f.jewelsAfter), true), cell(num(f.purchased), true), cell(num(f.mailed), true), el("td", { class: "num", text: num(f.unexplained) }))),
      "Nothing to review."));
};

pages.audit = async (args) => {
  const before = args[0] || "";
  const entries = await api("GET", "/audit" + (before ? "?before=" + encodeURIComponent(before) : ""));
  const older = entries.length ? el("a", { href: "#/audit/" + entries[entries.length - 1].id, text: "Older entries" }) : null;
  return el("div", {}, el("h2", { text: "Audit log" }),
    table(["When", "Operator", "Action", "On", "Detail"], entries.map((e) => el("tr", {}, cell(time(e.at)), cell(e.operator), cell(e.action), cell(e.target), cell(e.detail))), "No entries."),
    el("p", {}, older));
};

document.addEventListener("DOMContentLoaded", start);
