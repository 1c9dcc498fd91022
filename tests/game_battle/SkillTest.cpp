// The four skills in a fight: their timelines, cool-downs, MP costs, the lock by level, the automatic
// firing of pet passive 8 and their hits against a guarded enemy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/Skill1.h"
#include "tests/game_battle/SkillTestFixture.h"

namespace {

using skilltest::Hit;
using skilltest::kSkillFrame;
using skilltest::SkillTest;

// Presses skill slots in a fight on a manual clock and reads the effects from the enemy's HP, the
// player's MP, the rows' cool-downs and the running flag. Table-driven tests reuse one fight, so
// they choose the rune, call Reset and set MP before a press to shed what the previous case left.
// Time moves only through step and record. Each record call measures from 0 unless told otherwise
// and appends to hits, so hits is cleared before a new measurement.
constexpr int kCoolTimePassive = 4;
// Cuts the start-up and the end of a skill to four fifths, but not the gaps between the hits of
// the flurry and the barrage.
constexpr int kFastSkillPassive = 5;
constexpr int kAutoFirePassive = 8;

// One skill use with its setting and expected timeline. The multiple is per hit, so a skill
// multiple of 5 spread over five cuts is written 5 / 5.
struct TimelineCase {
    const char* name;
    int skill;
    bool fast;                  // pet passive 5
    std::vector<int> runes;     // rune chosen for skill 0, 1, 2 (-1 none)
    std::vector<double> times;  // hit times after the press
    float multipleOfAttack;     // damage of a non-critical hit as a multiple of the attack
    double end;                 // the running flag falls
};

// A hit lands on the first frame at or after its time; a routine's later hits may each lag one frame.
void ExpectHitsAt(const std::vector<Hit>& hits, const TimelineCase& c, float perHit) {
    ASSERT_EQ(hits.size(), c.times.size()) << c.name;
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_GE(hits[i].time, c.times[i] - 1e-6) << c.name << " hit " << i;
        // The allowance grows with the index: the first hit may be one frame of 1/128 s late, the
        // fourth four frames, about 0.031 s.
        EXPECT_LE(hits[i].time, c.times[i] + kSkillFrame * static_cast<double>(i + 1) + 1e-6)
            << c.name << " hit " << i;
        // Compared exactly, which works because the enemy's HP of 1e5 is small enough for a float
        // to keep steps of 1/128. A larger HP would round the differences and break this.
        const bool plain = hits[i].damage == perHit;
        const bool critical = hits[i].damage == 2 * perHit;
        EXPECT_TRUE(plain || critical)
            << c.name << " hit " << i << ": " << hits[i].damage << " vs " << perHit;
    }
}

// Multiplies the gap instead of adding it up, so rounding does not pile up: Spaced(1.25, 0.07, 5)
// gives 1.25, 1.32, 1.39, 1.46 and 1.53.
std::vector<double> Spaced(double first, double gap, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(first + gap * i);
    return times;
}

