// Damage numbers, reward lines, the BP indicator and the draw-order controllers of the battle screen.
#include <string>
#include <vector>

#include "HudTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BPBar.h"
#include "game/battle/CharSortOrderController.h"
#include "game/battle/DamageText.h"
#include "game/battle/DamageTextManager.h"
#include "game/battle/EffectSortOrderController.h"
#include "game/battle/MyHPBar.h"
#include "game/battle/RewardText.h"
#include "game/battle/RewardTextManager.h"
#include "game/economy/PointWindow.h"

namespace {

using hudtest::HudTest;

// The digits a number shows, read from its visible digit sprites ("dmg_num_7" -> '7').
std::string ShownDigits(const DamageText& number) {
    // Hidden places are skipped, so the result holds just the digits on screen, in the order of
    // the place list. It relies on each digit sprite's name ending in its digit.
    std::string digits;
    for (const engine::Sprite* place : number.m_NumPlaces)
        if (place->gameObject().activeSelf()) digits += place->spriteName().back();
    return digits;
}

// The cases cover both clamps: values above six digits show 999999, and negative ones show 0. Zero
// itself still shows one digit instead of nothing.
TEST_F(HudTest, DamageNumberShowsDigitsClampedAndRightAligned) {
    DamageTextManager& enemySide = *Main::m_EnemyDamageTextManager;
    const struct {
        int value;
        const char* digits;
    } cases[] = {{1234567, "999999"}, {12, "12"}, {0, "0"}, {-5, "0"}};
    for (const auto& c : cases) {
        enemySide.AddDamageText(c.value);
        // No time passes between the cases, so the earlier numbers are still in use and the newest
        // one sits at the back of the list.
        const DamageText& number = *enemySide.m_DamageTextList.back();
        EXPECT_EQ(ShownDigits(number), c.digits) << c.value;
        // Each of the six places that stays empty shifts the number right by 25 units. For 12
        // there are four empty places, so x is 100; for 999999 there are none and x is 0.
        const float missing = static_cast<float>(6 - std::string(c.digits).size());
        EXPECT_FLOAT_EQ(number.gameObject().localPosition().x, missing * 25.f);
        EXPECT_FALSE(number.m_CriImgObj->activeSelf());
        EXPECT_EQ(number.gameObject().localScale().x, 113.f);
    }
}

TEST_F(HudTest, DamageNumbersArePooledAndFreedAfterThreeSeconds) {
    DamageTextManager& mySide = *Main::m_MyDamageTextManager;
    mySide.AddDamageText(10);
    mySide.AddDamageText(20, true);
    ASSERT_EQ(mySide.m_DamageTextList.size(), 2u);
    DamageText* first = mySide.m_DamageTextList[0];
    EXPECT_TRUE(mySide.m_DamageTextList[1]->m_CriImgObj->activeSelf());
    // The two runs bracket the lifetime: at 2.9 s the number is still in use, at 3.1 s it is free
    // and hidden.
    run(2.9);
    EXPECT_TRUE(first->m_Enable);
    run(0.2);
    EXPECT_FALSE(first->m_Enable);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // Both entries have expired by now, so the third number takes the first free one and the list
    // stays at two. The pointer taken earlier therefore shows the new digits.
    mySide.AddDamageText(30);
    EXPECT_EQ(mySide.m_DamageTextList.size(), 2u);
    EXPECT_EQ(ShownDigits(*first), "30");
}

TEST_F(HudTest, BothSidesDrawWithTheEnemySideDigits) {
    // Only the enemy side gets new sprite names. The player's number must then show d7, so
    // replacing the enemy side's list changes the digits of both sides. A single digit goes into
    // place 0.
    Main::m_EnemyDamageTextManager->m_NumberSprite = {"d0", "d1", "d2", "d3", "d4",
                                                      "d5", "d6", "d7", "d8", "d9"};
    Main::m_MyDamageTextManager->AddDamageText(7);
    EXPECT_EQ(Main::m_MyDamageTextManager->m_DamageTextList.back()->m_NumPlaces[0]->spriteName(), "d7");
}

TEST_F(HudTest, RewardLinesStackUpwardAndEachFadesAfterItsOwnSecond) {
    RewardTextManager& rewards = *Main::m_RewardTextManager;
    // A gain of zero makes no line at all, not an "x0".
    rewards.AddPoint(0);
    EXPECT_TRUE(rewards.m_RewardTextList.empty());
    rewards.AddPoint(120);
    run(0.5);
    rewards.AddRewardText("Card");
    // Two lines are added in the same frame here, so each must push the older ones by itself. The
    // first line is pushed twice to 80, the second once to 40, and the third stays at 0.
    rewards.AddPoint(7);
    ASSERT_EQ(rewards.m_RewardTextList.size(), 3u);
    run(0.3);
    const std::vector<RewardText*>& lines = rewards.m_RewardTextList;
    EXPECT_EQ(lines[0]->m_MessageLabel->text(), "x120");
    EXPECT_EQ(lines[0]->m_UpCnt, 2);
    EXPECT_NEAR(lines[0]->gameObject().localPosition().y, 80.f, 1e-3f);
    EXPECT_NEAR(lines[1]->gameObject().localPosition().y, 40.f, 1e-3f);
    EXPECT_NEAR(lines[2]->gameObject().localPosition().x, 0.f, 1e-3f);
    EXPECT_NEAR(lines[2]->gameObject().localPosition().y, 0.f, 1e-3f);
    run(0.8);  // 1.6 s after the first line: it has faded and is free; the later ones are not
    EXPECT_FALSE(lines[0]->m_Enable);
    // This line is only 1.1 s old and still in use while the first one, at 1.6 s, is already free.
    // Each line runs on its own clock, not on that of the newest line.
    EXPECT_TRUE(lines[1]->m_Enable);
    // The freed first line is reused, so its push count and its panel's alpha must be put back.
    // Otherwise the new text would start two steps up or stay invisible from the last fade.
    rewards.AddPoint(5);
    EXPECT_EQ(rewards.m_RewardTextList.size(), 3u);
    EXPECT_EQ(lines[0]->m_MessageLabel->text(), "x5");
    EXPECT_EQ(lines[0]->m_UpCnt, 0);
    EXPECT_NEAR(lines[0]->m_MainPanel->getComponent<engine::Panel>()->alpha(), 1.f, 1e-6f);
}

TEST_F(HudTest, BPIndicatorShowsTheCurrentSlotsAndMovesTheGainEffect) {
    BPBar& bar = *Main::m_BPBar;
    user->m_CurBP = 3;
    bar.UpdateBP(true);
    EXPECT_EQ(bar.m_CurBPSprite->spriteName(), "slot_on3");
    EXPECT_TRUE(bar.m_CurBPSprite->gameObject().activeSelf());
    // The effect moves 15.5 units per point, so three points put it at 46.5.
    EXPECT_FLOAT_EQ(bar.m_GetBPEffect->localPosition().x, 46.5f);
    EXPECT_TRUE(bar.m_GetBPEffect->activeSelf());
    user->m_CurBP = 7;  // stored above the cap; regeneration lowers it later
    bar.UpdateBP(false);
    EXPECT_EQ(bar.m_CurBPSprite->spriteName(), "slot_on5") << "more than five fills the five slots";
    // With no points the slot sprite is hidden, not switched to another picture.
    user->m_CurBP = 0;
    bar.UpdateBP(false);
    EXPECT_FALSE(bar.m_CurBPSprite->gameObject().activeSelf());
}

TEST_F(HudTest, GainedBattlePointRedrawsTheIndicatorWithItsEffect) {
    BPBar& bar = *Main::m_BPBar;
    // Setting the points redraws the slots without the effect, while adding a point redraws them
    // and shows it. Neither path needs a call to UpdateBP from here.
    user->SetBP(1);
    EXPECT_EQ(bar.m_CurBPSprite->spriteName(), "slot_on1");
    EXPECT_FALSE(bar.m_GetBPEffect->activeSelf());
    user->AddBattlePoint(1);
    EXPECT_EQ(bar.m_CurBPSprite->spriteName(), "slot_on2");
    EXPECT_TRUE(bar.m_GetBPEffect->activeSelf());
    EXPECT_FLOAT_EQ(bar.m_GetBPEffect->localPosition().x, 31.f);
    // The slot art draws its diamonds 7.75 + 15.5 k units from its left edge.
    const float glowX =
        bar.m_GetBPEffect->localPosition().x + bar.m_GetBPEffect->findPath("Glow")->localPosition().x;
    // The sprite's position is its centre, so half the width is taken off to reach the left edge.
    // The second diamond has k = 1 and lies 23.25 units from that edge.
    const float artLeft = bar.m_CurBPSprite->gameObject().localPosition().x - bar.m_CurBPSprite->size().x / 2;
    EXPECT_NEAR(glowX, artLeft + 7.75f + 15.5f, 0.01f) << "the glow sits on the second diamond";
    run(BPBar::kGainFlashSeconds + 0.1);
    EXPECT_FALSE(bar.m_GetBPEffect->activeSelf()) << "the glow goes out and the diamond shows again";
}

TEST_F(HudTest, BattlePointsRegenerateWhileTheBattleScreenIsClosed) {
    window->CloseWindow();
    user->m_CurBP = 1;
    Main::m_ServerTime = 10000;
    // 750 seconds have passed at 300 seconds per point. That gives two whole points, 1 + 2 = 3,
    // and a rest of 150 that fills half the gauge. The tolerance of 0.01 leaves room for three
    // seconds of running clock.
    user->m_LastGetBPTime = 10000 - 2 * 300 - 150;  // two full periods and half of the next
    run(1.2);
    EXPECT_EQ(int{user->m_CurBP}, 3);
    EXPECT_NEAR(Main::m_BPBar->m_BPGauge->value(), 0.5f, 0.01f);
}

TEST_F(HudTest, BPGaugeStaysFullBeforeTheServerTimeArrives) {
    // A server time of 0 stands for not yet known, so the gauge shows full instead of a share
    // worked out from it.
    Main::m_ServerTime = 0;
    run(1.2);
    EXPECT_FLOAT_EQ(Main::m_BPBar->m_BPGauge->value(), 1.f);
}

TEST_F(HudTest, SortOrderControllersRaiseOrSetTheDrawOrder) {
    engine::GameObject& model = eng.scene().root().createChild("Model");
    auto& part = model.createChild("Part").addComponent<engine::Sprite>();
    part.setDepth(2);
    auto& raise = model.addComponent<CharSortOrderController>();
    raise.m_CurSortOrder = 10;
    raise.UpdateSortOrder();
    // Raising adds to the depth already there, so a second call counts again: 2 becomes 15 and
    // then 28. Calling it once too often therefore changes the draw order.
    raise.UpdateSortOrder();
    EXPECT_EQ(part.depth(), 2 + 13 + 13);
    engine::GameObject& effect = eng.scene().root().createChild("Effect");
    auto& spark = effect.createChild("Spark").addComponent<engine::Sprite>();
    spark.setDepth(9);
    // This controller replaces the depth instead of adding to it: 9 becomes 4, not 13.
    effect.addComponent<EffectSortOrderController>().m_CurSortOrder = 4;
    step();  // set once when it starts
    EXPECT_EQ(spark.depth(), 4);
}

// A point gain pops up beside the point pill, not over the HP bar that sits under it in battle.
TEST_F(HudTest, ThePointPopUpKeepsClearOfTheHPBar) {
    engine::GameObject* ui = eng.scene().find("UI Root (2D)");
    ASSERT_NE(ui, nullptr);
    auto& points = *PointWindow::Build(*ui).getComponent<PointWindow>();
    points.OpenWindow();
    run(0.5);
    user->AddPoint(1250);
    // Two opposite corners are transformed and then sorted, so a flipped axis still gives a
    // positive size. The result would not bound a tilted widget.
    auto worldRect = [](const engine::Widget& widget) {
        const engine::Affine2 t = widget.gameObject().localToWorld();
        const engine::Rect r = widget.localRect();
        const engine::Vec2 a = t.apply({r.x, r.y}), b = t.apply({r.x + r.w, r.y + r.h});
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    // Without this check an empty label would overlap nothing and the loop below would prove
    // nothing. The check for an empty sprite list serves the same end.
    ASSERT_EQ(points.m_ChangeLabel->text(), "+1250");
    std::vector<engine::Sprite*> hpBar;
    Main::m_MyHPBar->gameObject().getComponentsInChildren<engine::Sprite>(hpBar);
    ASSERT_FALSE(hpBar.empty());
    // Through the whole rise.
    for (double t = 0; t < 0.6; t += hudtest::kFrame) {
        // The label moves from frame to frame, so its rectangle is taken anew before each step.
        const engine::Rect change = worldRect(*points.m_ChangeLabel);
        for (const engine::Sprite* sprite : hpBar) {
            // Only a shared area counts as an overlap; rectangles that merely touch have a width
            // or height of zero and pass.
            const engine::Rect over = change.intersect(worldRect(*sprite));
            ASSERT_FALSE(over.w > 0 && over.h > 0) << sprite->gameObject().name() << " at " << t << " s";
        }
        step();
    }
}

}  // namespace
