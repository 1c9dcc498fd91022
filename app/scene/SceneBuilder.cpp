/*
 * Assembles the game's scene as one tree of objects: managers first, then the interface root with
 * its splash and windows, then the overlays and services that rely on them. Windows pass through
 * WindowRegistry, whose entries join a name to a build function and a preview function; BuildScene
 * runs the build functions in the order of registration. The builders receive just a parent
 * object, so parts reach each other through the static slots of Main, and values from SceneOptions
 * are put in once the windows stand. The order of calls in BuildScene therefore matters: a step
 * moved up may find its slot still empty.
 */
#include "app/scene/SceneBuilder.h"

#include "app/sandbox/SandboxAdPanel.h"
#include "app/sandbox/SandboxCheckoutSheet.h"
#include "app/sandbox/SandboxPreview.h"
#include "app/sandbox/SandboxServices.h"
#include "app/scene/StageShortcut.h"
#include "app/scene/StartupSplash.h"
#include "engine/app/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleStats.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/CharTalkWindow.h"
#include "game/battle/GameOverWindow.h"
#include "game/battle/NormalStageClearWindow.h"
#include "game/battle/ResultWindowPreview.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/CoreManagers.h"
#include "game/core/FPSSHOW.h"
#include "game/core/IntroWindow.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/LoadingWindow.h"
#include "game/core/LoginWindow.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/OptionWindow.h"
#include "game/core/WindowRegistry.h"
#include "game/economy/CounterPreview.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/JewelWindow.h"
#include "game/economy/PointWindow.h"
#include "game/economy/RewardPointWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/economy/ShopPreview.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "game/growth/GrowthPreview.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/lobby/BossStageInfoWindow.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/FaceBookEventWindow.h"
#include "game/lobby/FriendCodeWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/LobbyCharListWindow.h"
#include "game/lobby/LobbyPreview.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/MainMenuPreview.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/lobby/NormalStageListWindow.h"
#include "game/lobby/QuestWindow.h"
#include "game/lobby/SendMessageWindow.h"
#include "game/lobby/SocialPreview.h"
#include "game/lobby/StageListPreview.h"
#include "game/lobby/StoryListWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TalkWindowManager.h"
#include "game/story/TalkWindowPreview.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"

namespace {

// Preview for a window that needs nothing more than its OpenWindow call: it looks up the Window
// component on the given object and opens it. Without such a component nothing happens. Each use,
// such as openForPreview<LoginWindow>, is a separate plain function, so its address can stand in a
// registry entry.
template <class Window>
void openForPreview(engine::GameObject& root) {
    if (auto* window = root.getComponent<Window>()) window->OpenWindow();
}

// A shop screen's preview over the lobby, as a player meets it (the lobby is absent when a test
// builds the window alone).
template <void (*Show)(engine::GameObject&)>
void previewOverLobby(engine::GameObject& root) {
    // The lobby is shown before Show runs, so the shop screen opens over a lobby that is already
    // up. An empty lobby slot skips this step alone; the screen itself is still shown.
    if (Main::m_LobbyWindow) LobbyPreview::ShowLobby(Main::m_LobbyWindow->gameObject());
    Show(root);
}

// The message box is previewed with its exit-game message, so this entry goes through
// MsgAddExitGame where the plain windows use OpenWindow.
void previewMessageBox(engine::GameObject& root) {
    if (auto* box = root.getComponent<MessageBoxManager>()) box->MsgAddExitGame();
}

// The components that are not windows: tables, profile, room states, sound and files.
void buildManagers(engine::Engine& engine, int language) {
    engine::GameObject& managers = engine.scene().root().createChild("Managers");
    GameTableManager::Build(managers);
    TutorialManager::Build(managers);  // the table manager's load reads its show-state file
    // The slot has to be filled at this point: the language lines below go through
    // Main::m_UserData at once, without a null check.
    Main::Register(Main::m_UserData, managers.createChild("UserData").addComponent<UserData>());
    // Only 0 to 5 replaces the language. With 3, both the selected index and the override become
    // 3; the default -1, or a value such as 6, leaves both as UserData set them. This runs before
    // the interface is built, so a builder that looks at the profile meets the chosen language.
    if (language >= 0 && language <= 5)
        Main::m_UserData->m_SelectedLanguageIndex = Main::m_UserData->m_LanguageOverride = language;
    CoreManagers::Build(managers);
    BattleStats::Build(managers);
    Main::Register(Main::m_StageManager, managers.createChild("StageManager").addComponent<StageManager>());
}

}  // namespace

