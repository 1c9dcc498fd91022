// Whatever a client puts into a logged text stays on one line of bounded length.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ServerFixture.h"
#include "server/core/ServerLog.h"

using namespace servertest;

// Compares ServerLog::printable with exact outputs, then sends two awkward command names through
// the whole request path and inspects what reaches stderr. The second part needs ServerFixture,
// whose constructor silences the log, so the log is switched on just for the capture.
TEST(ServerLog, EscapesLineBreakingCharactersAndCutsLongText) {
    struct Case {
        const char* name;
        // A std::string with an explicit length can hold a NUL byte; the "other controls" case
        // passes 8 for that reason.
        std::string text;
        size_t maxBytes;
        std::string printed;
    } cases[] = {
        {"plain", "Rowan logged in", 100, "Rowan logged in"},
        {"line ends", "a\nb\rc\td", 100, "a\\nb\\rc\\td"},
        {"a backslash is doubled, so an escape cannot be forged", "a\\nb", 100, "a\\\\nb"},
        {"other controls", std::string("a\0b\x1b[2J\x7f", 8), 100, "a\\x00b\\x1b[2J\\x7f"},
        {"C1 next line",
         "a\xC2\x85"
         "b",
         100, "a\\xc2\\x85b"},
        {"line and paragraph separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         100, "a\\xe2\\x80\\xa8b\\xe2\\x80\\xa9"},
        {"other UTF-8 passes", "용사 \xC3\xA9", 100, "용사 \xC3\xA9"},
        {"cut", std::string(300, 'x'), 10, std::string(10, 'x') + "...(290 bytes cut)"},
        {"cut at a character boundary", "ab용사", 4, "ab...(6 bytes cut)"},
    };
    // In the last case the limit of 4 falls inside the first three-byte character of an 8-byte
    // text, so only "ab" is kept and 6 bytes are reported as cut.
    for (const Case& c : cases) EXPECT_EQ(ServerLog::printable(c.text, c.maxBytes), c.printed) << c.name;
}

class ServerLogInjection : public ServerFixture {};

TEST_F(ServerLogInjection, ACommandNameCannotForgeALogLineOrFloodIt) {
    // Refusal lines are limited to some a second, server-wide: start in a second of our own.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ServerLog::setQuiet(false);
    testing::internal::CaptureStderr();
    call({{"select", "x\n2025-01-01T00:00:00Z info login of admin accepted"}});
    call({{"select", std::string(200000, 'y')}});
    const std::string log = testing::internal::GetCapturedStderr();
    ServerLog::setQuiet(true);
    // One line for each call; a raw line break from the first name would make it three.
    ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    // The break appears as a backslash followed by the letter n.
    EXPECT_NE(log.find("x\\n2025"), std::string::npos) << log;
    EXPECT_LT(log.size(), 1000u) << "a 200 KB command name went into the log";
}
