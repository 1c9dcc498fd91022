/*
 * Checks that guarded numbers compute like plain ones, keep the plain bytes out of their own
 * storage, and report a changed value through CheatDetector. The tests that count reports hold a
 * CheatRecorder, which becomes the detector's callback and collects each kind it is handed. That
 * callback is shared state, so whoever replaces it has to put the earlier one back before the test
 * ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/guard/CheatDetector.h"
#include "engine/guard/Guarded.h"

using engine::CheatDetector;
using engine::CheatKind;

namespace {

// Records cheat reports while alive.
class CheatRecorder {
  public:
    CheatRecorder() {
        // The lambda keeps this recorder's address, so a recorder must not be copied or moved
        // while it is installed.
        previous_ = CheatDetector::setCallback([this](CheatKind kind) { kinds.push_back(kind); });
    }
    // Nested recorders have to end in reverse order of creation, or a callback into a dead
    // recorder would be put back.
    ~CheatRecorder() { CheatDetector::setCallback(previous_); }
    std::vector<CheatKind> kinds;

  private:
    CheatDetector::Callback previous_;
};

// Compares the plain bytes at every byte offset of the object, so an unaligned copy is found too.
// With a 16-byte object and a 4-byte number the offsets run from 0 to 12.
template <typename Object, typename Plain>
bool bytesContain(const Object& object, Plain plain) {
    unsigned char haystack[sizeof(Object)];
    std::memcpy(haystack, &object, sizeof(Object));
    unsigned char needle[sizeof(Plain)];
    std::memcpy(needle, &plain, sizeof(Plain));
    for (size_t at = 0; at + sizeof(Plain) <= sizeof(Object); ++at) {
        if (std::memcmp(haystack + at, needle, sizeof(Plain)) == 0) return true;
    }
    return false;
}

}  // namespace

TEST(Guarded, BehavesLikeThePlainNumber) {
    CheatRecorder cheats;
    engine::GuardedInt gold;
    EXPECT_EQ(gold, 0);
    gold = 100;
    gold += 25;
    gold -= 5;
    ++gold;
    // Postfix operators return the value before the change: 100 + 25 - 5 + 1 is 121, so gold++
    // gives 121 and leaves 122.
    EXPECT_EQ(gold++, 121);
    EXPECT_EQ(gold--, 122);
    --gold;
    EXPECT_EQ(gold, 120);
    EXPECT_TRUE(gold > 119 && gold >= 120 && gold < 121 && gold != 7);
    int plain = gold * 2;
    EXPECT_EQ(plain, 240);

    engine::GuardedInt copy = gold;
    EXPECT_EQ(copy, gold);
    engine::GuardedInt limit = INT_MAX;
    ++limit;  // wraps like the hardware instead of being undefined
    EXPECT_EQ(limit, INT_MIN);

    engine::GuardedLong exp = 5'000'000'000LL;
    exp += 1;
    EXPECT_EQ(exp, 5'000'000'001LL);
    engine::GuardedLong negative = -3;
    EXPECT_EQ(negative - 1, -4);

    engine::GuardedFloat speed = 1.5f;
    speed += 0.25f;
    speed *= 2.f;
    EXPECT_FLOAT_EQ(speed, 3.5f);
    engine::GuardedFloat nz = -0.0f;
    // -0.0f compares equal to 0.0f, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(static_cast<float>(nz)));
    EXPECT_TRUE(cheats.kinds.empty());
}

TEST(Guarded, MemoryDoesNotHoldThePlainValue) {
    // Zero is the strict case: four zero bytes in a row anywhere in the object would count as a
    // match.
    for (int32_t value : {0, 1, 100, 123456789, -1, INT_MIN}) {
        engine::GuardedInt guarded = value;
        EXPECT_FALSE(bytesContain(guarded, value)) << value;
    }
    for (int64_t value : {int64_t{0}, int64_t{987654321012}, int64_t{-42}}) {
        engine::GuardedLong guarded = value;
        EXPECT_FALSE(bytesContain(guarded, value)) << value;
    }
    for (float value : {0.f, 1.f, 3.14159f, -250.5f}) {
        engine::GuardedFloat guarded = value;
        EXPECT_FALSE(bytesContain(guarded, value)) << value;
    }
}

TEST(Guarded, TamperingIsReportedOnceAndTheStoredValueReturned) {
    CheatRecorder cheats;
    engine::GuardedInt hp = 500;
    hp.corruptForTest(0x1);  // flips the lowest bit of the value
    EXPECT_EQ(hp, 501);
    // The second read returns the same altered number but must add no second report.
    EXPECT_EQ(hp, 501);
    ASSERT_EQ(cheats.kinds, std::vector<CheatKind>{CheatKind::GuardedValueTampered});

    hp = 10;  // a fresh write is trusted again
    EXPECT_EQ(hp, 10);
    EXPECT_EQ(cheats.kinds.size(), 1u);

    engine::GuardedFloat rate = 2.0f;
    rate.corruptForTest(0x80000000u);  // the sign bit
    EXPECT_EQ(rate, -2.0f);
    // The count rises to 2 because another guarded object makes its own report.
    EXPECT_EQ(cheats.kinds.size(), 2u);
}

TEST(CheatDetector, WithoutACallbackReportsAreOnlyLogged) {
    auto previous = CheatDetector::setCallback({});
    CheatDetector::report(CheatKind::SpeedHack);
    CheatDetector::setCallback(previous);
    EXPECT_STREQ(engine::cheatKindName(CheatKind::SpeedHack), "SpeedHack");
}
