#pragma once
// The console's JSON API under /api/. One table lists every endpoint with its method, path pattern
// and access ("read": any operator; "change": an admin with the session's CSRF token). dispatch()
// applies the table's rule before any handler runs, so no endpoint can forget it:
//   - no session or an expired one: 401; a change by a viewer: 403; a change without the session's
//     X-CSRF-Token header (or with another): 403;
//   - a body that is not a JSON object, a missing or mistyped member: 400;
//   - the core's named failures map to 400/404/409/429 in one function; a storage failure to 500.
// Every answer is JSON ({"error": ...} on failure) and carries no-store caching.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/admin/ConsoleServices.h"
#include "server/http/HttpMessage.h"
#include "server/storage/AdminRecords.h"

// Public: anyone (the login); Read: any operator; Own: any operator with the CSRF token (logging
// out); Change: an admin with the CSRF token.
enum class ApiAccess { Public, Read, Own, Change };

struct ApiCall {
    const HttpRequest& request;
    std::vector<std::string> params;  // the path's ":name" pieces, in order
    nlohmann::json body;              // the JSON object of a POST, empty for a GET
    OperatorSession session;          // empty for a public endpoint
};

struct ApiAnswer {
    ApiAnswer(int status, nlohmann::json body, HttpHeaders headers = {})
        : status(status), body(std::move(body)), headers(std::move(headers)) {}

    int status = 200;
    nlohmann::json body;
    HttpHeaders headers;
};

struct ApiEndpoint {
    const char* method;
    const char* pattern;  // below /api, e.g. "/players/:id/restore"
    ApiAccess access;
    std::function<ApiAnswer(ConsoleServices&, ApiCall&)> handler;
};

class AdminApi {
  public:
    static constexpr const char* kCookie = "pb_console";

    explicit AdminApi(ConsoleServices& services) : services_(services) {}

    HttpResponse dispatch(const HttpRequest& request);
    // Every endpoint, for the routes and for the tests that try each one.
    static const std::vector<ApiEndpoint>& endpoints();

  private:
    ConsoleServices& services_;
};

// The pieces of the endpoint table, one file per group (AdminApiPlayers.cpp, AdminApiViews.cpp).
std::vector<ApiEndpoint> sessionEndpoints();
std::vector<ApiEndpoint> playerEndpoints();
std::vector<ApiEndpoint> viewEndpoints();

// Members of a call's body; a missing or mistyped one throws ConsoleError Invalid.
std::string textMember(const ApiCall& call, const char* name, bool required = true);
int64_t numberMember(const ApiCall& call, const char* name, bool required = true, int64_t fallback = 0);
// A query parameter (URL-decoded), "" when absent.
std::string queryValue(const HttpRequest& request, const std::string& name);
