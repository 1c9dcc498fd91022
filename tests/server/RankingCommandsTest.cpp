// The six ranking commands through the whole envelope: the day's best per board, ranks and ties,
// the top 100, the player's own record, today and yesterday across the day boundary, refused values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerFixture.h"
#include "server/core/RankingDay.h"
#include "server/core/WeekSeason.h"

using namespace servertest;

namespace {

struct Board {
    const char* end;    // the end-of-run command
    const char* key;    // its value key
    const char* today;  // the list commands
    const char* yesterday;
};

// On this board the lowest value wins, on kInfinity the highest. Tests that run over both boards
// therefore pick their better and worse values per board.
const Board kTimeAttack{"endinfinitydungeon", "ClearTime", "infinitydungeonranking",
                        "infinitydungeonranking_yesterday"};
const Board kInfinity{"endinfinitydungeon2", "Point", "infinitydungeon2ranking",
                      "infinitydungeon2ranking_yesterday"};

// 2023-11-14 22:13:20 UTC; in UTC+9 that is 07:13:20 on Wednesday the 15th.
constexpr double kMorning = 1700000000.0;

class Ranking : public ServerFixture {
  protected:
    // The nickname is written straight to storage because the list rows show it. The same name
    // leads to the same device and account, so tests that need separate players must use different
    // names.
    Session player(const std::string& name) {
        Session session = loginSession("device-" + name);
        onAccount(session.userId,
                  [&](StorageTransaction& tx, const Account& a) { tx.setNickname(a.rowId, name, name, 2); });
        return session;
    }
    // Returns the reply unchecked, so that tests can also send values that must be refused.
    ParsedReply end(const Session& s, const Board& board, const std::string& value) {
        return command(s, board.end, {{board.key, value}});
    }
    // The list, checked for its form: own record of two fields, then rows of three.
    std::vector<std::vector<std::string>> list(const Session& s, const char* select) {
        ParsedReply reply = command(s, select, {});
        EXPECT_EQ(reply.command, select);
        EXPECT_EQ(reply.result, "1") << reply.body;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and a record of two empty fields is returned. Callers can then read [0][0] and
        // [0][1] without going out of range.
        if (reply.records.empty()) {
            ADD_FAILURE() << select << " has no own record";
            return {{"", ""}};
        }
        // The own record is always first, so a list is one longer than the number of ranked
        // players it shows, and row i holds rank i.
        EXPECT_EQ(reply.records[0].size(), 2u);
        for (size_t i = 1; i < reply.records.size(); ++i) EXPECT_EQ(reply.records[i].size(), 3u);
        return reply.records;
    }
    // The end-of-run reply's rank and value (fields 1 and 2).
    static std::pair<std::string, std::string> rankAndValue(const ParsedReply& reply) {
        EXPECT_EQ(reply.result, "1") << reply.body;
        // On a malformed reply the test is marked failed and the pair holds two empty strings,
        // which match no expected rank or value.
        if (reply.records.size() != 1 || reply.records[0].size() != 3) {
            ADD_FAILURE() << "end-of-run reply is not one record of three fields: " << reply.body;
            return {};
        }
        return {reply.records[0][1], reply.records[0][2]};
    }
};

TEST_F(Ranking, TheDaysBestIsKeptPerBoard) {
    struct Case {
        const Board* board;
        std::vector<std::pair<std::string, std::string>> sentAndKept;
    };
    // Each pair is a value sent and the best expected in the reply, and the order matters. 80 is
    // slower than 65.25, so 65.250 stays, and 65.2504 shows the same three decimals. On the other
    // board 500 does not replace 1000, and the largest signed 64-bit number is still accepted.
    const Case cases[] = {
        {&kTimeAttack, {{"70.5", "70.500"}, {"65.25", "65.250"}, {"80", "65.250"}, {"65.2504", "65.250"}}},
        {&kInfinity, {{"1000", "1000"}, {"500", "1000"}, {"9223372036854775807", "9223372036854775807"}}},
    };
    now = kMorning;
    Session hero = player("Hero");
    for (const Case& c : cases) {
        for (const auto& [sent, kept] : c.sentAndKept) {
            now += 1;
            EXPECT_EQ(rankAndValue(end(hero, *c.board, sent)), std::make_pair(std::string("1"), kept))
                << c.board->end << " " << sent;
        }
        auto rows = list(hero, c.board->today);
        ASSERT_EQ(rows.size(), 2u);
        // The own record has the value first and then the rank, the reverse of the end-of-run
        // reply.
        EXPECT_EQ(rows[0], (std::vector<std::string>{c.sentAndKept.back().second, "1"}));
        EXPECT_EQ(rows[1], (std::vector<std::string>{hero.userId, "Hero", c.sentAndKept.back().second}));
    }
    // The boards are separate: the points did not touch the clear time.
    EXPECT_EQ(list(hero, kTimeAttack.today)[0][0], "65.250");
}

TEST_F(Ranking, RanksFollowTheValueAndTiesGoToWhoeverReachedItFirst) {
    struct Case {
        const Board* board;
        const char* slow;  // worst
        const char* fast;  // best, reached by two players
    };
    for (const Case& c : {Case{&kTimeAttack, "90", "42.125"}, Case{&kInfinity, "10", "777"}}) {
        SCOPED_TRACE(c.board->end);
        // The first round moves the clock on by three seconds. Starting the second 1000 seconds
        // later keeps the time from running backwards, still within the same day.
        now = kMorning + (c.board == &kInfinity ? 1000 : 0);
        std::string suffix = c.board == &kInfinity ? "2" : "1";
        Session first = player("First" + suffix), second = player("Second" + suffix),
                last = player("Last" + suffix);
        // The ranks shift as results arrive: last is alone at 1, first beats it and takes 1, then
        // second equals first one second later and gets 2, which pushes last to 3.
        EXPECT_EQ(rankAndValue(end(last, *c.board, c.slow)).first, "1");
        now += 1;
        EXPECT_EQ(rankAndValue(end(first, *c.board, c.fast)).first, "1");
        now += 1;
        EXPECT_EQ(rankAndValue(end(second, *c.board, c.fast)).first, "2");
        EXPECT_EQ(list(last, c.board->today)[0][1], "3");

        auto rows = list(second, c.board->today);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0][1], "2");
        EXPECT_EQ(rows[1][1], "First" + suffix);
        EXPECT_EQ(rows[2][1], "Second" + suffix);
        EXPECT_EQ(rows[3][1], "Last" + suffix);
        // Reporting the same best again keeps the time it was first reached: the ranks stand.
        now += 1;
        EXPECT_EQ(rankAndValue(end(first, *c.board, c.fast)).first, "1");
    }
}

