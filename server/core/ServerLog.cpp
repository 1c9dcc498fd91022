/*
 * Turns each message into one stamped line on standard error. The three level methods share one
 * writer, which drops the message when the log is quiet, escapes and cuts it through printable(),
 * and prints under a mutex. The same cutting and escaping serve callers directly: cut() only
 * shortens, printable() also escapes.
 */
#include "server/core/ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

std::mutex g_mutex;
std::atomic<bool> g_quiet{false};

void write(const char* level, std::string_view message) {
    if (g_quiet) return;
    const std::string line = ServerLog::printable(message);
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // The lock covers only the print, as everything before it works on locals; it keeps lines of
    // different threads from mixing.
    std::lock_guard lock(g_mutex);
    std::fprintf(stderr, "%s %s %s\n", stamp, level, line.c_str());
}

// Each byte becomes four characters: 0x1B gives "\x1b", from high half 1 and low half 11.
void appendHex(std::string& out, std::string_view bytes) {
    static const char kDigits[] = "0123456789abcdef";
    for (unsigned char byte : bytes) {
        out += "\\x";
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
}

// How many bytes at `at` form a character that must be escaped (0: none).
size_t escapedLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x20 || first == 0x7F || first == '\\') return 1;
    // C1 controls (U+0080-U+009F) and U+2028/U+2029, which some viewers take for line ends.
    if (first == 0xC2 && at + 1 < text.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F) return 2;
    if (first == 0xE2 && at + 2 < text.size() && byte(at + 1) == 0x80 &&
        (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9))
        return 3;
    return 0;
}

}  // namespace

namespace {

size_t boundaryAtOrBelow(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    // Here text is longer than maxBytes, so text[keep] exists. The loop steps back while that byte
    // is a UTF-8 continuation: for 61 C3 A9 and a limit of 2 it goes from A9 to C3 and keeps 1
    // byte.
    size_t keep = maxBytes;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    return keep;
}

std::string cutNote(size_t cutBytes) {
    return cutBytes ? "...(" + std::to_string(cutBytes) + " bytes cut)" : std::string();
}

}  // namespace

std::string ServerLog::cut(std::string_view text, size_t maxBytes) {
    const size_t keep = boundaryAtOrBelow(text, maxBytes);
    return std::string(text.substr(0, keep)) + cutNote(text.size() - keep);
}

std::string ServerLog::printable(std::string_view text, size_t maxBytes) {
    // The limit counts input bytes before escaping, so the result can be longer than maxBytes.
    const size_t keep = boundaryAtOrBelow(text, maxBytes);
    std::string out;
    out.reserve(keep + 16);
    for (size_t i = 0; i < keep;) {
        const size_t escaped = escapedLength(text, i);
        if (escaped == 0) {
            out += text[i++];
            continue;
        }
        switch (text[i]) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // Doubling the backslash keeps a typed "\n" distinct from an escaped line end.
            case '\\':
                out += "\\\\";
                break;
            default:
                appendHex(out, text.substr(i, escaped));
        }
        // A sequence of two or three bytes is passed as a whole. It cannot run past keep, because
        // the cut never falls before a continuation byte.
        i += escaped;
    }
    return out + cutNote(text.size() - keep);
}

void ServerLog::info(std::string_view message) {
    write("info", message);
}
void ServerLog::warning(std::string_view message) {
    write("warning", message);
}
void ServerLog::error(std::string_view message) {
    write("error", message);
}
void ServerLog::setQuiet(bool quiet) {
    g_quiet = quiet;
}
