/*
 * Builds reply texts and reads the command and result back out of them. Both factories check their
 * parts before a Reply exists, so the readers can rely on finding "?" and "&".
 */
#include "server/api/Reply.h"

#include <stdexcept>

#include "server/core/FieldSeparators.h"

namespace {

void requireClean(std::string_view text, const char* what) {
    if (Reply::hasSeparator(text))
        throw std::invalid_argument(std::string("reply ") + what + " holds a separator");
}

std::string head(std::string_view command, std::string_view result) {
    requireClean(command, "command");
    requireClean(result, "result");
    // command() cuts at the first "?", so a second one in the head would shift the split. Fields
    // and bodies may hold it.
    if (command.find('?') != std::string_view::npos || result.find('?') != std::string_view::npos)
        throw std::invalid_argument("reply head holds \"?\"");
    return std::string(command) + "?" + std::string(result) + "&";
}

}  // namespace

bool Reply::hasSeparator(std::string_view text) {
    return FieldSeparators::within(text);
}

Reply Reply::of(std::string_view command, std::string_view result, const std::vector<Record>& records) {
    std::string text = head(command, result);
    for (const Record& record : records) {
        for (size_t i = 0; i < record.size(); ++i) {
            requireClean(record[i], "field");
            // The fields "a" and "b" give "a", a grave accent, "b" and "&"; an empty record gives
            // a lone "&".
            if (i > 0) text += '`';
            text += record[i];
        }
        text += '&';
    }
    return Reply(std::move(text));
}

Reply Reply::withBody(std::string_view command, std::string_view result, std::string_view body) {
    requireClean(body, "body");
    return Reply(head(command, result) + std::string(body));
}

std::string_view Reply::command() const {
    std::string_view view(text_);
    return view.substr(0, view.find('?'));
}

std::string_view Reply::result() const {
    std::string_view view(text_);
    size_t question = view.find('?');
    // In "login?1&" the "?" is at 5 and the "&" at 7, so the length is 7 - 5 - 1 = 1.
    return view.substr(question + 1, view.find('&') - question - 1);
}