TEST_F(Ranking, TheListHoldsTheBest100AndEveryoneStillSeesTheirOwnRank) {
    now = kMorning;
    std::vector<Session> players;
    // Player Pi gets i * 10 points, so the last to join leads. With 103 players rank r belongs to
    // P(104 - r): rank 100 is P4 with 40 points, and P1 with 10 points is at 103. The vector
    // counts from 0, so P4 is players[3].
    for (int i = 1; i <= 103; ++i) {
        players.push_back(player("P" + std::to_string(i)));
        ASSERT_EQ(end(players.back(), kInfinity, std::to_string(i * 10)).result, "1");
    }
    auto rows = list(players.front(), kInfinity.today);
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"10", "103"}));  // the lowest, outside the list
    EXPECT_EQ(rows[1], (std::vector<std::string>{players[102].userId, "P103", "1030"}));
    EXPECT_EQ(rows[100], (std::vector<std::string>{players[3].userId, "P4", "40"}));
}

// Having no entry is not an error: the own record is still there, with "0" for both value and
// rank, so its position at the front of the list can be relied on.
TEST_F(Ranking, APlayerWithoutAnEntryGetsZeroAndZero) {
    now = kMorning;
    Session ranked = player("Ranked"), idle = player("Idle");
    ASSERT_EQ(end(ranked, kTimeAttack, "33.3").result, "1");
    ASSERT_EQ(end(ranked, kInfinity, "5000").result, "1");
    for (const Board* board : {&kTimeAttack, &kInfinity}) {
        for (const char* select : {board->today, board->yesterday}) {
            EXPECT_EQ(list(idle, select)[0], (std::vector<std::string>{"0", "0"})) << select;
        }
        EXPECT_EQ(list(idle, board->today).size(), 2u);      // the ranked player is listed
        EXPECT_EQ(list(idle, board->yesterday).size(), 1u);  // nobody played yesterday
    }
}