TEST_F(SkillTest, TimelinesHitAndEndOnTimeWithAndWithoutTheFastSkillPassive) {
    // With the fast passive 0.8333 s becomes 0.6667 s and the end at 1.6667 s becomes 1.3333 s.
    // Slashes deal a quarter of the multiple 3 per hit; the two runes add a quarter each, giving 3
    // * 0.75.
    const std::vector<TimelineCase> cases = {
        {"slashes", 0, false, {-1, -1, -1}, {0.8333333, 1.1, 1.25, 1.5}, 3 * 0.25f, 1.6666666},
        {"slashes fast", 0, true, {-1, -1, -1}, {0.6666666, 0.88, 1.0, 1.2}, 3 * 0.25f, 1.3333333},
        {"slashes, both extra quarters",
         0,
         false,
         {3, 3, -1},
         {0.8333333, 1.1, 1.25, 1.5},
         3 * 0.75f,
         1.6666666},
        {"flurry", 1, false, {-1, -1, -1}, Spaced(1.25, 0.07, 5), 5 / 5.f, 1.6666666},
        {"flurry fast", 1, true, {-1, -1, -1}, Spaced(1.0, 0.07, 5), 5 / 5.f, 1.3333333},
        {"barrage", 2, false, {-1, -1, -1}, Spaced(0.6333333, 0.05, 10), 8 / 10.f, 1.6666666},
        {"barrage doubled", 2, false, {-1, -1, 3}, Spaced(0.6333333, 0.05, 10), 2 * 8 / 10.f, 1.6666666},
        {"barrage fast", 2, true, {-1, -1, -1}, Spaced(0.5066666, 0.05, 10), 8 / 10.f, 1.3333333},
        {"blast", 3, false, {-1, -1, -1}, {1.1666666}, 2, 3.3333333},
        {"blast fast", 3, true, {-1, -1, -1}, {0.9333333}, 2, 2.6666666},
    };
    for (const TimelineCase& c : cases) {
        // Sets the runes of the first three skills, not just the pressed one, because slashes also
        // gain from a rune of skill 1 and the rows keep their choice between cases.
        for (int k = 0; k < 3; ++k) chooseRune(k, c.runes[static_cast<size_t>(k)]);
        givePassive(c.fast ? kFastSkillPassive : -1);
        // Lets a skill fire again at once. The second slashes case starts less than two seconds
        // after the first, well inside the 8 s cool-down.
        manager->Reset();
        myStat->m_CurMP = 100.f;
        enemyStat->m_CurHP = skilltest::kEnemyHP;
        hits.clear();
        slot(c.skill).ClickBtn();
        EXPECT_TRUE(myStat->m_isAttacking) << c.name;
        EXPECT_EQ(myStat->m_UseSkillIndex, c.skill) << c.name;
        // Stops two frames before the expected end, then runs four more, so the running flag must
        // fall within two frames of that time.
        record(c.end - 2 * kSkillFrame);
        EXPECT_TRUE(myStat->m_isAttacking) << c.name << ": ended early";
        record(4 * kSkillFrame);
        EXPECT_FALSE(myStat->m_isAttacking) << c.name << ": still running";
        ExpectHitsAt(hits, c, attack * c.multipleOfAttack);
    }
}

TEST_F(SkillTest, BarrageWithRuneThreeGivesTwoMPPerShot) {
    chooseRune(2, 3);
    // Exactly the cost of skill 2, so the press leaves 0 and whatever is there afterwards came
    // from the shots: ten at 2 MP make 20.
    myStat->m_CurMP = 40.f;
    slot(2).ClickBtn();
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 0.f);
    record(1.7);
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 20.f);
}

// Four hits of 0.75 times the attack heal 0.03 times the attack in total, however many of them
// were critical.
TEST_F(SkillTest, SlashesWithRuneOneHealOnePercentOfEachHit) {
    chooseRune(0, 1);
    myStat->m_CurHP = 100.f;
    slot(0).ClickBtn();
    record(1.7);
    ASSERT_EQ(hits.size(), 4u);
    // Each hit heals a hundredth of its plain damage, taken before the critical roll.
    EXPECT_FLOAT_EQ(myStat->m_CurHP, 100.f + 4 * (attack * 3 * 0.25f / 100.f));
}

struct CoolCase {
    const char* name;
    int skill;
    int rune;
    bool coolPassive;
    float coolTime;
};

// The passive takes off a tenth and rune 3 of skill 1 doubles: 12 s becomes 24 s, and with both 24
// * 0.9 = 21.6 s. The value is read right after the press, before a frame can lower it.
TEST_F(SkillTest, CoolDownsFollowRunesAndTheCoolDownPassive) {
    const std::vector<CoolCase> cases = {
        {"skill 0", 0, -1, false, 8.f},
        {"skill 0 with passive 4", 0, -1, true, 7.2f},
        {"skill 1 rune 3 doubles", 1, 3, false, 24.f},
        {"skill 1 rune 3 and passive 4", 1, 3, true, 21.6f},
        {"skill 1 other rune", 1, 2, false, 12.f},
        {"skill 3 with passive 4", 3, 0, true, 18.f},
    };
    for (const CoolCase& c : cases) {
        chooseRune(c.skill, c.rune);
        givePassive(c.coolPassive ? kCoolTimePassive : -1);
        manager->Reset();
        myStat->m_CurMP = 100.f;
        myStat->m_isAttacking = false;
        slot(c.skill).ClickBtn();
        EXPECT_FLOAT_EQ(row(c.skill).m_fLeftCoolTime, c.coolTime) << c.name;
        myStat->m_isAttacking = false;  // let the next press through at once
        // Refilled so that a lack of MP cannot be what refuses the second press; an unchanged 100
        // then points to the cool-down.
        myStat->m_CurMP = 100.f;
        slot(c.skill).ClickBtn();
        EXPECT_FLOAT_EQ(myStat->m_CurMP, 100.f) << c.name << ": fired while cooling down";
        // The rune lives in the shared row and would otherwise carry over into later cases.
        chooseRune(c.skill, -1);
    }
}

