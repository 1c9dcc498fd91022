// The fight: the tap attack and its gating, the combo, criticals, god mode, hits outside PLAYING,
// the boss attack, the ranking total and the player's death.
#include "engine/audio/Audio.h"
#include "game/battle/EffectPack.h"
#include "game/core/SFXManager.h"
#include "tests/game_battle/StageTestFixture.h"

namespace stagetest {
namespace {

// A seed whose draws, after `skip` swing draws of 0..2, give a critical roll (below 7) or not.
uint64_t SeedForCritical(bool critical) {
    // Tries seeds from 1 upwards and repeats the draws of a normal attack in their order: first
    // the swing, then the critical roll. The search leaves the generator advanced, so the caller
    // must seed again with the result. If the attack drew in another order, the seeds found here
    // would no longer fit.
    for (uint64_t seed = 1;; ++seed) {
        BattleRandom::Seed(seed);
        BattleRandom::Range(0, 3);
        if ((BattleRandom::Range(0, 100) < 7) == critical) return seed;
    }
}

// The guard roll is taken as the first draw after seeding; 0, 1 and 2 out of 0 to 99 raise the
// guard, a chance of 3 in 100.
uint64_t SeedForGuard() {
    for (uint64_t seed = 1;; ++seed) {
        BattleRandom::Seed(seed);
        if (BattleRandom::Range(0, 100) <= 2) return seed;
    }
}

class Combat : public StageTest {
  protected:
    // A million HP keeps the test's hits from ending the fight, and MP starts at zero because
    // attacksCounted() reads it as a counter. The HP is set after startFight, which puts a fresh
    // enemy on the field.
    void startToughFight(StageType type) {
        startFight(type);
        enemyStat->m_CurHP = 1e6f;
        enemyStat->m_MaxHP = 1e6f;
        myStat->m_CurMP = 0.f;
        run(1.0);  // clear of the tap gate's start
    }
    // A normal attack that goes through adds one MP, so the MP gained since it was last zeroed is
    // the number of attacks.
    int attacksCounted() const { return static_cast<int>(myStat->m_CurMP); }
};

struct TapCase {
    double gap;
    int attacks;
};

class TapGate : public Combat, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapGate, TapsCloserThanATenthOfASecondCountOnce) {
    startToughFight(StageType::Normal);
    hero->NormalAttack();
    step(GetParam().gap);
    hero->NormalAttack();
    EXPECT_EQ(attacksCounted(), GetParam().attacks);
}

// The gate is inclusive: a gap of exactly 0.1 s already counts as a second attack, while 0.05 s
// does not.
INSTANTIATE_TEST_SUITE_P(Gaps, TapGate,
                         ::testing::Values(TapCase{0.05, 1}, TapCase{0.1, 2}, TapCase{0.3, 2}));

TEST_F(Combat, PetPassiveOneAttacksOnItsOwnEverySecondBesideTheTaps) {
    startToughFight(StageType::Normal);
    petStat->m_CurPetPassiveIndex[0] = 1;
    run(1.0);
    EXPECT_EQ(attacksCounted(), 0) << "the accumulator must exceed 1 s";
    step();
    EXPECT_EQ(attacksCounted(), 1);
    hero->NormalAttack();  // a tap right after the automatic attack is held by the tap gate
    EXPECT_EQ(attacksCounted(), 1);
    // 1.125 s is more than one interval and less than two, so exactly one more automatic attack
    // falls into it.
    run(1.125);
    EXPECT_EQ(attacksCounted(), 2);
}

TEST_F(Combat, ANormalAttackWhileASkillRunsDoesNothingNotEvenTheMPGain) {
    startToughFight(StageType::Normal);
    // Set by hand in place of a running skill; the attack must return before it touches either the
    // MP or the enemy.
    myStat->m_isAttacking = true;
    hero->NormalAttack();
    EXPECT_EQ(attacksCounted(), 0);
    EXPECT_FLOAT_EQ(enemyStat->m_CurHP, 1e6f);
}

TEST_F(Combat, AHitIsTheRealAttackAndACriticalDoublesIt) {
    for (bool critical : {false, true}) {
        startToughFight(StageType::Normal);
        // Seeded after the fight has started, so that draws made during the start cannot shift the
        // swing and critical rolls. Restarting the fight in each pass also restores the enemy's
        // HP, from which the damage is measured.
        BattleRandom::Seed(SeedForCritical(critical));
        hero->NormalAttack();
        EXPECT_FLOAT_EQ(1e6f - enemyStat->m_CurHP, critical ? 100.f : 50.f) << "critical " << critical;
    }
}

TEST_F(Combat, SwingsNeverRepeatAndQuickFollowUpsStartPartWayAtDoubleSpeed) {
    startToughFight(StageType::Normal);
    hero->NormalAttack();
    engine::Model& model = *hero->m_Animator;
    std::string first = model.currentState();
    EXPECT_FLOAT_EQ(model.animator().getFloat(first + "speed"), 1.f) << "a fresh swing plays at speed 1";
    EXPECT_LT(model.normalizedTime(), 0.2f);
    for (int i = 0; i < 20; ++i) {
        std::string previous = model.currentState();
        // 0.125 s is just over the tap gate of 0.1 s, so each tap counts and still follows closely
        // enough to be a quick follow-up.
        step(0.125);
        hero->NormalAttack();
        std::string swing = model.currentState();
        ASSERT_NE(swing, previous);
        ASSERT_FLOAT_EQ(model.animator().getFloat(swing + "speed"), 2.f);
        // Each swing has its own starting point as a share of its length. It is read right after
        // the attack, before another step moves the animation on.
        float start = swing == "attack1" ? 0.32608697f : swing == "attack2" ? 0.5f : 0.4f;
        ASSERT_NEAR(model.normalizedTime(), start, 1e-4f) << swing;
    }
}

TEST_F(Combat, ATapThatKillsEndsTheFightAndTheNextTapIsIgnored) {
    startFight(StageType::Normal);
    enemyStat->m_CurHP = 1.f;
    run(1.0);
    myStat->m_CurMP = 0.f;
    hero->NormalAttack();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SUCCESS);
    // 0.2 s is past the tap gate, so the second tap can only be refused because the fight is in
    // SUCCESS. The count stays at the one attack that killed.
    step(0.2);
    hero->NormalAttack();
    EXPECT_EQ(attacksCounted(), 1);
}

