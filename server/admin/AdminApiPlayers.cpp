// The login and the player endpoints: search, the player's page, versions, diffs, restore, bans.
#include <cmath>
#include <ctime>

#include "server/admin/AdminApi.h"
#include "server/admin/ConsoleJson.h"
#include "server/core/console/ConsoleError.h"

namespace {

using console_json::list;
using nlohmann::json;

// Shared by the login and GET /session, so a reloaded page can get its CSRF token again. The page
// must send that token back in X-CSRF-Token with its changes.
json sessionJson(const OperatorSession& s) {
    return {{"name", s.operatorName}, {"role", s.role}, {"csrf", s.csrfToken}, {"expiresAt", s.expiresAt}};
}

// Both members must be present before the operator service is asked. The session token travels
// only in the HttpOnly cookie, which page scripts cannot read, while the CSRF token goes in the
// body, where they can.
ApiAnswer login(ConsoleServices& services, ApiCall& call) {
    const std::string name = textMember(call, "name");
    const std::string password = textMember(call, "password");
    ConsoleLogin login = services.operators().login(name, password, call.request.remoteAddress);
    // The cookie's lifetime is what remains of the session in whole seconds; the cast drops any
    // fraction, so 599.5 becomes 599.
    const int64_t maxAge = static_cast<int64_t>(login.session.expiresAt - services.context().now());
    std::string cookie = std::string(AdminApi::kCookie) + "=" + login.token +
                         "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(maxAge);
    // Behind a TLS terminator the cookie must never travel in the clear.
    std::optional<std::string_view> proto = call.request.header("X-Forwarded-Proto");
    if (proto && *proto == "https") cookie += "; Secure";
    return {200, sessionJson(login.session), {{"Set-Cookie", cookie}}};
}

// Ends the session on the server, then has the browser drop its cookie through Max-Age=0. Name and
// Path must equal those set at login, or the browser would keep the old cookie.
ApiAnswer logout(ConsoleServices& services, ApiCall& call) {
    services.operators().logout(call.session);
    return {
        200,
        json{{"ok", true}},
        {{"Set-Cookie", std::string(AdminApi::kCookie) + "=; Path=/; HttpOnly; SameSite=Strict; Max-Age=0"}}};
}

// The summary line of one saved version. Defaults fill in for keys missing from the character
// object.
json versionJson(const ProfileVersion& v, const DecodedProfile& decoded) {
    // Subscripting a const json does not create missing keys, so "character" must be present in
    // the decoded view.
    const json& c = decoded.view["character"];
    return {{"version", v.version},
            {"savedAt", v.savedAt},
            {"level", c.value("level", 0)},
            {"jewels", c.value("jewels", static_cast<int64_t>(0))},
            {"points", c.value("points", static_cast<int64_t>(0))}};
}

// The result points into `page.versions`, so the caller must keep the page alive while using it.
const ProfileVersion& findVersion(const PlayerPage& page, int64_t number) {
    for (const ProfileVersion& v : page.versions)
        if (v.version == number) return v;
    throw ConsoleError(ConsoleFailure::NotFound, "no kept version " + std::to_string(number));
}

// Takes plain digits only, with no sign or spaces. Eighteen digits stay below the int64 limit of
// about 9.2e18, so stoll cannot overflow. An empty text is refused, which makes a missing query
// parameter a 400 as well.
int64_t pathNumber(const std::string& text) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        throw ConsoleError(ConsoleFailure::Invalid, "\"" + text.substr(0, 20) + "\" is not a number");
    return std::stoll(text);
}

// Gathers the whole player page in one answer. Each kept version is decoded for its summary line,
// and the first one in the list also supplies the full profile.
ApiAnswer player(ConsoleServices& services, ApiCall& call) {
    PlayerPage page = services.players().page(call.params[0]);
    json versions = json::array();
    for (const ProfileVersion& v : page.versions)
        versions.push_back(versionJson(v, services.players().decoded(v.strings)));
    // A player without kept versions gets a null profile; front() on an empty list would be
    // undefined.
    json profile = page.versions.empty() ? json(nullptr)
                                         : services.players().decoded(page.versions.front().strings).view;
    return {200, json{{"player", console_json::of(page.summary)},
                      {"versions", versions},
                      {"profile", profile},
                      {"mails", list(page.mails)},
                      {"hackReports", list(page.reports)},
                      {"purchases", list(page.purchases)}}};
}

ApiAnswer version(ConsoleServices& services, ApiCall& call) {
    PlayerPage page = services.players().page(call.params[0]);
    // `v` refers into the local `page`, which lives until the answer has been built.
    const ProfileVersion& v = findVersion(page, pathNumber(call.params[1]));
    json out = versionJson(v, services.players().decoded(v.strings));
    out["profile"] = services.players().decoded(v.strings).view;
    // The stored strings are added only on request, with "?raw=1".
    if (queryValue(call.request, "raw") == "1") out["raw"] = console_json::raw(v.strings);
    return {200, out};
}

