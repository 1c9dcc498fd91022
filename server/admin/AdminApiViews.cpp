// The endpoints of the other pages: dashboard, mail, purchases, messages, hack reports, rankings,
// the economy watch and the audit log.
#include "server/admin/AdminApi.h"
#include "server/admin/ConsoleJson.h"
#include "server/core/console/ConsoleError.h"

namespace {

using console_json::list;
using nlohmann::json;

// Converts the number used by requests into the board enum; any other number is answered with 400.
RankingBoard boardOf(int64_t number) {
    if (number == 1) return RankingBoard::TimeAttack;
    if (number == 2) return RankingBoard::Infinity;
    throw ConsoleError(ConsoleFailure::Invalid, "the board is 1 (time attack) or 2 (infinity)");
}

// The plain success answer for changes that have nothing else to report.
ApiAnswer ok() {
    return {200, json{{"ok", true}}, {}};
}

// "value" and "tempValue" may be left out and then count as 0, while the other members are
// required. A recipient of "*" addresses everyone, which the answer repeats as toAll.
ApiAnswer sendMail(ConsoleServices& services, ApiCall& call) {
    // Braced initialisers are evaluated left to right, so with several bad members the error names
    // the first in this order.
    MailOrder order{textMember(call, "to"), textMember(call, "kind"), numberMember(call, "value", false),
                    numberMember(call, "tempValue", false), textMember(call, "message")};
    const int64_t id = services.mails().send(call.session.operatorName, order);
    return {200, json{{"id", id}, {"toAll", order.to == "*"}}, {}};
}

ApiAnswer handleMessage(ConsoleServices& services, ApiCall& call) {
    const std::string& idText = call.params[0];
    // At most 18 digits, so that stoll below cannot overflow an int64.
    if (idText.empty() || idText.size() > 18 || idText.find_first_not_of("0123456789") != std::string::npos)
        throw ConsoleError(ConsoleFailure::Invalid, "a message id is a number");
    // The reply is optional; without one, an empty text is handed on.
    services.mails().handle(call.session.operatorName, std::stoll(idText), textMember(call, "reply", false));
    return ok();
}

// Both parameters must be given, as an absent one reads as "" and fails its check.
ApiAnswer ranking(ConsoleServices& services, ApiCall& call) {
    const std::string board = queryValue(call.request, "board");
    const std::string day = queryValue(call.request, "day");
    if (day != "today" && day != "yesterday")
        throw ConsoleError(ConsoleFailure::Invalid, "day is \"today\" or \"yesterday\"");
    if (board != "1" && board != "2") throw ConsoleError(ConsoleFailure::Invalid, "board is 1 or 2");
    // The check above leaves only "1" or "2", so subtracting '0' from the single character gives 1
    // or 2. The last argument is 0 for today and 1 for yesterday.
    RankingBoardView view = services.reports().ranking(boardOf(board[0] - '0'), day == "today" ? 0 : 1);
    return {200, console_json::of(view), {}};
}

// Unlike the ranking view, this takes the day as a number in the body, along with the board and
// the user.
ApiAnswer removeRanking(ConsoleServices& services, ApiCall& call) {
    const int64_t day = numberMember(call, "day");
    // Checked before the cast to 32 bits, which would otherwise turn 4294967297 into day 1 and
    // name a different entry.
    if (day < INT32_MIN || day > INT32_MAX) throw ConsoleError(ConsoleFailure::Invalid, "no such day");
    services.reports().removeRankingEntry(call.session.operatorName, boardOf(numberMember(call, "board")),
                                          static_cast<int32_t>(day), textMember(call, "userId"));
    return ok();
}

// "before" is optional, and 0 is passed on when it is absent. Otherwise it must be 1 to 18 digits,
// which keeps stoll within int64.
ApiAnswer audit(ConsoleServices& services, ApiCall& call) {
    const std::string before = queryValue(call.request, "before");
    int64_t beforeId = 0;
    if (!before.empty()) {
        if (before.size() > 18 || before.find_first_not_of("0123456789") != std::string::npos)
            throw ConsoleError(ConsoleFailure::Invalid, "before is an entry id");
        beforeId = std::stoll(before);
    }
    return {200, list(services.reports().audit(beforeId)), {}};
}

}  // namespace

// Rows that alter data are POST with Change access and rows that only look are GET with Read. A
// new row must name its access itself, since dispatch() enforces just what the table says.
std::vector<ApiEndpoint> viewEndpoints() {
    return {
        {"GET", "/dashboard", ApiAccess::Read,
         [](ConsoleServices& s, ApiCall&) {
             return ApiAnswer{200, console_json::of(s.reports().dashboard()), {}};
         }},
        {"POST", "/mails", ApiAccess::Change, sendMail},
        {"GET", "/mails/broadcasts", ApiAccess::Read,
         [](ConsoleServices& s, ApiCall&) {
             return ApiAnswer{200, list(s.mails().broadcasts()), {}};
         }},
        {"GET", "/purchases", ApiAccess::Read,
         [](ConsoleServices& s, ApiCall& call) {
             // Without "user" the service receives an empty string.
             return ApiAnswer{200, list(s.mails().purchases(queryValue(call.request, "user"))), {}};
         }},
        {"POST", "/purchases/refund", ApiAccess::Change,
         [](ConsoleServices& s, ApiCall& call) {
             // markRefund runs before ok(), so a failure it throws replaces the success answer.
             s.mails().markRefund(call.session.operatorName, textMember(call, "orderId"));
             return ok();
         }},
        {"GET", "/messages", ApiAccess::Read,
         [](ConsoleServices& s, ApiCall& call) {
             // Only "open=1" sets the flag; a missing parameter or any other value leaves it
             // false.
             return ApiAnswer{200, list(s.mails().messages(queryValue(call.request, "open") == "1")), {}};
         }},
        {"POST", "/messages/:id/handle", ApiAccess::Change, handleMessage},
        {"GET", "/hackreports", ApiAccess::Read,
         [](ConsoleServices& s, ApiCall&) {
             return ApiAnswer{200, list(s.reports().hackReports()), {}};
         }},
        {"GET", "/rankings", ApiAccess::Read, ranking},
        {"POST", "/rankings/remove", ApiAccess::Change, removeRanking},
        {"GET", "/economy", ApiAccess::Read,
         [](ConsoleServices& s, ApiCall&) {
             return ApiAnswer{200, list(s.reports().economyWatch()), {}};
         }},
        {"GET", "/audit", ApiAccess::Read, audit},
    };
}