TEST_F(Combat, GodModeIgnoresEveryHitEvenForTheRankingTotal) {
    // A ranking boss is used because its hits also add to m_TotalAttackPoint, so both the HP and
    // the total show whether a hit was dropped.
    startToughFight(StageType::RankingBoss2);
    auto& guard = eng.scene().root().createChild("Guard");
    monsters->m_GuardEffectObj = &guard;
    monsters->StartGodMode();
    EXPECT_TRUE(guard.activeSelf());
    monsters->AddDamage(500.f);
    EXPECT_FLOAT_EQ(enemyStat->m_CurHP, 1e6f);
    EXPECT_EQ(int64_t{stage->m_TotalAttackPoint}, 0);
    monsters->EndGodMode();
    EXPECT_FALSE(guard.activeSelf());
    monsters->AddDamage(500.f);
    EXPECT_EQ(int64_t{stage->m_TotalAttackPoint}, 500);
}

TEST_F(Combat, TheRankingTotalCountsTheWholeFinalHit) {
    startFight(StageType::RankingBoss2);
    enemyStat->m_CurHP = 10.f;
    // The total is not cut to the 10 HP that were left; only the fraction is lost, so 1000.7
    // counts as 1000.
    monsters->AddDamage(1000.7f);
    EXPECT_EQ(int64_t{stage->m_TotalAttackPoint}, 1000);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SUCCESS);
}

TEST_F(Combat, HitsOutsidePlayingAreIgnoredOnBothSides) {
    stage->SetStageType(StageType::Normal_Boss);
    stage->SetState(STAGESTATE::LOADING);
    // Stops while the boss is still being spawned, a state in which both fighters exist but
    // neither may be hurt.
    ASSERT_TRUE(runUntilState(STAGESTATE::SPAWN_NBOSS));
    float hp = myStat->m_CurHP;
    hero->AddDamage(50.f);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, hp);
    enemyStat->m_CurHP = 100.f;
    monsters->AddDamage(50.f);
    EXPECT_FLOAT_EQ(enemyStat->m_CurHP, 100.f);
}

TEST_F(Combat, ThePlayerAtZeroHPLosesTheFightAndTakesNoFurtherDamage) {
    startFight(StageType::Normal_Boss);
    myStat->m_CurHP = 5.f;
    // 10 damage on 5 HP stops at 0 instead of going to -5. The second hit finds the stage in
    // GAMEOVER and changes nothing, and Revival() then restores full HP and sets the MP to 100.
    hero->AddDamage(10.f);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, 0.f);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
    hero->AddDamage(10.f);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, 0.f);
    hero->Revival();
    EXPECT_FLOAT_EQ(myStat->m_CurHP, myStat->m_MaxHP);
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 100.f);
}

TEST_F(Combat, TheBossStrikesEveryThreeAndAHalfSecondsHalfASecondAfterItsSwing) {
    startFight(StageType::Normal_Boss);
    BattleRandom::Seed(SeedForGuard() + 1000);  // guards are rare; a guard would not change the strike
    float full = myStat->m_MaxHP;
    run(3.5);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, full) << "3.5 s is not yet more than the interval";
    // The first step beyond 3.5 s starts the swing. Three more steps stay short of the 0.5 s delay
    // and the fourth reaches it, which is when the 10 damage lands.
    step();
    EXPECT_EQ(monsters->m_Animator->currentState(), "attack");
    step();
    step();
    step();
    EXPECT_FLOAT_EQ(myStat->m_CurHP, full) << "the strike waits 0.5 s";
    step();
    EXPECT_FLOAT_EQ(myStat->m_CurHP, full - 10.f);
}

