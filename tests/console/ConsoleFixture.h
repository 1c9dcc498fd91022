#pragma once
// The game server of the server suite (in-memory database, hand-set clock) with the operator
// console on top: an admin "alice" and a viewer "bob", and browsers that hold a session cookie and
// CSRF token as the console's page does. Requests go straight to the console's routes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/admin/AdminApi.h"
#include "server/admin/ConsoleHttpServer.h"
#include "tests/server/ServerFixture.h"

namespace consoletest {

using nlohmann::json;
using servertest::ParsedReply;
using servertest::Session;

struct Browser {
    std::string cookie;  // "pb_console=..."
    std::string csrf;
};

struct Answer {
    int status = 0;
    json body;
    HttpResponse raw;
};

inline const std::string kAdminPassword = "alice-password-1";
inline const std::string kViewerPassword = "bob-password-12";

class ConsoleFixture : public servertest::ServerFixture {
  protected:
    ConsoleFixture() {
        service->context().metrics = &metrics;
        services = std::make_unique<ConsoleServices>(service->context(), GameCatalog::load(PB_TEST_DATA_DIR),
                                                     metrics);
        api = std::make_unique<AdminApi>(*services);
        router = ConsoleHttpServer::routes(*services, *api);
        services->operators().add("alice", "admin", kAdminPassword);
        services->operators().add("bob", "viewer", kViewerPassword);
    }

    Browser operatorLogin(const std::string& name, const std::string& password) {
        Answer answer =
            send("POST", "/api/login", json{{"name", name}, {"password", password}}.dump(), nullptr);
        EXPECT_EQ(answer.status, 200) << answer.raw.body;
        Browser browser;
        for (const auto& [header, value] : answer.raw.headers)
            if (header == "Set-Cookie") browser.cookie = value.substr(0, value.find(';'));
        browser.csrf = answer.body.value("csrf", "");
        return browser;
    }
    Browser admin() { return operatorLogin("alice", kAdminPassword); }
    Browser viewer() { return operatorLogin("bob", kViewerPassword); }

    // A request as the page sends it: the browser's cookie, and for a POST its CSRF token unless
    // `csrf` says otherwise (nullptr: no header).
    Answer send(const std::string& method, const std::string& target, const std::string& body,
                const Browser* browser, const std::string* csrf = nullptr, bool useBrowserCsrf = true) {
        HttpRequest request;
        request.method = method;
        const size_t question = target.find('?');
        request.path = target.substr(0, question);
        request.query = question == std::string::npos ? "" : target.substr(question + 1);
        request.body = body;
        request.remoteAddress = "127.0.0.1";
        request.headers.emplace_back("Host", "console");
        if (browser) request.headers.emplace_back("Cookie", browser->cookie);
        if (csrf)
            request.headers.emplace_back("X-CSRF-Token", *csrf);
        else if (browser && useBrowserCsrf && method == "POST")
            request.headers.emplace_back("X-CSRF-Token", browser->csrf);
        Answer answer;
        answer.raw = router.dispatch(request);
        answer.status = answer.raw.status;
        answer.body = json::parse(answer.raw.body, nullptr, false);
        return answer;
    }
    Answer get(const std::string& target, const Browser& browser) {
        return send("GET", target, "", &browser);
    }
    Answer post(const std::string& target, const json& body, const Browser& browser) {
        return send("POST", target, body.dump(), &browser);
    }

    // The audit log's entries other than logins and logouts.
    std::vector<AuditEntry> changes() {
        std::vector<AuditEntry> found;
        for (const AuditEntry& e : services->reports().audit(0))
            if (e.action != "login" && e.action != "logout") found.push_back(e);
        return found;
    }

    ServerMetrics metrics;
    std::unique_ptr<ConsoleServices> services;
    std::unique_ptr<AdminApi> api;
    HttpRouter router;
};

}  // namespace consoletest