TEST_F(SkillTest, CoolDownRunsOnlyWhileTheBattleScreenIsVisibleAndReadiesTheSkillAgain) {
    slot(3).ClickBtn();
    record(5);  // past the end of the skill
    // The cool-down counts from the press, not from the end of the skill: 20 s less 5 s leaves 15
    // s.
    EXPECT_NEAR(row(3).m_fLeftCoolTime, 15.f, 1e-3f);
    window->CloseWindow();
    step(1);
    EXPECT_NEAR(row(3).m_fLeftCoolTime, 15.f, 1e-3f) << "cooled down in the lobby";
    window->OpenWindow();
    record(15.1);
    EXPECT_LT(row(3).m_fLeftCoolTime, 0.f);
    EXPECT_FLOAT_EQ(slot(3).m_LeftCoolTimeGauge->fillAmount(), 0.f);
    // Exactly the cost of skill 3, so ending at 0 proves that the press went through.
    myStat->m_CurMP = 50.f;
    slot(3).ClickBtn();
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 0.f);
}

TEST_F(SkillTest, ResetHPAndRevivalMakeEverySkillReady) {
    for (int k = 0; k < 4; ++k) row(k).m_fLeftCoolTime = 5.f;
    myStat->ResetHP();
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(row(k).m_fLeftCoolTime, 0.f) << "ResetHP, skill " << k;
    for (int k = 0; k < 4; ++k) row(k).m_fLeftCoolTime = 5.f;
    hero->Revival();
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(row(k).m_fLeftCoolTime, 0.f) << "Revival, skill " << k;
}

// A press with a given rune and MP, whether it fires, and the MP left over.
struct CostCase {
    const char* name;
    int skill;
    int rune;
    float mp;
    bool fires;
    float mpAfter;
};

// Costs are 20, 30, 40 and 50 MP before runes. Skill 2 with rune 2 costs 80, so 100 leaves 20; a
// refused press must leave both MP and cool-down untouched.
TEST_F(SkillTest, MPCostsWithRunesAndTheRefusalWhenShort) {
    const std::vector<CostCase> cases = {
        {"exact MP is enough", 0, -1, 20.f, true, 0.f},
        {"short by a fraction", 0, -1, 19.5f, false, 19.5f},
        {"skill 0 rune 0 is free at 0 MP", 0, 0, 0.f, true, 0.f},
        {"skill 0 rune 3 costs four times", 0, 3, 80.f, true, 0.f},
        {"skill 0 rune 3 short", 0, 3, 79.f, false, 79.f},
        {"skill 1 rune 2 is free", 1, 2, 5.f, true, 5.f},
        {"skill 2 rune 2 costs double", 2, 2, 100.f, true, 20.f},
        {"skill 3 runes change nothing", 3, 2, 60.f, true, 10.f},
    };
    for (const CostCase& c : cases) {
        chooseRune(c.skill, c.rune);
        manager->Reset();
        myStat->m_isAttacking = false;
        myStat->m_CurMP = c.mp;
        slot(c.skill).ClickBtn();
        EXPECT_EQ(myStat->m_isAttacking, c.fires) << c.name;
        EXPECT_FLOAT_EQ(myStat->m_CurMP, c.mpAfter) << c.name;
        EXPECT_EQ(row(c.skill).m_fLeftCoolTime > 0, c.fires) << c.name;
        chooseRune(c.skill, -1);
    }
}