TEST_F(Combat, AStrikeDueAfterTheBossDiedDoesNothing) {
    startFight(StageType::Normal_Boss);
    run(3.75);  // the swing has started
    // At 3.75 s the strike is still pending, since the swing began just after 3.5 s and hits 0.5 s
    // later. The second that follows takes the fight well past that moment.
    killEnemy();
    run(1.0);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, myStat->m_MaxHP);
}

TEST_F(Combat, AGuardLastsTenSecondsFromItsOwnStartAndASecondOneDoesNotExtendIt) {
    startFight(StageType::Normal_Boss);
    // The boss keeps striking for almost 14 s here; with no attack strength it cannot end the
    // fight before the guard does.
    enemyStat->m_CurAttackStr = 0.f;
    BattleRandom::Seed(SeedForGuard());
    run(3.75);
    ASSERT_TRUE(enemyStat->m_GodMode) << "the boss raised its guard with its attack";
    run(5.0);
    monsters->StartGodMode();  // a second guard within the first one's 10 s
    // The first guard is less than 0.25 s old after the 3.75 s run. Adding 5 s and 4.75 s keeps it
    // just under 10 s, and the next 0.25 s takes it to its end. A guard timed from the second call
    // would last about 5 s longer.
    run(10.0 - 5.0 - 0.25);
    EXPECT_TRUE(enemyStat->m_GodMode);
    run(0.25);
    EXPECT_FALSE(enemyStat->m_GodMode) << "the first guard's end also ends the second";
}

TEST_F(Combat, SpawningEndsGodModeAndStunAndShowsTheModel) {
    startFight(StageType::Normal);
    auto& stun = eng.scene().root().createChild("Stun");
    monsters->m_StunEffectObj = &stun;
    monsters->StartGodMode();
    monsters->StartStun();
    EXPECT_TRUE(enemyStat->m_Stun);
    monsters->Spawn_Monster(3, 7);
    EXPECT_FALSE(enemyStat->m_GodMode);
    EXPECT_FALSE(enemyStat->m_Stun);
    EXPECT_FALSE(stun.activeSelf());
    EXPECT_EQ(enemyStat->m_iLevel, 7);
    // A single child means that the previous monster's model was removed, not merely covered by
    // the new one.
    EXPECT_EQ(monsters->m_ModelingRoot->childCount(), 1u);
}

TEST_F(Combat, SoundsFollowTheOutcomeOfEachHit) {
    auto audio = std::make_unique<engine::SilentAudio>();
    // The engine takes ownership of the audio below, so the reference is taken first; it stays
    // good as long as the engine keeps this audio object.
    engine::SilentAudio& heard = *audio;
    eng.setAudio(std::move(audio));
    auto& sfx = eng.scene().root().createChild("SFX").addComponent<SFXManager>();
    Main::m_SFXManager = &sfx;
    startFight(StageType::Normal_Boss);
    auto names = [&heard] {
        std::vector<std::string> out;
        for (const auto& effect : heard.effects()) out.push_back(effect.name);
        return out;
    };
    // The seed rules out a critical, which would otherwise change the hit sound expected next.
    BattleRandom::Seed(SeedForCritical(false));
    hero->NormalAttack();
    EXPECT_EQ(names(), (std::vector<std::string>{"SwordSlashLight_2", "SwordHit_1"}));
    hero->AddDamage(1.f);
    EXPECT_EQ(names().back(), "SwordHitCritical_4");
    // The caller asks for SwordHit_8, but a hit that kills replaces it with the critical sound and
    // then adds the explosion, so the last two entries are compared.
    monsters->AddDamage(1e9f, "hit-outer-2", "SwordHit_8");
    std::vector<std::string> all = names();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2], "SwordHitCritical_4") << "a killing hit sounds critical";
    EXPECT_EQ(all.back(), "Poisonball_MissleExplosion");
}

TEST_F(Combat, AnEffectPackRetriggersTheNamedEffectAndIgnoresUnknownNames) {
    auto& packObject = eng.scene().root().createChild("Effects");
    auto& line = packObject.createChild("hit-line-2");
    auto& yellow = packObject.createChild("hit-yellow-1");
    line.setActive(false);
    yellow.setActive(false);
    auto& pack = packObject.addComponent<EffectPack>();
    pack.PlayEffect("hit-line-2");
    EXPECT_TRUE(line.activeSelf());
    EXPECT_FALSE(yellow.activeSelf());
    // An empty or unknown name must leave the pack as it is; the yellow effect would reveal a
    // fallback to some other child.
    pack.PlayEffect("");
    pack.PlayEffect("no-such-effect");
    EXPECT_FALSE(yellow.activeSelf());
}

}  // namespace
}  // namespace stagetest