void SceneBuilder::RegisterWindows() {
    // LoginWindow stands for the whole list: it is the first entry added, so finding it means an
    // earlier call has already run. The check looks at that one name, so code that registers
    // LoginWindow by itself beforehand would keep all the other windows out of the registry.
    if (WindowRegistry::find("LoginWindow")) return;
    // In drawing order: later windows cover earlier ones; the message box covers everything.
    WindowRegistry::add({"LoginWindow", &LoginWindow::Build, &openForPreview<LoginWindow>});
    // Some windows have a preview function of their own in place of openForPreview. This one does
    // double duty: previewOverLobby calls the same ShowLobby to put the lobby behind the shop
    // screens.
    WindowRegistry::add({"LobbyWindow", &LobbyWindow::Build, &LobbyPreview::ShowLobby});
    WindowRegistry::add({"LobbyCharListWindow", &LobbyCharListWindow::Build, &LobbyPreview::ShowCharList});
    WindowRegistry::add({"StageWindow", &StageWindow::Build, &openForPreview<StageWindow>});
    WindowRegistry::add({"IntroWindow", &IntroWindow::Build, &openForPreview<IntroWindow>});
    WindowRegistry::add({"OptionWindow", &OptionWindow::Build, &openForPreview<OptionWindow>});
    WindowRegistry::add(
        {"NormalStageListWindow", &NormalStageListWindow::Build, &StageListPreview::ShowNormalStageList});
    WindowRegistry::add(
        {"BossStageListWindow", &BossStageListWindow::Build, &StageListPreview::ShowBossStageList});
    WindowRegistry::add(
        {"BossStageInfoWindow", &BossStageInfoWindow::Build, &StageListPreview::ShowBossStageInfo});
    WindowRegistry::add({"StoryListWindow", &StoryListWindow::Build, &StageListPreview::ShowStoryList});
    WindowRegistry::add({"MyCharInfoWindow", &MyCharInfoWindow::Build, &GrowthPreview::ShowCharInfo});
    WindowRegistry::add({"SkillInfoWindow", &SkillInfoWindow::Build, &GrowthPreview::ShowSkillInfo});
    WindowRegistry::add({"PetListWindow", &PetListWindow::Build, &GrowthPreview::ShowPetList});
    WindowRegistry::add({"ChangeCardWindow", &ChangeCardWindow::Build, &GrowthPreview::ShowChangeCard});
    WindowRegistry::add({"PetInfoWindow", &PetInfoWindow::Build, &GrowthPreview::ShowPetInfo});
    WindowRegistry::add(
        {"PetPassiveFirstShowWindow", &PetPassiveFirstShowWindow::Build, &GrowthPreview::ShowPassiveReveal});
    WindowRegistry::add({"InfinityDungeonRankingWindow", &InfinityDungeonRankingWindow::Build,
                         &SocialPreview::ShowTimeAttackRanking});
    WindowRegistry::add({"InfinityDungeon2RankingWindow", &InfinityDungeon2RankingWindow::Build,
                         &SocialPreview::ShowInfinityRanking});
    WindowRegistry::add({"MailBoxWindow", &MailBoxWindow::Build, &SocialPreview::ShowMailBox});
    WindowRegistry::add({"QuestWindow", &QuestWindow::Build, &SocialPreview::ShowQuests});
    WindowRegistry::add({"FaceBookEventWindow", &FaceBookEventWindow::Build, &SocialPreview::ShowPromotion});
    WindowRegistry::add({"EventWindow", &EventWindow::Build, &SocialPreview::ShowAnnouncement});
    WindowRegistry::add({"MainMenuWindow", &MainMenuWindow::Build, &MainMenuPreview::Show});
    WindowRegistry::add({"PointWindow", &PointWindow::Build, &CounterPreview::ShowPoints});
    WindowRegistry::add({"JewelWindow", &JewelWindow::Build, &CounterPreview::ShowJewels});
    WindowRegistry::add(
        {"LanguageSelectWindow", &LanguageSelectWindow::Build, &openForPreview<LanguageSelectWindow>});
    // Opened from the options, so drawn over them and the language window.
    WindowRegistry::add({"CreateNickNameWindow", &CreateNickNameWindow::Build, &SocialPreview::ShowNickName});
    WindowRegistry::add({"FriendCodeWindow", &FriendCodeWindow::Build, &SocialPreview::ShowFriendCode});
    WindowRegistry::add({"SendMessageWindow", &SendMessageWindow::Build, &SocialPreview::ShowMessage});
    WindowRegistry::add({"CharTalkWindow", &CharTalkWindow::Build, &ResultWindowPreview::ShowCharTalk});
    WindowRegistry::add(
        {"NormalStageClearWindow", &NormalStageClearWindow::Build, &openForPreview<NormalStageClearWindow>});
    WindowRegistry::add(
        {"BossStageRewardWindow", &BossStageRewardWindow::Build, &ResultWindowPreview::ShowBossReward});
    WindowRegistry::add({"GameOverWindow", &GameOverWindow::Build, &openForPreview<GameOverWindow>});
    WindowRegistry::add({"SpecialBossGameOverWindow", &SpecialBossGameOverWindow::Build,
                         &openForPreview<SpecialBossGameOverWindow>});
    // The lambda calls Show with the object as its only argument, so Show's own signature does not
    // have to match the registry's preview slot.
    WindowRegistry::add({"TalkWindowManager", &TalkWindowManager::Build,
                         [](engine::GameObject& r) { TalkWindowPreview::Show(r); }});
    // From here to GotchaResultWindow the previews have the lobby behind them. The template
    // argument is the function that shows the screen: this entry calls ShowLobby on the lobby's
    // object and then ShowRewardPoint on the object it was given.
    WindowRegistry::add(
        {"RewardPointWindow", &RewardPointWindow::Build, &previewOverLobby<&ShopPreview::ShowRewardPoint>});
    WindowRegistry::add(
        {"GotchaShopWindow", &GotchaShopWindow::Build, &previewOverLobby<&ShopPreview::ShowGotchaShop>});
    WindowRegistry::add(
        {"RubyShopWindow", &RubyShopWindow::Build, &previewOverLobby<&ShopPreview::ShowRubyShop>});
    WindowRegistry::add(
        {"EventShopWindow", &EventShopWindow::Build, &previewOverLobby<&ShopPreview::ShowEventShop>});
    WindowRegistry::add(
        {"GotchaWindow", &GotchaWindow::Build, &previewOverLobby<&ShopPreview::ShowGotchaWindow>});
    WindowRegistry::add(
        {"EventItemWindow", &EventItemWindow::Build, &previewOverLobby<&ShopPreview::ShowEventItem>});
    WindowRegistry::add({"EventShopResultWindow", &EventShopResultWindow::Build,
                         &previewOverLobby<&ShopPreview::ShowEventShopResult>});
    WindowRegistry::add({"GotchaResultWindow", &GotchaResultWindow::Build,
                         &previewOverLobby<&ShopPreview::ShowGotchaResult>});
    // Comes after the game's other windows so that the loading screen covers them; just the
    // message box, the store sheet and the advertisement player are registered later.
    WindowRegistry::add({"LoadingWindow", &LoadingWindow::Build, &openForPreview<LoadingWindow>});
    WindowRegistry::add({"MessageBox", &MessageBoxManager::Build, &previewMessageBox});
    // The desktop's store sheet and advertisement player: the platform's screens over the game.
    WindowRegistry::add(
        {"SandboxCheckoutSheet", &SandboxCheckoutSheet::Build, &SandboxPreview::ShowCheckout});
    WindowRegistry::add({"SandboxAdPanel", &SandboxAdPanel::Build, &SandboxPreview::ShowAdvertisement});
}