TEST_F(SkillTest, NoPressWhileAnotherSkillRunsOrOutsidePlaying) {
    slot(3).ClickBtn();
    ASSERT_TRUE(myStat->m_isAttacking);
    slot(0).ClickBtn();
    EXPECT_LE(row(0).m_fLeftCoolTime, 0.f) << "fired during another skill";
    // Runs past the end of the blast at 3.33 s, so that in the second half the stage state is the
    // sole reason for refusal.
    record(3.5);
    stage->m_StageState = STAGESTATE::INTRO;  // a state the machine leaves alone
    slot(0).ClickBtn();
    EXPECT_FALSE(myStat->m_isAttacking) << "fired outside PLAYING";
}

// MP is short from 1.7 s on, but at 2.7 s the cool-down of 8 s still keeps the button up. At 9.2 s
// it is over and the mask takes its place, until 20 MP, the exact cost, brings the button back.
TEST_F(SkillTest, ShortMPAfterTheCoolDownShowsTheMaskInsteadOfTheButton) {
    slot(0).ClickBtn();
    record(1.7);
    myStat->m_CurMP = 10.f;
    record(1);
    EXPECT_TRUE(slot(0).m_BtnObj->activeSelf()) << "hidden while cooling down";
    record(6.5);
    EXPECT_FALSE(slot(0).m_BtnObj->activeSelf());
    EXPECT_TRUE(slot(0).m_NoMPMaskObj->activeSelf());
    myStat->m_CurMP = 20.f;
    step(kSkillFrame);
    EXPECT_TRUE(slot(0).m_BtnObj->activeSelf());
    EXPECT_FALSE(slot(0).m_NoMPMaskObj->activeSelf());
}

TEST_F(SkillTest, ASkillAboveThePlayersLevelIsLockedUntilTheScreenOpensAgain) {
    row(2).m_iOpenLevel = 3;  // the player is level 1 (no experience)
    // With automatic firing on, the lock has to hold against both the passive and the click below.
    givePassive(kAutoFirePassive);
    window->OpenWindow();
    EXPECT_FALSE(slot(2).m_BtnObj->activeSelf());
    EXPECT_TRUE(slot(2).m_LockObj->activeSelf());
    EXPECT_EQ(slot(2).m_OpenLevelLabel->text(), "Lv. 3");
    EXPECT_TRUE(slot(1).m_BtnObj->activeSelf());
    EXPECT_FALSE(slot(1).m_LockObj->activeSelf());
    myStat->m_CurMP = 100.f;
    slot(2).ClickBtn();
    record(0.5);
    EXPECT_FALSE(slot(2).m_BtnObj->activeSelf()) << "the tick showed a locked button";
    // Below zero means that the cool-down ticked on without a use; firing would have set it to 15
    // s.
    EXPECT_FLOAT_EQ(row(2).m_fLeftCoolTime < 0, true);
    EXPECT_NE(myStat->m_UseSkillIndex, 2) << "a locked skill fired";

    // The level rises in mid-battle, but the lock is worked out when the screen opens, so it must
    // stay until the next OpenWindow.
    user->m_CurExp = 250;  // level 3 in the fixture's table
    record(0.5);
    EXPECT_TRUE(slot(2).m_LockObj->activeSelf()) << "unlocked before the screen opened";
    window->OpenWindow();
    EXPECT_FALSE(slot(2).m_LockObj->activeSelf());
}

