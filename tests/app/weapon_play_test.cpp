// The weapons as a player grows them, against the embedded server: weapons won from special bosses,
// exchange cards from the level reward bought into a second weapon, a deck filled, a weapon enchanted
// to its cap (the enchant button held), the other one dismantled for materials that upgrade the
// first, and after a restart every change found again. The weapon screens are reached with taps
// through the pointer path, and the first-visit hints are tapped away as they come.
#include <gtest/gtest.h>

#include <functional>

#include "app/server/GameServerLink.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/WeaponStat.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/OptionWindow.h"
#include "game/growth/ChangeWeaponSlot.h"
#include "game/growth/ChangeWeaponWindow.h"
#include "game/growth/DestoryWeaponResultWindow.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/ItemInvenWindow.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponInvenSlot.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSettingSlot.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponUpgradeResultWindow.h"
#include "game/growth/WeaponUpgradeWindow.h"
#include "game/lobby/BossStageInfoWindow.h"
#include "game/lobby/BossStageListSlot.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/profile/WeaponData.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/LevelTable.h"
#include "tests/app/AppTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kStrongLevel = 40;
constexpr int kMaxBossFights = 60;

struct Kept {
    std::vector<std::tuple<int, int, int64_t, int>> weapons;  // id, kind, experience, upgrades
    std::array<int32_t, UserData::kDeckEntries> decks{};
    std::vector<int> items;
};

Kept Read() {
    Kept kept;
    for (const auto& weapon : Main::m_UserData->m_WeaponInven)
        kept.weapons.emplace_back(weapon->m_id, weapon->m_WPTIndex, weapon->m_iCurExp.get(),
                                  weapon->m_iCurUpGrade.get());
    kept.decks = Main::m_UserData->m_WeaponDeckList;
    for (const auto& item : Main::m_GameTableManager->m_ITM) kept.items.push_back(item->m_CurCnt);
    return kept;
}

bool InLobby() {
    return Main::m_LobbyWindow && Main::m_LobbyWindow->m_isVisible && Main::m_StageManager &&
           Main::m_StageManager->GetState() == STAGESTATE::NONE;
}

void Run(apptest::SceneRun& run, double seconds) {
    ExchangePacing::RunGameTime(run.eng, *run.clock, run.eng.time().time + seconds);
}

engine::Vec2 ScreenPoint(apptest::SceneRun& run, const engine::GameObject& object) {
    const engine::Vec3 at = object.worldPosition();
    return run.eng.screen().canvasToScreen({at.x, at.y});
}

// A first-visit hint covers the screen: a tap on it turns its pages until it is gone.
void TapAwayHints(apptest::SceneRun& run) {
    // The event notice shown after the login lies over the field until it is closed.
    if (Main::m_EventWindow && Main::m_EventWindow->m_isVisible) Main::m_EventWindow->CloseWindow();
    for (int page = 0; page < 20 && Main::m_TalkWindowManager->m_isVisible; ++page) {
        run.eng.input().queueTap(run.eng.screen().canvasToScreen({0, 0}));
        Run(run, 0.2);
    }
}

// A player's tap on the object's button, through the pointer path, once the screen has settled (no
// request in flight: its loading panel would catch the tap).
void Tap(apptest::SceneRun& run, const engine::GameObject& object) {
    ExchangePacing::FinishExchanges(run.eng);
    run.eng.input().queueTap(ScreenPoint(run, object));
    Run(run, 0.7);
    TapAwayHints(run);
}

void TapNamed(apptest::SceneRun& run, const std::string& name) {
    engine::GameObject* object = run.eng.scene().find(name);
    ASSERT_NE(object, nullptr) << name;
    Tap(run, *object);
}

// Taps on the battle field until the stage machine is back in the lobby, for at most `seconds`.
bool FightUntilLobby(apptest::SceneRun& run, double seconds) {
    const double end = run.eng.time().time + seconds;
    Run(run, 1);
    for (int frame = 0; run.eng.time().time < end; ++frame) {
        if (InLobby()) {
            Run(run, 1.2);  // the loading screen fades out and lets taps through
            return true;
        }
        if (frame % 5 == 0) run.eng.input().queueTap(run.eng.screen().canvasToScreen({0, -50}));
        Run(run, kFrame);
    }
    return InLobby();
}