engine::GameObject& SceneBuilder::BuildUiRoot(engine::Engine& engine) {
    // The scene's tree holds this object, and the caller gets a reference to it, not ownership.
    // BuildScene hands the same reference to the splash, the windows and the overlays as their
    // parent.
    engine::GameObject& root = engine.scene().root().createChild("UI Root (2D)");
    root.addComponent<engine::UiRoot>();
    return root;
}

engine::GameObject& SceneBuilder::BuildScene(engine::Engine& engine, const SceneOptions& options) {
    // Must precede the loop over WindowRegistry::all() below, which builds nothing for a window
    // that has not been registered.
    RegisterWindows();
    // Precedes the interface so that the profile and the stage manager are in their Main slots,
    // and the language option is applied, when the window builders run.
    buildManagers(engine, options.language);
    engine::GameObject& uiRoot = BuildUiRoot(engine);
    // The splash can be built before the login window because it reads Main::m_LoginWindow anew in
    // its Update, not while it is being built.
    StartupSplash::Build(uiRoot);
    // Registration order becomes build order: LobbyWindow is built before StageWindow, and
    // MessageBox after both. Moving an entry in RegisterWindows thus changes what covers what on
    // screen.
    for (const WindowEntry& entry : WindowRegistry::all()) entry.build(uiRoot);
    BattleField::Build(uiRoot);                // inside the battle screen, so after the windows
    EnchantUpValueTextManager::Build(uiRoot);  // floats over the growth windows
    // The window's slot is filled during the loop above, so this call cannot move ahead of it. The
    // null check lets the scene be built without a language window.
    if (Main::m_LanguageSelectWindow) Main::m_LanguageSelectWindow->ApplyCurrentFace();
    // The window builders take no options, so the promotion window receives its settings here,
    // after it has been built and before Main is created.
    if (Main::m_FaceBookEventWindow) Main::m_FaceBookEventWindow->m_Settings = options.social;
    // Its loading panel covers every window while a request is in flight.
    if (!options.server.server.empty()) PHPServerLayer::Build(uiRoot, options.server);
    // Install expects the checkout sheet and the advertisement player to exist under uiRoot
    // already, so it follows the loop that builds them. The managers it creates go under a
    // separate "Services" object, outside the interface root.
    SandboxServices::Install(engine.scene().root().createChild("Services"), uiRoot,
                             engine.platform().persistentDataPath(), options.sandbox);
    if (options.showFps) FPSSHOW::Build(uiRoot);
    // A name that Parse does not know gives nullopt and no shortcut is created; "boss" gives
    // StageType::Normal_Boss. The shortcut can be built this early because its Update does nothing
    // until the lobby manager and the stage manager are in their slots, and then waits for the
    // title.
    if (std::optional<StageType> stage = StageShortcut::Parse(options.stage))
        StageShortcut::Build(engine.scene().root(), *stage);
    // Main comes last: its start-up reads the slots the builders above have filled.
    CoreManagers::CreateMain(engine.scene().root());
    return uiRoot;
}