TEST_F(SkillTest, PassiveEightFiresAReadySkillOnTheFrameItsCoolDownEndsOnlyWhilePlaying) {
    // Locks the other skills, so each drop of 20 MP stands for one automatic use of skill 0. The
    // lock takes effect with the OpenWindow that follows.
    for (int k = 1; k < 4; ++k) row(k).m_iOpenLevel = 99;
    window->OpenWindow();  // only skill 0 is open
    givePassive(kAutoFirePassive);
    myStat->m_CurMP = 100.f;
    step(kSkillFrame);
    ASSERT_TRUE(myStat->m_isAttacking) << "a ready skill was not fired";
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 80.f);
    // The first use came on the frame before, so 7.9 s is still inside the 8 s cool-down; the next
    // stretch crosses its end and takes MP from 80 to 60.
    record(7.9);
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 80.f) << "fired again before its cool-down ended";
    record(0.1 + 2 * kSkillFrame);
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 60.f);

    // The third use falls about 8 s into this stretch and brings MP to 40, the value that must
    // then hold outside PLAYING.
    record(8.5);                              // cooled down again, then the stage leaves PLAYING
    stage->m_StageState = STAGESTATE::INTRO;  // a state the machine leaves alone
    record(1.7);
    // Cleared by hand so that a leftover running flag cannot be what keeps the skill from firing.
    myStat->m_isAttacking = false;
    record(8);
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 40.f) << "fired outside PLAYING";
    stage->m_StageState = STAGESTATE::PLAYING;
    step(kSkillFrame);
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 20.f) << "not retried once PLAYING";
}

// The flurry has five cuts. With rune 1 the first is spent on breaking the guard and four land;
// without it the guard outlasts them all.
TEST_F(SkillTest, FlurryAgainstAGuardedBossHitsOnlyAfterTheGuardBreaksWithRuneOne) {
    struct Case {
        const char* name;
        int rune;
        size_t hitsLanded;
        bool guardAfter;
    };
    const std::vector<Case> cases = {
        {"guard-break rune: the first cut is blocked", 1, 4, false},
        {"no rune: every cut is blocked", -1, 0, true},
    };
    for (const Case& c : cases) {
        chooseRune(1, c.rune);
        manager->Reset();
        myStat->m_CurMP = 100.f;
        monsters->StartGodMode();
        hits.clear();
        slot(1).ClickBtn();
        record(1.7);
        EXPECT_EQ(hits.size(), c.hitsLanded) << c.name;
        EXPECT_EQ(static_cast<bool>(enemyStat->m_GodMode), c.guardAfter) << c.name;
        // Ends the guard that the case without the rune leaves standing.
        monsters->EndGodMode();
    }
}

TEST_F(SkillTest, BleedOfRuneZeroTicksTenTimesASecondApartAndOutlastsTheSkill) {
    chooseRune(1, 0);
    Skill1& flurry = *manager->m_Skill1;
    // The bleed is a 10 % roll per use: use the skill until the seeded source gives one.
    for (int use = 0; use < 60 && !flurry.m_AbnormalBloodMarkObj->activeSelf(); ++use) {
        // Each use lasts 1.7 s against a cool-down of 12 s, so it needs a Reset. At 10 % a use, 60
        // uses without a bleed have a chance of about 0.2 %.
        manager->Reset();
        myStat->m_CurMP = 100.f;
        slot(1).ClickBtn();
        record(1.7);
    }
    ASSERT_TRUE(flurry.m_AbnormalBloodMarkObj->activeSelf()) << "no bleed in 60 uses";
    EXPECT_FALSE(myStat->m_isAttacking);
    hits.clear();
    record(10.5);
    std::vector<double> ticks;
    // A bleed tick deals 5 times the attack, while a flurry cut deals 1 or, when critical, 2
    // times, so the damage alone tells them apart.
    for (const Hit& hit : hits)
        if (hit.damage == 5 * attack) ticks.push_back(hit.time);
    ASSERT_EQ(ticks.size(), 9u) << "the first tick came with the flurry";
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1.0, 2 * kSkillFrame);
    EXPECT_FALSE(flurry.m_AbnormalBloodMarkObj->activeSelf()) << "mark left after the tenth tick";
}

TEST_F(SkillTest, HitsAfterTheStageLeftPlayingAreIgnoredButTheSkillStillEnds) {
    slot(3).ClickBtn();
    // Leaves PLAYING before the blast's hit at 1.17 s; the next 3 s then pass both that moment and
    // the skill's end at 3.33 s.
    record(0.5);
    stage->m_StageState = STAGESTATE::INTRO;  // a state the machine leaves alone
    record(3);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(myStat->m_isAttacking);
}

}  // namespace