void MakeStrong() {
    const LevelTable* row = Main::m_GameTableManager->Find_LVT_Table(kStrongLevel);
    ASSERT_NE(row, nullptr);
    Main::m_UserData->m_CurExp = int64_t{row->m_iMinExp};
    Main::m_MyStat->ResetStat();
    Main::m_MyStat->ResetHP();
}

// The first special boss, again and again (its battle points given), until it drops a weapon.
void WinAWeapon(apptest::SceneRun& run) {
    for (int fight = 0; fight < kMaxBossFights && Main::m_UserData->m_WeaponInven.empty(); ++fight) {
        Main::m_UserData->m_CurBP = UserData::kMaxBP;
        Main::m_LobbyWindow->ClickBossStage();
        Run(run, 0.5);
        TapAwayHints(run);
        for (BossStageListSlot* row : Main::m_BossStageListWindow->m_SlotList)
            if (row->m_isUse && row->m_pBST && row->m_pBST->m_Index == 0) row->ClickBtn();
        Main::m_BossStageInfoWindow->ClickEnter();
        ASSERT_TRUE(FightUntilLobby(run, 120)) << "fight " << fight;
    }
}

Kept FirstSession(const std::string& folder) {
    auto link = apptest::OpenEmbeddedLink(folder);
    if (!link) return {};
    apptest::SceneRun run(folder, link->layerSettings());
    run.eng.screen().setSize(360, 640);
    EXPECT_TRUE(run.ReachTitle());
    Run(run, 1);
    TapNamed(run, "StartBtn");
    Run(run, 2);
    EXPECT_TRUE(InLobby());
    UserData& user = *Main::m_UserData;
    MakeStrong();
    BattleRandom::Seed(11);
    WinAWeapon(run);
    EXPECT_EQ(user.m_WeaponInven.size(), 1u) << "a special boss drops a weapon";
    if (user.m_WeaponInven.empty()) return {};
    const std::shared_ptr<WeaponData> won = user.m_WeaponInven[0];

    // Two level rewards (levels 5 and 10) give ten weapon change cards: a grade-1 weapon of the
    // won weapon's element.
    TapNamed(run, "MenuBtn");
    for (int reward = 0; reward < 2; ++reward) {
        TapNamed(run, "TakeBtn");
        Run(run, 1);
        EXPECT_TRUE(Main::m_MessageBoxManager->isShow) << "the reward says what it gave";
        Main::m_MessageBoxManager->ClickYes();
        Run(run, 1);  // the box slides away and lets taps through
    }
    TapNamed(run, "MenuBtn");
    EXPECT_EQ(Main::m_GameTableManager->Find_ITM_Table(ChangeWeaponSlot::kChangeCardItem)->m_CurCnt, 10);
    const int element = Main::m_GameTableManager->Find_WPT_Table(won->m_WPTIndex)->m_vsElementIndex[0];
    TapNamed(run, "ChangeWeaponBtn");
    EXPECT_TRUE(Main::m_ChangeWeaponWindow->m_isVisible);
    for (ChangeWeaponSlot* row : Main::m_ChangeWeaponWindow->m_Pool.UsedSlots())
        if (row->m_pWPT->m_iGrade == 1 && row->m_pWPT->m_vsElementIndex[0] == element) {
            Run(run, 1.2);  // the list settles after its scroll refresh
            Tap(run, *row->m_BuyButton);
            break;
        }
    EXPECT_EQ(user.m_WeaponInven.size(), 2u) << "the exchange added a weapon";
    Main::m_ChangeWeaponWindow->CloseWindow();
    Run(run, 0.5);

    // The deck: the won weapon into the empty main slot through the fill list.
    TapNamed(run, "WeaponBtn");
    WeaponSettingWindow& deck = *Main::m_WeaponSettingWindow;
    EXPECT_TRUE(deck.m_isVisible);
    Tap(run, *deck.m_MainSlot->m_EmptyMark);
    EXPECT_TRUE(Main::m_WeaponSettingInvenWindow->m_isVisible);
    for (WeaponInvenSlot* row : Main::m_WeaponSettingInvenWindow->m_Pool.UsedSlots())
        if (row->m_pWeaponData == won) Tap(run, row->gameObject());
    EXPECT_EQ(user.m_WeaponDeckList[0], won->m_id);
    Main::m_WeaponSettingInvenWindow->CloseWindow();

    // Enchanted to its cap with the button held down.
    user.m_Point = 50'000'000;
    Tap(run, deck.m_MainSlot->gameObject());
    WeaponEnchantWindow& enchant = *Main::m_WeaponEnchantWindow;
    EXPECT_TRUE(enchant.m_isVisible);
    const engine::Vec2 button = ScreenPoint(run, *enchant.m_EnchantBtn);
    run.eng.input().queuePointer({engine::PointerPhase::Down, button});
    for (int second = 0; second < 60 && !enchant.AtLevelCap(); ++second) Run(run, 1);
    run.eng.input().queuePointer({engine::PointerPhase::Up, button});
    Run(run, 0.2);
    EXPECT_TRUE(enchant.AtLevelCap());
    EXPECT_TRUE(enchant.m_UpgradeBtn->activeSelf());
    enchant.CloseWindow();
    TapNamed(run, "WeaponBtn");  // the deck closes

    // The exchanged weapon dismantled: its materials pay the first upgrade of the won one.
    TapNamed(run, "InventoryBtn");
    EXPECT_TRUE(Main::m_ItemInvenWindow->m_isVisible);
    Tap(run, *Main::m_ItemInvenWindow->m_Frame.m_Tabs[2]);
    EXPECT_TRUE(Main::m_DestroyInvenWindow->m_isVisible);
    for (WeaponInvenSlot* row : Main::m_DestroyInvenWindow->m_Pool.UsedSlots())
        if (row->m_pWeaponData != won) Tap(run, row->gameObject());
    DestoryWeaponResultWindow& confirm = *Main::m_DestoryWeaponResultWindow;
    EXPECT_TRUE(confirm.m_isVisible);
    Tap(run, confirm.m_DestroyButton->gameObject());
    Run(run, 1.2);
    EXPECT_EQ(user.m_WeaponInven.size(), 1u);
    EXPECT_TRUE(confirm.m_ResultRoot->activeSelf());
    confirm.CloseWindow();
    Main::m_DestroyInvenWindow->CloseWindow();
    Run(run, 0.5);

    TapNamed(run, "WeaponBtn");
    Tap(run, deck.m_MainSlot->gameObject());
    Tap(run, *enchant.m_UpgradeBtn);
    EXPECT_TRUE(Main::m_WeaponUpgradeWindow->m_isVisible);
    EXPECT_TRUE(Main::m_WeaponUpgradeWindow->m_UpgradeEnable);
    TapNamed(run, "ConfirmUpgradeBtn");
    EXPECT_EQ(int{won->m_iCurUpGrade}, 1);
    EXPECT_TRUE(Main::m_WeaponUpgradeResultWindow->m_isVisible);
    const Kept kept = Read();
    ExchangePacing::PauseAndFinish(run.eng);  // the game is closed: the pause saves
    return kept;
}

Kept SecondSession(const std::string& folder) {
    return apptest::ReadAfterRestart(folder, Read);
}

TEST(PlayWeapons, WonExchangedEnchantedUpgradedAndDismantledWeaponsAreFoundAfterARestart) {
    Main::ClearSlots();
    engine::sdl::SdlSystem sdl;
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Log::resetCounts();
    apptest::TempFolder data;
    const Kept played = FirstSession(data.path());
    ASSERT_EQ(played.weapons.size(), 1u);
    const Kept loaded = SecondSession(data.path());
    EXPECT_EQ(loaded.weapons, played.weapons);
    EXPECT_EQ(loaded.decks, played.decks);
    EXPECT_EQ(loaded.items, played.items);
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
    EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
    Main::ClearSlots();
}

}  // namespace
