// Every endpoint of the console's API against every kind of caller: no session, a viewer, an admin
// without or with a wrong CSRF token, and an admin as the page calls it. The endpoints come from
// the API's own table, so a new endpoint is covered the day it is added.
#include <regex>

#include "tests/console/ConsoleFixture.h"

namespace consoletest {
namespace {

// Who sends the request. The three admin cases share one session cookie and differ only in the
// token sent, so a refusal of the middle two can come from the token alone.
enum class Caller { NoSession, Viewer, AdminNoCsrf, AdminWrongCsrf, Admin };

const char* nameOf(Caller caller) {
    switch (caller) {
        case Caller::NoSession:
            return "no session";
        case Caller::Viewer:
            return "viewer";
        case Caller::AdminNoCsrf:
            return "admin without CSRF token";
        case Caller::AdminWrongCsrf:
            return "admin with a wrong CSRF token";
        case Caller::Admin:
            return "admin";
    }
    return "";
}

// The status every caller must get, or 0 for "served" (anything but 401 and 403).
int expectedStatus(ApiAccess access, Caller caller) {
    // Zero stands for served, since a request with a dummy body may rightly end in 400 or 404;
    // only 401 and 403 would mean the access check stopped it.
    if (access == ApiAccess::Public) return 0;
    // A missing session is settled before the token or the role, so a change without a cookie is
    // expected to give 401, not 403.
    if (caller == Caller::NoSession) return 401;
    // Own endpoints need the token but not the admin role: a viewer with a valid token gets 0 for
    // Own and 403 for Change.
    const bool needsCsrf = access == ApiAccess::Change || access == ApiAccess::Own;
    if (access == ApiAccess::Change && caller == Caller::Viewer) return 403;
    if (needsCsrf && (caller == Caller::AdminNoCsrf || caller == Caller::AdminWrongCsrf)) return 403;
    return 0;
}

// Runs one table of endpoints against each kind of caller: concretePath() fills in the pattern,
// call() sends it as that caller, and expectedStatus() tells what must come back.
class ConsoleAuthorisation : public ConsoleFixture {
  protected:
    // Gives the player endpoints a real user with one saved profile version and one message to
    // work on.
    void SetUp() override {
        Session player = loginSession("player-1");
        userId = player.userId;
        save(player, sampleProfile());
        command(player, "sendmessage", {{"Message", "help"}});
    }

    std::string concretePath(const std::string& pattern) {
        std::string path = "/api" + pattern;
        // The player pattern must go first: the general ":id" replacement below would otherwise
        // turn "/players/:id/ban" into "/players/1/ban" and miss the real user.
        path = std::regex_replace(path, std::regex("/players/:id"), "/players/" + userId);
        path = std::regex_replace(path, std::regex(":version"), "1");
        path = std::regex_replace(path, std::regex(":id"), "1");
        return path;
    }

    Answer call(const ApiEndpoint& endpoint, Caller caller) {
        const std::string target = concretePath(endpoint.pattern);
        // An empty object is enough to get past the access check; a 400 for its missing fields
        // still counts as served.
        const std::string body = endpoint.method == std::string("POST") ? "{}" : "";
        // Logging out ends the session it runs in: give that call a session of its own.
        const bool fresh = endpoint.access == ApiAccess::Own && expectedStatus(endpoint.access, caller) == 0;
        // Passed as the explicit token, which send() uses in place of the browser's own.
        const std::string wrong = "0123456789abcdef";
        switch (caller) {
            case Caller::NoSession:
                return send(endpoint.method, target, body, nullptr);
            case Caller::Viewer: {
                Browser b = fresh ? viewer() : viewerBrowser;
                return send(endpoint.method, target, body, &b);
            }
            case Caller::AdminNoCsrf:
                // The final false stops send() from adding the browser's token, so the cookie goes
                // out alone.
                return send(endpoint.method, target, body, &adminBrowser, nullptr, false);
            case Caller::AdminWrongCsrf:
                return send(endpoint.method, target, body, &adminBrowser, &wrong);
            case Caller::Admin: {
                Browser b = fresh ? admin() : adminBrowser;
                return send(endpoint.method, target, body, &b);
            }
        }
        return {};
    }