TEST_F(Ranking, YesterdaysListIsTheDayBeforeTheLocalMidnight) {
    // Seconds since 1970 of 2023-11-15 00:00 UTC; local midnight is that minus the offset.
    constexpr double kUtcMidnight = 1700006400.0;
    for (int offsetHours : {9, 0, -5}) {
        SCOPED_TRACE(offsetHours);
        // The offset is changed on the running service, so it has to take effect with the next
        // command.
        service->context().settings.dayOffsetHours = offsetHours;
        // The last term moves each round to days of its own: offsets 9, 0 and -5 add 14, 5 and 0
        // days. The rounds share the same boards, and without it entries of one round could show
        // up in the lists of another and spoil the ranks.
        const double midnight = kUtcMidnight - offsetHours * 3600.0 + 86400.0 * (offsetHours + 5);
        // Half a second before midnight still belongs to the old day, while midnight itself, set
        // further down, already belongs to the new one.
        now = midnight - 0.5;
        Session late = player("Late" + std::to_string(offsetHours));
        ASSERT_EQ(end(late, kTimeAttack, "61.5").result, "1");
        ASSERT_EQ(end(late, kInfinity, "99").result, "1");
        EXPECT_EQ(list(late, kTimeAttack.today)[0], (std::vector<std::string>{"61.500", "1"}));
        EXPECT_EQ(list(late, kInfinity.yesterday).size(), 1u);

        now = midnight;
        for (const Board* board : {&kTimeAttack, &kInfinity}) {
            // Compares the whole list: at midnight the new day has no rows at all, just the own
            // record of zeros.
            EXPECT_EQ(list(late, board->today), (std::vector<std::vector<std::string>>{{"0", "0"}}));
            auto yesterday = list(late, board->yesterday);
            ASSERT_EQ(yesterday.size(), 2u);
            EXPECT_EQ(yesterday[0][1], "1");
            EXPECT_EQ(yesterday[1][0], late.userId);
        }
        // A run reported after midnight counts for the new day only.
        ASSERT_EQ(end(late, kTimeAttack, "50").result, "1");
        // 50 beats 61.5, so yesterday's value would have changed if the run had been added to the
        // wrong day.
        EXPECT_EQ(list(late, kTimeAttack.yesterday)[0][0], "61.500");
        EXPECT_EQ(list(late, kTimeAttack.today)[0][0], "50.000");
    }
}

TEST_F(Ranking, ValuesNoRunCanProduceAreRefusedAndChangeNothing) {
    struct Case {
        const Board* board;
        const char* value;
        const char* reason;
    };
    // Several values sit right at a limit. 9223372036854775808 is one more than the largest signed
    // 64-bit number, and 1e400 is too big for a double. 2147484 seconds in milliseconds would
    // exceed 2147483647, the largest signed 32-bit number. "-0" counts as zero, not as negative.
    // Points must be plain digits, so "1e5" and "+5" are no numbers here, though both could be
    // read as one.
    const Case cases[] = {
        {&kTimeAttack, "", "ClearTime is not a number"},
        {&kTimeAttack, "abc", "ClearTime is not a number"},
        {&kTimeAttack, "12.5s", "ClearTime is not a number"},
        {&kTimeAttack, " 12", "ClearTime is not a number"},
        {&kTimeAttack, "12,5", "ClearTime is not a number"},
        {&kTimeAttack, "nan", "ClearTime is not finite"},
        {&kTimeAttack, "inf", "ClearTime is not finite"},
        {&kTimeAttack, "-3.5", "ClearTime is negative"},
        {&kTimeAttack, "0", "ClearTime is zero"},
        {&kTimeAttack, "-0", "ClearTime is zero"},
        {&kTimeAttack, "1e400", "ClearTime is beyond range"},
        {&kTimeAttack, "2147484", "ClearTime is beyond range"},
        {&kTimeAttack, "0.02", "ClearTime is faster than any possible run"},
        {&kInfinity, "", "Point is not a number"},
        {&kInfinity, "12.5", "Point is not a number"},
        {&kInfinity, "1e5", "Point is not a number"},
        {&kInfinity, "+5", "Point is not a number"},
        {&kInfinity, "-1", "Point is negative"},
        {&kInfinity, "0", "Point is zero"},
        {&kInfinity, "9223372036854775808", "Point is beyond range"},
    };
    now = kMorning;
    Session cheat = player("Cheat");
    for (const Case& c : cases) {
        ParsedReply reply = end(cheat, *c.board, c.value);
        EXPECT_EQ(reply.command, c.board->end);
        EXPECT_EQ(reply.result, "0") << c.value;
        ASSERT_EQ(reply.records.size(), 1u) << c.value;
        // The reason must be the only field of the record and match word for word, so rewording a
        // message in the server means changing the table above.
        EXPECT_EQ(reply.records[0], std::vector<std::string>{c.reason}) << c.value;
    }
    // A key that is absent gets its own reason, different from the "Point is not a number" given
    // for an empty value.
    ParsedReply missing = command(cheat, kInfinity.end, {});
    EXPECT_EQ(missing.result, "0");
    ASSERT_EQ(missing.records.size(), 1u);
    EXPECT_EQ(missing.records[0][0], "Point is missing");
    // All refused values came from this one account, so a single one stored by mistake would show
    // up here.
    for (const Board* board : {&kTimeAttack, &kInfinity})
        EXPECT_EQ(list(cheat, board->today), (std::vector<std::vector<std::string>>{{"0", "0"}}));
}