ApiAnswer diff(ConsoleServices& services, ApiCall& call) {
    // Both ends are required, because an absent parameter reads as "" and pathNumber refuses it.
    const int64_t from = pathNumber(queryValue(call.request, "from"));
    const int64_t to = pathNumber(queryValue(call.request, "to"));
    return {200, json{{"from", from},
                      {"to", to},
                      {"changes", list(services.players().diff(call.params[0], from, to))}}};
}

ApiAnswer restore(ConsoleServices& services, ApiCall& call) {
    // The operator's name comes from the session found by authorise(), not from the request body.
    const int64_t restored =
        services.players().restore(call.session.operatorName, call.params[0], numberMember(call, "version"));
    return {200, json{{"version", restored}}};
}

// "YYYY-MM-DD" (the end of that day, UTC) or "YYYY-MM-DDTHH:MM" (UTC); "" for no end.
double untilOf(const std::string& text) {
    // 0 stands for a ban without an end.
    if (text.empty()) return 0;
    std::tm tm{};
    // Hour and minute start at the day's last minute, and a date without a time leaves them so.
    int year = 0, month = 0, day = 0, hour = 23, minute = 59;
    int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d", &year, &month, &day, &hour, &minute);
    // The count of fields read and the length must both fit. "2030-05-01" gives 3 fields in 10
    // characters, while "2030-05-01T12" gives 4 and is refused; the length also catches trailing
    // text.
    const bool dateOnly = read == 3 && text.size() == 10;
    const bool dateTime = read == 5 && text.size() == 16;
    if ((!dateOnly && !dateTime) || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || year < 1970 || year > 9999)
        throw ConsoleError(ConsoleFailure::Invalid, "\"until\" is YYYY-MM-DD or YYYY-MM-DDTHH:MM (UTC)");
    // std::tm counts years from 1900 and months from 0, so May 2030 is stored as 130 and 4.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // "2030-05-01" thus ends at 23:59:59, while "2030-05-01T12:30" ends at 12:30:00.
    tm.tm_sec = dateOnly ? 59 : 0;
    // timegm reads the fields as UTC; mktime would shift them by the server's time zone.
    return static_cast<double>(timegm(&tm));
}

ApiAnswer ban(ConsoleServices& services, ApiCall& call) {
    // A missing "until" becomes "" and so 0, while a missing reason is refused.
    BanOrder order{call.params[0], textMember(call, "reason"), untilOf(textMember(call, "until", false))};
    services.players().ban(call.session.operatorName, order);
    return {200, json{{"ok", true}}};
}

ApiAnswer unban(ConsoleServices& services, ApiCall& call) {
    services.players().unban(call.session.operatorName, call.params[0]);
    return {200, json{{"ok", true}}};
}

}  // namespace

// The login is public because no session exists yet. Logout is Own rather than Change, so that
// viewers can end their sessions too.
std::vector<ApiEndpoint> sessionEndpoints() {
    return {
        {"POST", "/login", ApiAccess::Public, login},
        {"POST", "/logout", ApiAccess::Own, logout},
        {"GET", "/session", ApiAccess::Read,
         [](ConsoleServices&, ApiCall& call) {
             return ApiAnswer{200, sessionJson(call.session), {}};
         }},
        {"GET", "/operators", ApiAccess::Read,
         [](ConsoleServices& services, ApiCall&) {
             // Fields are picked one by one, so anything else an Operator record holds stays out
             // of the answer.
             json out = json::array();
             for (const Operator& op : services.operators().list())
                 out.push_back({{"name", op.name}, {"role", op.role}, {"createdAt", op.createdAt}});
             return ApiAnswer{200, out, {}};
         }},
    };
}

// Names in the patterns are only labels: handlers read the pieces by position, params[0] for the
// player and params[1] for the version. Reordering the pieces of a pattern means changing its
// handler.
std::vector<ApiEndpoint> playerEndpoints() {
    return {
        {"GET", "/players", ApiAccess::Read,
         [](ConsoleServices& services, ApiCall& call) {
             return ApiAnswer{200, list(services.players().search(queryValue(call.request, "q"))), {}};
         }},
        {"GET", "/players/:id", ApiAccess::Read, player},
        {"GET", "/players/:id/versions/:version", ApiAccess::Read, version},
        {"GET", "/players/:id/diff", ApiAccess::Read, diff},
        {"POST", "/players/:id/restore", ApiAccess::Change, restore},
        {"POST", "/players/:id/ban", ApiAccess::Change, ban},
        {"POST", "/players/:id/unban", ApiAccess::Change, unban},
    };
}
