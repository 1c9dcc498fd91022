// The floating level-up texts: the rise, the fade, and the pool that reuses a faded text.
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "game/growth/EnchantUpValueText.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "tests/game_core/CoreTestFixture.h"

namespace {

class EnchantText : public coretest::CoreTest {
  protected:
    EnchantText() {
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        EnchantUpValueTextManager::Build(ui);
        manager = Main::m_EnchantUpValueTextManager;
        eng.step();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) stepFrame();
    }
    static float alphaOf(const EnchantUpValueText& text) {
        return text.m_MainPanel->getComponent<engine::Panel>()->alpha();
    }
    EnchantUpValueTextManager* manager = nullptr;
};

TEST_F(EnchantText, RisesFadesAfterThreeSecondsAndReturnsToThePool) {
    EXPECT_FALSE(manager->m_SampleObj->activeSelf());
    manager->AddText("Level +1! ATK +4");
    ASSERT_EQ(manager->m_TextList.size(), 1u);
    EnchantUpValueText& first = *manager->m_TextList[0];
    EXPECT_EQ(first.m_MessageLabel->text(), "Level +1! ATK +4");
    EXPECT_EQ(first.gameObject().localPosition().y, 0.f);

    run(1.0);
    EXPECT_GT(first.gameObject().localPosition().y, 50.f) << "ease-out: most of the rise in the first second";
    run(1.1);
    EXPECT_FLOAT_EQ(first.gameObject().localPosition().y, EnchantUpValueText::kRiseY);
    EXPECT_FLOAT_EQ(alphaOf(first), 1.f);

    // A second text while the first still shows gets an item of its own.
    manager->AddText("Level +1! ATK +5");
    ASSERT_EQ(manager->m_TextList.size(), 2u);
    EnchantUpValueText& second = *manager->m_TextList[1];
    EXPECT_EQ(second.gameObject().localPosition().y, 0.f);

    run(1.15);  // 3.25 s: the first is half faded
    EXPECT_NEAR(alphaOf(first), 0.5f, 0.1f);
    EXPECT_TRUE(first.m_Enable);
    run(0.35);
    EXPECT_FALSE(first.m_Enable);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(second.m_Enable);

    // The faded item is handed out again, from the start of its rise and opaque.
    manager->AddText("Level +1! ATK +6");
    EXPECT_EQ(manager->m_TextList.size(), 2u);
    EXPECT_TRUE(first.m_Enable);
    EXPECT_EQ(first.m_MessageLabel->text(), "Level +1! ATK +6");
    EXPECT_EQ(first.gameObject().localPosition().y, 0.f);
    EXPECT_FLOAT_EQ(alphaOf(first), 1.f);
}

TEST_F(EnchantText, FreesItselfOnTimeWhileHidden) {
    manager->AddText("Level +1! ATK +4");
    EnchantUpValueText& text = *manager->m_TextList[0];
    manager->m_ShowRoot->setActive(false);
    run(3.6);
    EXPECT_FALSE(text.m_Enable) << "a text that never fades is never handed out again";
}

}  // namespace
