/*
 * Checks a player's message and stores it if it passes, in the same transaction as the session
 * check. A missing message throws, while an unsuitable one comes back as a sentence in the result.
 */
#include "server/core/SendMessageCommand.h"

#include "server/core/CommandError.h"
#include "server/core/FieldSeparators.h"
#include "server/core/SessionCheck.h"
#include "server/core/Utf8Text.h"

namespace {

// Returns the first objection found, or nullopt when the text passes. Decoding comes first because
// the length and character tests work on its result.
std::optional<std::string> checkMessage(std::string_view text, size_t maxChars) {
    std::optional<std::u32string> chars = Utf8Text::decode(text);
    if (!chars) return "The message is not valid text.";
    if (chars->empty()) return "The message is empty.";
    // Counts decoded characters, not bytes, so a two-byte letter uses up one place.
    if (chars->size() > maxChars) return "A message has at most " + std::to_string(maxChars) + " characters.";
    if (FieldSeparators::within(text)) return "A message may not hold a reply separator.";
    for (char32_t c : *chars) {
        if (Utf8Text::isControl(c) && c != '\n' && c != '\r') return "The message holds a control character.";
        if (Utf8Text::isReplacement(c)) return "The message is not valid text.";
    }
    return std::nullopt;
}

}  // namespace

MessageResult SendMessageCommand::run(ServiceContext& context, const Request& request) {
    const double now = context.now();
    return context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        std::optional<std::string_view> message = request.get("Message");
        if (!message) throw CommandError(CommandFailure::Refused, "no Message");
        MessageResult result{checkMessage(*message, context.settings.messageMaxChars)};
        // Stores the original bytes, not the decoded form.
        if (!result.refusal) tx.addPlayerMessage(account.rowId, std::string(*message), now);
        return result;
    });
}
