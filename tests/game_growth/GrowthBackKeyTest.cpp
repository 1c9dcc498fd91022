// The back key and the menu bar's hide-all on the weapon and item screens: the topmost screen closes
// first, one per press, in the fixed order.
#include <functional>

#include "WeaponTestFixture.h"
#include "game/core/BackKeyHandler.h"
#include "game/lobby/MainMenuWindow.h"

namespace {

using growthtest::GrowthFixture;
using namespace growthtest;

// One set of open screens and the slot names that repeated back presses should report, in order.
struct BackCase {
    const char* name;
    // Runs inside the test after a weapon has been added, so it may use the first entry of
    // m_WeaponInven. It receives the fixture because the windows do not exist yet when the cases
    // are listed.
    std::function<void(GrowthFixture&)> open;
    // Compared letter for letter with what BackKeyHandler::Handle returns, so renaming a slot
    // means changing these strings too.
    std::vector<std::string> closedInOrder;
};

class GrowthBackKey : public GrowthFixture, public ::testing::WithParamInterface<BackCase> {
  public:
    std::shared_ptr<WeaponData> weapon;
};

TEST_P(GrowthBackKey, ClosesTheTopmostScreenFirst) {
    weapon = AddWeapon(kFireGrade1, 10);
    GetParam().open(*this);
    std::vector<std::string> closed;
    // Handle closes one screen per call and returns its slot name; an empty name means nothing was
    // left to close and ends the loop.
    for (std::string slot = BackKeyHandler::Handle(); !slot.empty(); slot = BackKeyHandler::Handle())
        closed.push_back(slot);
    // Comparing the whole list catches a wrong order, a missed screen and a press too many.
    EXPECT_EQ(closed, GetParam().closedInOrder);
}

INSTANTIATE_TEST_SUITE_P(Screens, GrowthBackKey,
                         ::testing::Values(BackCase{"DeckWithItsFillList",
                                                    [](GrowthFixture& f) {
                                                        // Two windows are opened but one press is expected:
                                                        // the fill list has no press of its own and the
                                                        // deck's slot is the one reported.
                                                        f.deck->OpenWindow();
                                                        f.fill->OpenWindow(1);
                                                    },
                                                    {"m_WeaponSettingWindow"}},
                                           BackCase{"EnchantOverTheBag",
                                                    [](GrowthFixture& f) {
                                                        // The bag is opened first and the enchant screen
                                                        // over it, so the enchant screen has to be reported
                                                        // first.
                                                        f.bag->OpenWindow();
                                                        f.enchant->OpenWindow(f.user->m_WeaponInven[0]);
                                                    },
                                                    {"m_WeaponEnchantWindow", "m_WeaponInvenWindow"}},
                                           BackCase{"UpgradeAndItsResult",
                                                    [](GrowthFixture& f) {
                                                        // Both windows show the same weapon; the result must
                                                        // go before the upgrade screen it belongs to.
                                                        f.upgrade->OpenWindow(f.user->m_WeaponInven[0]);
                                                        f.result->OpenWindow(f.user->m_WeaponInven[0]);
                                                    },
                                                    {"m_WeaponUpgradeResultWindow", "m_WeaponUpgradeWindow"}},
                                           BackCase{"DestroyConfirmationOverItsList",
                                                    [](GrowthFixture& f) {
                                                        // The confirmation takes the first press, which
                                                        // leaves the list open for the second.
                                                        f.destroyList->OpenWindow();
                                                        f.confirm->OpenWindow(f.user->m_WeaponInven[0]);
                                                    },
                                                    {"m_DestoryWeaponResultWindow", "m_DestroyInvenWindow"}},
                                           BackCase{"ItemDetailsOverTheItemList",
                                                    [](GrowthFixture& f) {
                                                        f.items->OpenWindow();
                                                        // The details window needs a table row, so item 1 is
                                                        // looked up in the fixture's tables.
                                                        f.info->OpenWindow(f.tables->Find_ITM_Table(1));
                                                    },
                                                    {"m_ItemInfoWindow", "m_ItemInvenWindow"}},
                                           BackCase{"Exchange",
                                                    [](GrowthFixture& f) { f.exchange->OpenWindow(); },
                                                    {"m_ChangeWeaponWindow"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs on the plain fixture because it needs no table of cases.
TEST_F(GrowthFixture, TheMenuBarsHideAllClosesEveryWeaponScreenWithTheDestroyConfirmation) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kFireGrade1);
    // The menu bar is built here under the same UI root, before the windows are opened.
    MainMenuWindow* menu = MainMenuWindow::Build(*ui).getComponent<MainMenuWindow>();
    deck->OpenWindow();
    // The fill list and the confirmation are opened along with their parent screens, so hiding the
    // parents alone would not pass.
    fill->OpenWindow(0);
    destroyList->OpenWindow();
    confirm->OpenWindow(weapon);
    exchange->OpenWindow();
    upgrade->OpenWindow(weapon);
    menu->HideAllWindow();
    // The flags are read after the single HideAllWindow call, and each of the six must be off.
    for (bool visible : {deck->m_isVisible, fill->m_isVisible, destroyList->m_isVisible, confirm->m_isVisible,
                         exchange->m_isVisible, upgrade->m_isVisible})
        EXPECT_FALSE(visible);
}

}  // namespace
