// The console's routes beside the API: the pages with their Content-Security-Policy, the session
// cookie's flags, health and metrics; and the player's page as the API decodes it.
#include <cstdio>
#include <sstream>

#include "server/admin/ConsoleAssets.h"
#include "server/admin/OperatorTool.h"
#include "tests/console/ConsoleFixture.h"

namespace consoletest {
namespace {

// Returns the first header whose name matches exactly, case included, and an empty string when
// there is none. A search for forbidden text in a missing header therefore succeeds too, so such a
// check needs one beside it that proves the header is there.
std::string headerOf(const HttpResponse& response, const std::string& name) {
    for (const auto& [header, value] : response.headers)
        if (header == name) return value;
    return "";
}

class ConsolePages : public ConsoleFixture {};

TEST_F(ConsolePages, PagesComeFromTheBinaryWithAPolicyThatForbidsInlineScripts) {
    for (const char* path : {"/", "/app.js", "/style.css"}) {
        Answer page = send("GET", path, "", nullptr);
        EXPECT_EQ(page.status, 200) << path;
        // More than 100 bytes rules out an empty or stub answer that still carries status 200.
        EXPECT_GT(page.raw.body.size(), 100u) << path;
        const std::string policy = headerOf(page.raw, "Content-Security-Policy");
        EXPECT_NE(policy.find("script-src 'self'"), std::string::npos) << path;
        // This would also hold with no policy at all; the script-src check above is what shows
        // that the header was sent.
        EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos) << path;
        EXPECT_EQ(headerOf(page.raw, "X-Frame-Options"), "DENY");
    }
    const std::string index = send("GET", "/", "", nullptr).raw.body;
    // Only the bare tag is looked for, so a script element with attributes, such as a src, does
    // not match.
    EXPECT_EQ(index.find("<script>"), std::string::npos) << "the page itself holds no inline script";
    EXPECT_EQ(send("GET", "/../game.db", "", nullptr).status, 404);
    // Sent without a session, an unknown API path still answers 404 and not a login error.
    EXPECT_EQ(send("GET", "/api/nothing", "", nullptr).status, 404);
}

TEST_F(ConsolePages, TheSessionCookieIsHttpOnlyStrictAndSecureBehindTls) {
    // No X-Forwarded-Proto header is sent here, so the cookie has to come back without Secure.
    Answer plain =
        send("POST", "/api/login", json{{"name", "alice"}, {"password", kAdminPassword}}.dump(), nullptr);
    const std::string cookie = headerOf(plain.raw, "Set-Cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
    // Max-Age counts seconds: 28800 / 3600 = 8 hours.
    EXPECT_NE(cookie.find("Max-Age=28800"), std::string::npos);
    EXPECT_EQ(cookie.find("Secure"), std::string::npos);
    // Skips the first 11 characters of the cookie and takes the next 64 as the token. substr
    // throws when the text is shorter than 11, so a login that sets no cookie ends the test here.
    EXPECT_EQ(plain.body.dump().find(cookie.substr(11, 64)), std::string::npos)
        << "the token is only in the cookie";

    // Built by hand and given straight to the router because the forwarded-protocol header has to
    // be on the request. It marks a client that used https, and the same login must then gain the
    // Secure attribute.
    HttpRequest tls;
    tls.method = "POST";
    tls.path = "/api/login";
    tls.body = json{{"name", "alice"}, {"password", kAdminPassword}}.dump();
    tls.headers = {{"X-Forwarded-Proto", "https"}};
    EXPECT_NE(headerOf(router.dispatch(tls), "Set-Cookie").find("; Secure"), std::string::npos);
}

TEST_F(ConsolePages, MetricsCountGameRequestsByCommandAndResultWithLatencyHistograms) {
    Session player = loginSession("player-1");
    save(player, sampleProfile());
    // A copy of the session with another login key: same player, but the server must answer the
    // save with keyerror. The original session stays usable.
    Session stale = player;
    stale.loginKey = "1";
    save(stale, sampleProfile());
    Browser alice = admin();
    Answer health = send("GET", "/healthz", "", nullptr);
    EXPECT_EQ(health.status, 200);
    const std::string text = send("GET", "/metrics", "", nullptr).raw.body;
    // Each string is searched for on its own, so the order of the metrics is free. The +Inf bucket
    // of a histogram counts every observation: one save with ok plus one with keyerror gives 2,
    // while login stays at 1.
    for (const char* line :
         {"gameserver_requests_total{command=\"login\",result=\"ok\"} 1",
          "gameserver_requests_total{command=\"saveuserdata\",result=\"ok\"} 1",
          "gameserver_requests_total{command=\"saveuserdata\",result=\"keyerror\"} 1",
          "gameserver_request_duration_seconds_bucket{command=\"saveuserdata\",le=\"+Inf\"} 2",
          "gameserver_request_duration_seconds_count{command=\"login\"} 1",
          "# TYPE gameserver_request_duration_seconds histogram", "gameserver_storage_errors_total 0",
          "gameserver_console_sessions 1"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(ConsolePages, ThePlayerPageDecodesTheProfileAndComparesVersions) {
    Session player = loginSession("player-1");
    save(player, sampleProfile());
    ProfileStrings richer = sampleProfile();
    // Replaces five characters, commas included, so only the value changes and the fields after it
    // keep their positions. If the sample had no ",300," the find would give npos and replace
    // would throw.
    richer.charInfo.replace(richer.charInfo.find(",300,"), 5, ",2300,");
    // The bar starts a new weapon record, which turns the sample's three weapons into four.
    richer.weaponInven += "|4,2,0,0";
    save(player, richer);
    Browser bob = viewer();
    Answer page = get("/api/players/" + player.userId, bob);
    ASSERT_EQ(page.status, 200) << page.raw.body;
    const json& profile = page.body["profile"];
    EXPECT_EQ(profile["character"]["jewels"], 2300);
    EXPECT_EQ(profile["character"]["points"], 1500);
    EXPECT_GE(profile["character"]["level"].get<int>(), 1);
    // Stops the test on a wrong count, since the first weapon is indexed next.
    ASSERT_EQ(profile["weapons"].size(), 4u);
    EXPECT_EQ(profile["weapons"][0]["name"], "Dusk Knife") << "named from the weapon table";
    EXPECT_EQ(profile["pets"][0]["name"], "Sprout Slime");
    EXPECT_TRUE(profile["problems"].empty()) << profile["problems"].dump();
    EXPECT_EQ(page.body["versions"].size(), 2u);
    // The stored strings are left out unless the request asks for them with raw=1, as the next one
    // does.
    EXPECT_FALSE(page.body.contains("raw"));

    // Version 1 is the first save, so it must hold the sample's text and not the richer one.
    Answer raw = get("/api/players/" + player.userId + "/versions/1?raw=1", bob);
    EXPECT_EQ(raw.body["raw"]["MyCharInfoState"], sampleProfile().charInfo);

    Answer diff = get("/api/players/" + player.userId + "/diff?from=1&to=2", bob);
    ASSERT_EQ(diff.status, 200) << diff.raw.body;
    std::vector<std::string> fields;
    for (const json& change : diff.body["changes"]) fields.push_back(change["field"]);
    // The whole list is compared in order, so an unchanged field that showed up as a change would
    // fail too. The added weapon is reported field by field under its table name.
    EXPECT_EQ(fields, (std::vector<std::string>{"Jewels", "Weapon 4 (Dawn Sword): level",
                                                "Weapon 4 (Dawn Sword): upgrades"}));
    // The diff gives values as text, while the player page gives the same jewels as a number.
    EXPECT_EQ(diff.body["changes"][0]["before"], "300");
    EXPECT_EQ(diff.body["changes"][0]["after"], "2300");
}

TEST_F(ConsolePages, SearchFindsAPlayerByPartOfTheNicknameWithoutCase) {
    Session player = loginSession("player-1");
    command(player, "changenickname", {{"NickName", "RowanBlade"}});
    // "wanbl" lies inside "RowanBlade" and crosses its capital B, so one query covers both the
    // partial match and the ignored case.
    Answer found = get("/api/players?q=wanbl", admin());
    ASSERT_EQ(found.body.size(), 1u) << found.raw.body;
    EXPECT_EQ(found.body[0]["userId"], player.userId);
    // An empty query is refused instead of matching every player.
    EXPECT_EQ(get("/api/players?q=", admin()).status, 400);
}

TEST(OperatorTool, AddsListsAndRemovesOperatorsWithThePasswordFromStandardInput) {
    // The process id keeps test runs that share the temporary folder from using the same database.
    const std::string file = ::testing::TempDir() + "operators-" + std::to_string(::getpid()) + ".db";
    const std::string db = "sqlite:" + file;
    struct Step {
        std::vector<std::string> args;
        std::string input;
        int code;
        std::string output;
    };
    // The steps share one database and must run in this order. Code 1 goes with a refused
    // operation and 2 with wrong arguments, such as a password on the command line or no --db. The
    // list after the refused adds shows carol alone and still admin, so none of them changed
    // anything.
    const std::vector<Step> steps = {
        {{"add", "carol", "--role", "admin", "--db", db},
         "a-long-password\n",
         0,
         "operator carol added as admin\n"},
        {{"add", "carol", "--role", "viewer", "--db", db}, "a-long-password\n", 1, ""},
        {{"add", "dave", "--role", "viewer", "--db", db}, "short\n", 1, ""},
        {{"add", "eve", "--role", "root", "--db", db}, "a-long-password\n", 1, ""},
        {{"add", "eve", "--role", "viewer", "--password", "x", "--db", db}, "", 2, ""},
        {{"list", "--db", db}, "", 0, "carol\tadmin\n"},
        {{"remove", "carol", "--db", db}, "", 0, "operator carol removed\n"},
        {{"remove", "carol", "--db", db}, "", 1, ""},
        {{"list"}, "", 2, ""},
    };
    for (const Step& step : steps) {
        std::istringstream in(step.input);
        std::ostringstream out, err;
        std::string command;
        for (const std::string& arg : step.args) command += arg + " ";
        EXPECT_EQ(OperatorTool::run(step.args, in, out, err), step.code) << command << err.str();
        EXPECT_EQ(out.str(), step.output) << command;
    }
    // SQLite may leave -wal and -shm files beside the database; the result of remove is ignored
    // because they need not exist.
    for (const char* end : {"", "-wal", "-shm"}) std::remove((file + end).c_str());
}

}  // namespace
}  // namespace consoletest