    std::string userId;
    // Both logins run while the object is built, after the base constructor has added the
    // operators and set up the router, and before SetUp().
    Browser adminBrowser = admin();
    Browser viewerBrowser = viewer();
};

TEST_F(ConsoleAuthorisation, EveryEndpointServesOnlyTheCallersItsAccessAllows) {
    // An empty or truncated table would let the loops below pass without testing anything.
    ASSERT_GT(AdminApi::endpoints().size(), 20u);
    // The refused callers first: none of them may leave a change behind.
    for (Caller caller :
         {Caller::NoSession, Caller::Viewer, Caller::AdminNoCsrf, Caller::AdminWrongCsrf, Caller::Admin}) {
        // The admin's turn comes last because its calls may write audit entries. changes() leaves
        // out logins and logouts, so the fresh sessions opened for Own endpoints don't disturb
        // this check.
        if (caller == Caller::Admin) {
            EXPECT_TRUE(changes().empty()) << "a refused call changed something";
        }
        for (const ApiEndpoint& endpoint : AdminApi::endpoints()) {
            Answer answer = call(endpoint, caller);
            const std::string what =
                std::string(endpoint.method) + " " + endpoint.pattern + " by " + nameOf(caller);
            const int expected = expectedStatus(endpoint.access, caller);
            if (expected == 0) {
                EXPECT_NE(answer.status, 401) << what << ": " << answer.raw.body;
                EXPECT_NE(answer.status, 403) << what << ": " << answer.raw.body;
            } else {
                EXPECT_EQ(answer.status, expected) << what << ": " << answer.raw.body;
                EXPECT_TRUE(answer.body.contains("error")) << what;
            }
            // Searching with rfind from position 0 is a prefix test, so a charset after the type
            // is accepted.
            EXPECT_EQ(answer.raw.contentType.rfind("application/json", 0), 0u) << what;
        }
    }
}

// The token is a real one, but from bob's session. Alice has the admin role, so only the mismatch
// between cookie and token can cause the 403, and the code "csrf" confirms it.
TEST_F(ConsoleAuthorisation, AWrongCsrfTokenIsRefusedEvenWhenItIsAnotherSessionsToken) {
    Answer answer = send("POST", "/api/players/" + userId + "/ban", json{{"reason", "x"}}.dump(),
                         &adminBrowser, &viewerBrowser.csrf);
    EXPECT_EQ(answer.status, 403);
    EXPECT_EQ(answer.body["code"], "csrf");
    EXPECT_TRUE(changes().empty());
}

TEST_F(ConsoleAuthorisation, AnExpiredSessionAndALoggedOutOneAreRefused) {
    // A separate session is logged out so that adminBrowser is still alive for the expiry check.
    Browser spare = admin();
    EXPECT_EQ(post("/api/logout", json::object(), spare).status, 200);
    EXPECT_EQ(get("/api/dashboard", spare).status, 401) << "the cookie of a logged-out session";
    // Moves the hand-set clock 28801 seconds on, one second past the 8 hours since adminBrowser
    // logged in.
    now += 8 * 3600 + 1;
    EXPECT_EQ(get("/api/dashboard", adminBrowser).status, 401) << "a session past its 8 hours";
}

TEST_F(ConsoleAuthorisation, LoginsAreLimitedPerNameAndTheLimitHoldsForTheRightPassword) {
    // Uses up exactly the allowed failures; each of these must still answer 401, and the lock-out
    // shows only on the next attempt.
    for (int i = 0; i < OperatorAccounts::kNameFailures; ++i) {
        Answer wrong =
            send("POST", "/api/login",
                 json{{"name", "alice"}, {"password", "guess" + std::to_string(i)}}.dump(), nullptr);
        EXPECT_EQ(wrong.status, 401);
    }
    Answer right =
        send("POST", "/api/login", json{{"name", "alice"}, {"password", kAdminPassword}}.dump(), nullptr);
    EXPECT_EQ(right.status, 429) << "the right password during the lock-out";
    EXPECT_EQ(send("POST", "/api/login", json{{"name", "bob"}, {"password", kViewerPassword}}.dump(), nullptr)
                  .status,
              200)
        << "another name from the same address";
    // One second past the window, the earlier failures no longer count and the same password works
    // again.
    now += OperatorAccounts::kFailureWindowSeconds + 1;
    EXPECT_EQ(
        send("POST", "/api/login", json{{"name", "alice"}, {"password", kAdminPassword}}.dump(), nullptr)
            .status,
        200);
}

TEST_F(ConsoleAuthorisation, AnUnknownNameAndAWrongPasswordGetTheSameAnswer) {
    Answer unknown =
        send("POST", "/api/login", json{{"name", "mallory"}, {"password", "whatever1"}}.dump(), nullptr);
    Answer wrong =
        send("POST", "/api/login", json{{"name", "alice"}, {"password", "whatever1"}}.dump(), nullptr);
    EXPECT_EQ(unknown.status, 401);
    // Comparing the raw bodies catches any difference in wording that would reveal which names
    // exist.
    EXPECT_EQ(unknown.raw.body, wrong.raw.body);
}

}  // namespace
}  // namespace consoletest