// The minimum itself is allowed: with a limit of 5, 4.999 is refused and 5 accepted. Raising the
// limit does not remove the 0.034 already stored, which remains the day's best.
TEST_F(Ranking, TheFastestClearTimeIsASetting) {
    now = kMorning;
    Session hero = player("Hero");
    EXPECT_EQ(rankAndValue(end(hero, kTimeAttack, "0.034")).second, "0.034");  // about one frame
    service->context().settings.minClearTimeSeconds = 5;
    EXPECT_EQ(end(hero, kTimeAttack, "4.999").result, "0");
    EXPECT_EQ(rankAndValue(end(hero, kTimeAttack, "5")).second, "0.034");  // accepted, not better
}

TEST_F(Ranking, TheCommandsNeedTheSessionKey) {
    now = kMorning;
    Session hero = player("Hero");
    // Only the login key of the copy is changed, so the user exists and the key is the sole reason
    // for the refusal.
    Session stale = hero;
    stale.loginKey = "12345";
    for (const Board* board : {&kTimeAttack, &kInfinity}) {
        EXPECT_EQ(end(stale, *board, "40").command, "keyerror");
        EXPECT_EQ(command(stale, board->today, {}).command, "keyerror");
        EXPECT_EQ(command(stale, board->yesterday, {}).command, "keyerror");
    }
    // Only the own record is left, so the refused runs stored nothing. The six wrong keys sent
    // above stay below the ten failures after which even the correct key gets "keyerror"; adding
    // more requests to the loop could reach that limit.
    EXPECT_EQ(list(hero, kTimeAttack.today).size(), 1u);
}

// The name is stored directly, separators included, so the list itself has to cope with it. The
// row must come back with "abc" as its name and still split into three fields, which list() checks
// as well.
TEST_F(Ranking, AStoredNicknameWithSeparatorsCannotBreakTheList) {
    now = kMorning;
    Session odd = player("Odd");
    onAccount(odd.userId,
              [](StorageTransaction& tx, const Account& a) { tx.setNickname(a.rowId, "a&b`c", "abc", 2); });
    ASSERT_EQ(end(odd, kInfinity, "7").result, "1");
    auto rows = list(odd, kInfinity.today);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{odd.userId, "abc", "7"}));
}

// A day runs from its start up to, but not including, the start of the next. The end of a week
// must fall exactly on such a start, so that a week closes together with a ranking day and never
// in the middle of one.
TEST(RankingDayAndWeek, EveryWeekEndIsTheStartOfARankingDay) {
    // 1700006399 is the last second before midnight UTC. -86400.5 lies before 1970 and checks
    // rounding: at offset 0 its day starts at -172800, while rounding toward zero would pick the
    // day starting at -86400, which is later than the time itself.
    const double times[] = {0, 1700000000.0, 1700006399.0, 1766443552.25, -86400.5};
    for (int offsetHours : {9, 0, -5, 14, -12}) {
        for (double t : times) {
            SCOPED_TRACE(std::to_string(offsetHours) + " " + std::to_string(t));
            const int32_t day = RankingDay::at(t, offsetHours);
            EXPECT_LE(RankingDay::startOf(day, offsetHours), t);
            EXPECT_GT(RankingDay::startOf(day + 1, offsetHours), t);
            WeekSeason season = WeekSeason::at(t, offsetHours);
            const int32_t endDay = RankingDay::at(static_cast<double>(season.endTime), offsetHours);
            EXPECT_EQ(RankingDay::startOf(endDay, offsetHours), season.endTime);
            // The end lies after the current day even on the last day of the week, where the
            // distance is 1. On the first day it is 7.
            EXPECT_GE(endDay - day, 1);
            EXPECT_LE(endDay - day, 7);
        }
    }
}

}  // namespace
