/*
 * Answers the console's JSON requests from one endpoint table. dispatch() finds the row whose
 * pattern and method fit, checks the session and its rights, parses the body, runs the handler and
 * wraps its answer as JSON. Handlers and helpers report refusals by throwing ConsoleError, which
 * is turned into a status in one place. The member and query readers at the end are what handlers
 * use to take their input apart.
 */
#include "server/admin/AdminApi.h"

#include <openssl/crypto.h>

#include "server/core/ServerLog.h"
#include "server/core/console/ConsoleError.h"
#include "server/storage/StorageError.h"

namespace {

using nlohmann::json;

// Splits on '/' and drops empty pieces, so "/players/42", "/players/42/" and "//players/42" all
// give {"players", "42"}.
std::vector<std::string> pieces(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        // The last piece ends at the end of the text; start then becomes size + 1, which ends the
        // loop.
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

// Matches `path` against `pattern`; the ":name" pieces go to `params`.
bool matches(const std::string& pattern, const std::string& path, std::vector<std::string>& params) {
    std::vector<std::string> want = pieces(pattern);
    std::vector<std::string> got = pieces(path);
    if (want.size() != got.size()) return false;
    // Collected apart from `params`, so that a path failing on a later piece leaves the caller's
    // vector as it was.
    std::vector<std::string> found;
    for (size_t i = 0; i < want.size(); ++i) {
        if (!want[i].empty() && want[i][0] == ':') {
            found.push_back(got[i]);
        } else if (want[i] != got[i]) {
            return false;
        }
    }
    params = std::move(found);
    return true;
}

HttpResponse jsonResponse(int status, const json& body, HttpHeaders headers = {}) {
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json; charset=utf-8";
    // Replacing bad UTF-8 (a stored text the game let through) keeps the answer valid JSON.
    response.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    response.headers = std::move(headers);
    // Appended after the handler's own headers, such as login's Set-Cookie, so every JSON answer
    // carries both, failures included.
    response.headers.emplace_back("Cache-Control", "no-store");
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    return response;
}

HttpResponse failure(int status, const std::string& code, const std::string& message) {
    return jsonResponse(status, json{{"error", message}, {"code", code}});
}

// Gives each named failure its status and a short code that the page can test without reading the
// message. Forbidden and BadCsrf share 403, so only the code tells them apart.
HttpResponse mapFailure(const ConsoleError& error) {
    switch (error.failure()) {
        case ConsoleFailure::Unauthenticated:
            return failure(401, "unauthenticated", error.what());
        case ConsoleFailure::Forbidden:
            return failure(403, "forbidden", error.what());
        case ConsoleFailure::BadCsrf:
            return failure(403, "csrf", error.what());
        case ConsoleFailure::Invalid:
            return failure(400, "invalid", error.what());
        case ConsoleFailure::NotFound:
            return failure(404, "not-found", error.what());
        case ConsoleFailure::Conflict:
            return failure(409, "conflict", error.what());
        case ConsoleFailure::RateLimited:
            return failure(429, "rate-limited", error.what());
    }
    // Reached only by a value outside the cases above; its message stays general instead of
    // repeating the error's text.
    return failure(500, "failed", "the request failed");
}

// Walks the "a=1; b=2" list of the Cookie header and returns the value of the first match, or ""
// when there is none. For "x=1; pb_console=abc" the second part loses its leading space and yields
// "abc".
std::string cookieToken(const HttpRequest& request) {
    std::optional<std::string_view> header = request.header("Cookie");
    if (!header) return "";
    // The "=" belongs to the compared prefix, so a cookie named "pb_console2" does not match.
    const std::string name = std::string(AdminApi::kCookie) + "=";
    std::string_view rest = *header;
    while (!rest.empty()) {
        size_t end = rest.find(';');
        std::string_view part = rest.substr(0, end);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        if (part.substr(0, name.size()) == name) return std::string(part.substr(name.size()));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return "";
}

// CRYPTO_memcmp takes the same time wherever the bytes differ. It reads a.size() bytes from both
// sides, so the lengths must be compared first. Two empty strings count as different, so an empty
// header never matches an empty token.
bool sameSecret(const std::string& a, std::string_view b) {
    return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Checks run in the order session, role, token: a viewer attempting a change gets "forbidden" even
// with the right token. Own skips the role check but still needs the token, and Read needs only
// the session.
OperatorSession authorise(ConsoleServices& services, const HttpRequest& request, ApiAccess access) {
    std::optional<OperatorSession> session = services.operators().session(cookieToken(request));
    if (!session) throw ConsoleError(ConsoleFailure::Unauthenticated, "log in first");
    if (access == ApiAccess::Change && session->role != "admin")
        throw ConsoleError(ConsoleFailure::Forbidden, "a viewer cannot change anything");
    if (access == ApiAccess::Change || access == ApiAccess::Own) {
        std::optional<std::string_view> csrf = request.header("X-CSRF-Token");
        if (!csrf || !sameSecret(session->csrfToken, *csrf))
            throw ConsoleError(ConsoleFailure::BadCsrf, "missing or wrong CSRF token");
    }
    return *session;
}

// Parsing with exceptions off yields a discarded value on bad JSON, which is refused together with
// arrays and plain values. An empty POST body is bad JSON too, so even a logout has to send {}.
json bodyOf(const HttpRequest& request) {
    if (request.method != "POST") return json::object();
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw ConsoleError(ConsoleFailure::Invalid, "the body must be a JSON object");
    return body;
}

}  // namespace

const std::vector<ApiEndpoint>& AdminApi::endpoints() {
    // Built on the first call and shared from then on; the language runs a local static's
    // initialiser once even when several threads arrive together.
    static const std::vector<ApiEndpoint> all = [] {
        std::vector<ApiEndpoint> table = sessionEndpoints();
        for (auto group : {playerEndpoints(), viewEndpoints()})
            table.insert(table.end(), group.begin(), group.end());
        return table;
    }();
    return all;
}

HttpResponse AdminApi::dispatch(const HttpRequest& request) {
    // Expects a path beginning with "/api", as the routes guarantee: "/api/players/42" becomes
    // "/players/42", the form the patterns use.
    const std::string path = request.path.substr(std::string("/api").size());
    // Remembers a path that matched under another method, so the end can answer 405 instead of
    // 404.
    bool pathKnown = false;
    for (const ApiEndpoint& endpoint : endpoints()) {
        std::vector<std::string> params;
        if (!matches(endpoint.pattern, path, params)) continue;
        pathKnown = true;
        // Keep looking, since a later row may have the same pattern with this method.
        if (request.method != endpoint.method) continue;
        try {
            ApiCall call{request, std::move(params), json::object(), {}};
            if (endpoint.access != ApiAccess::Public)
                call.session = authorise(services_, request, endpoint.access);
            // Parsed after the access check, so a caller without a session gets 401 whatever the
            // body holds.
            call.body = bodyOf(request);
            ApiAnswer answer = endpoint.handler(services_, call);
            return jsonResponse(answer.status, answer.body, std::move(answer.headers));
        } catch (const ConsoleError& error) {
            return mapFailure(error);
        } catch (const StorageError& error) {
            services_.metrics().recordStorageError();
            ServerLog::error(std::string("console storage failure: ") + error.what());
            return failure(500, "storage", "storage failure; nothing was changed");
        } catch (const std::exception& error) {
            ServerLog::error(std::string("console request failed: ") + error.what());
            return failure(500, "failed", "the request failed; nothing was changed");
        }
    }
    return pathKnown ? failure(405, "method", "method not allowed")
                     : failure(404, "not-found", "no such endpoint");
}

// A JSON null counts as absent. An empty string counts as present, so `required` alone does not
// rule out "".
std::string textMember(const ApiCall& call, const char* name, bool required) {
    auto found = call.body.find(name);
    if (found == call.body.end() || found->is_null()) {
        if (required)
            throw ConsoleError(ConsoleFailure::Invalid, std::string("\"") + name + "\" is required");
        return "";
    }
    if (!found->is_string())
        throw ConsoleError(ConsoleFailure::Invalid, std::string("\"") + name + "\" must be text");
    return found->get<std::string>();
}

int64_t numberMember(const ApiCall& call, const char* name, bool required, int64_t fallback) {
    auto found = call.body.find(name);
    if (found == call.body.end() || found->is_null()) {
        if (required)
            throw ConsoleError(ConsoleFailure::Invalid, std::string("\"") + name + "\" is required");
        return fallback;
    }
    // The JSON type decides, not the value: 5 passes, while 5.0 and "5" are refused.
    if (!found->is_number_integer())
        throw ConsoleError(ConsoleFailure::Invalid, std::string("\"") + name + "\" must be a whole number");
    return found->get<int64_t>();
}

// Returns the first parameter with this name. Names are compared undecoded and values are decoded:
// for "q=a%20b+c", "q" gives "a b c". A bare "q" and a missing one both give "", so callers cannot
// tell them apart.
std::string queryValue(const HttpRequest& request, const std::string& name) {
    size_t start = 0;
    const std::string& q = request.query;
    while (start < q.size()) {
        size_t end = q.find('&', start);
        if (end == std::string::npos) end = q.size();
        const std::string part = q.substr(start, end - start);
        const size_t equals = part.find('=');
        // Without an "=", `equals` is npos and the whole part is taken as the name.
        if (part.substr(0, equals) == name) {
            std::string raw = equals == std::string::npos ? "" : part.substr(equals + 1);
            std::string decoded;
            for (size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '+') {
                    // Only two hex digits after '%' are decoded; otherwise the '%' is kept as it
                    // stands, so "100%" stays "100%".
                    decoded += ' ';
                } else if (raw[i] == '%' && i + 2 < raw.size() &&
                           std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
                           std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
                    decoded += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                    // Skips the two digits just used; the loop's own step passes the '%'.
                    i += 2;
                } else {
                    decoded += raw[i];
                }
            }
            return decoded;
        }
        start = end + 1;
    }
    return "";
}
