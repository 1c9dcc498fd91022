#include "game/core/Main.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/core/BackKeyHandler.h"
#include "game/core/CommonFuctions.h"
#include "game/core/IntroWindow.h"
#include "game/core/OptionWindow.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"
#include "game/ui/IDManager.h"

GameTableManager* Main::m_GameTableManager = nullptr;
LobbyManager* Main::m_LobbyManager = nullptr;
UserData* Main::m_UserData = nullptr;
LoginWindow* Main::m_LoginWindow = nullptr;
LobbyWindow* Main::m_LobbyWindow = nullptr;
MessageBoxManager* Main::m_MessageBoxManager = nullptr;
FileIO* Main::m_FileIO = nullptr;
PHPServerLayer* Main::m_PHPServerLayer = nullptr;
RubyShopWindow* Main::m_RubyShopWindow = nullptr;
AdmobRewardAds* Main::m_AdmobRewardAds = nullptr;
VideoAdsRewardAds* Main::m_VideoAdsRewardAds = nullptr;
OptionWindow* Main::m_OptionWindow = nullptr;
SFXManager* Main::m_SFXManager = nullptr;
StageWindow* Main::m_StageWindow = nullptr;
GameOverWindow* Main::m_GameOverWindow = nullptr;
DropItemManager* Main::m_DropItemManager = nullptr;
RewardTextManager* Main::m_RewardTextManager = nullptr;
MainMenuWindow* Main::m_MainMenuWindow = nullptr;
DamageTextManager* Main::m_EnemyDamageTextManager = nullptr;
DamageTextManager* Main::m_MyDamageTextManager = nullptr;
StageManager* Main::m_StageManager = nullptr;
ItemInfoWindow* Main::m_ItemInfoWindow = nullptr;
SkillInfoWindow* Main::m_SkillInfoWindow = nullptr;
RewardPointWindow* Main::m_RewardPointWindow = nullptr;
WeaponSettingWindow* Main::m_WeaponSettingWindow = nullptr;
WeaponEnchantWindow* Main::m_WeaponEnchantWindow = nullptr;
WeaponUpgradeWindow* Main::m_WeaponUpgradeWindow = nullptr;
MyCharInfoWindow* Main::m_MyCharInfoWindow = nullptr;
PetListWindow* Main::m_PetListWindow = nullptr;
PetInfoWindow* Main::m_PetInfoWindow = nullptr;
ItemInvenWindow* Main::m_ItemInvenWindow = nullptr;
NormalStageListWindow* Main::m_NormalStageListWindow = nullptr;
BossStageListWindow* Main::m_BossStageListWindow = nullptr;
BossStageInfoWindow* Main::m_BossStageInfoWindow = nullptr;
MyStageSkillManager* Main::m_MyStageSkillManager = nullptr;
MyHPBar* Main::m_MyHPBar = nullptr;
MonsterHPBar* Main::m_MonsterHPBar = nullptr;
MyCharManager* Main::m_MyCharManager = nullptr;
MonsterCharManager* Main::m_MonsterCharManager = nullptr;
PetCharManager* Main::m_PetCharManager = nullptr;
MyStat* Main::m_MyStat = nullptr;
EnemyStat* Main::m_EnemyStat = nullptr;
PetStat* Main::m_PetStat = nullptr;
AngelStat* Main::m_AngelStat = nullptr;
AngelCharManager* Main::m_AngelCharManager = nullptr;
PetPassiveFirstShowWindow* Main::m_PetPassiveFirstShowWindow = nullptr;
WeaponStat* Main::m_WeaponStat = nullptr;
WeaponInvenWindow* Main::m_WeaponInvenWindow = nullptr;
PointWindow* Main::m_PointWindow = nullptr;
JewelWindow* Main::m_JewelWindow = nullptr;
GotchaWindow* Main::m_GotchaWindow = nullptr;
EventItemWindow* Main::m_EventItemWindow = nullptr;
GotchaShopWindow* Main::m_GotchaShopWindow = nullptr;
EventShopWindow* Main::m_EventShopWindow = nullptr;
ShopManager* Main::m_ShopManager = nullptr;
WeaponUpgradeResultWindow* Main::m_WeaponUpgradeResultWindow = nullptr;
EnchantUpValueTextManager* Main::m_EnchantUpValueTextManager = nullptr;
WeaponSettingInvenWindow* Main::m_WeaponSettingInvenWindow = nullptr;
GotchaResultWindow* Main::m_GotchaResultWindow = nullptr;
EventShopResultWindow* Main::m_EventShopResultWindow = nullptr;
LoadingWindow* Main::m_LoadingWindow = nullptr;
InfinityDungeonRankingWindow* Main::m_InfinityDungeonRankingWindow = nullptr;
BPBar* Main::m_BPBar = nullptr;
SpecialBossGameOverWindow* Main::m_SpecialBossGameOverWindow = nullptr;
LanguageSelectWindow* Main::m_LanguageSelectWindow = nullptr;
SendMessageWindow* Main::m_SendMessageWindow = nullptr;
CreateNickNameWindow* Main::m_CreateNickNameWindow = nullptr;
ChangeCardWindow* Main::m_ChangeCardWindow = nullptr;
ChangeWeaponWindow* Main::m_ChangeWeaponWindow = nullptr;
IntroWindow* Main::m_IntroWindow = nullptr;
MailBoxWindow* Main::m_MailBoxWindow = nullptr;
TalkWindowManager* Main::m_TalkWindowManager = nullptr;
EventWindow* Main::m_EventWindow = nullptr;
QuestWindow* Main::m_QuestWindow = nullptr;
DestroyInvenWindow* Main::m_DestroyInvenWindow = nullptr;
DestoryWeaponResultWindow* Main::m_DestoryWeaponResultWindow = nullptr;
StoryListWindow* Main::m_StoryListWindow = nullptr;
LobbyCharListWindow* Main::m_LobbyCharListWindow = nullptr;
TutorialManager* Main::m_TutorialManager = nullptr;
FriendCodeWindow* Main::m_FriendCodeWindow = nullptr;
FaceBookEventWindow* Main::m_FaceBookEventWindow = nullptr;
CharTalkWindow* Main::m_CharTalkWindow = nullptr;
BossStageRewardWindow* Main::m_BossStageRewardWindow = nullptr;
NormalStageClearWindow* Main::m_NormalStageClearWindow = nullptr;

double Main::m_ServerTime = 0;
double Main::m_LastCheckTime = 0;
bool Main::m_MustUpdate = false;
engine::GameObject* Main::m_UICamera = nullptr;

void Main::ClearSlots() {
    m_GameTableManager = nullptr;
    m_LobbyManager = nullptr;
    m_UserData = nullptr;
    m_LoginWindow = nullptr;
    m_LobbyWindow = nullptr;
    m_MessageBoxManager = nullptr;
    m_FileIO = nullptr;
    m_PHPServerLayer = nullptr;
    m_RubyShopWindow = nullptr;
    m_AdmobRewardAds = nullptr;
    m_VideoAdsRewardAds = nullptr;
    m_OptionWindow = nullptr;
    m_SFXManager = nullptr;
    m_StageWindow = nullptr;
    m_GameOverWindow = nullptr;
    m_DropItemManager = nullptr;
    m_RewardTextManager = nullptr;
    m_MainMenuWindow = nullptr;
    m_EnemyDamageTextManager = nullptr;
    m_MyDamageTextManager = nullptr;
    m_StageManager = nullptr;
    m_ItemInfoWindow = nullptr;
    m_SkillInfoWindow = nullptr;
    m_RewardPointWindow = nullptr;
    m_WeaponSettingWindow = nullptr;
    m_WeaponEnchantWindow = nullptr;
    m_WeaponUpgradeWindow = nullptr;
    m_MyCharInfoWindow = nullptr;
    m_PetListWindow = nullptr;
    m_PetInfoWindow = nullptr;
    m_ItemInvenWindow = nullptr;
    m_NormalStageListWindow = nullptr;
    m_BossStageListWindow = nullptr;
    m_BossStageInfoWindow = nullptr;
    m_MyStageSkillManager = nullptr;
    m_MyHPBar = nullptr;
    m_MonsterHPBar = nullptr;
    m_MyCharManager = nullptr;
    m_MonsterCharManager = nullptr;
    m_PetCharManager = nullptr;
    m_MyStat = nullptr;
    m_EnemyStat = nullptr;
    m_PetStat = nullptr;
    m_AngelStat = nullptr;
    m_AngelCharManager = nullptr;
    m_PetPassiveFirstShowWindow = nullptr;
    m_WeaponStat = nullptr;
    m_WeaponInvenWindow = nullptr;
    m_PointWindow = nullptr;
    m_JewelWindow = nullptr;
    m_GotchaWindow = nullptr;
    m_EventItemWindow = nullptr;
    m_GotchaShopWindow = nullptr;
    m_EventShopWindow = nullptr;
    m_ShopManager = nullptr;
    m_WeaponUpgradeResultWindow = nullptr;
    m_EnchantUpValueTextManager = nullptr;
    m_WeaponSettingInvenWindow = nullptr;
    m_GotchaResultWindow = nullptr;
    m_EventShopResultWindow = nullptr;
    m_LoadingWindow = nullptr;
    m_InfinityDungeonRankingWindow = nullptr;
    m_BPBar = nullptr;
    m_SpecialBossGameOverWindow = nullptr;
    m_LanguageSelectWindow = nullptr;
    m_SendMessageWindow = nullptr;
    m_CreateNickNameWindow = nullptr;
    m_ChangeCardWindow = nullptr;
    m_ChangeWeaponWindow = nullptr;
    m_IntroWindow = nullptr;
    m_MailBoxWindow = nullptr;
    m_TalkWindowManager = nullptr;
    m_EventWindow = nullptr;
    m_QuestWindow = nullptr;
    m_DestroyInvenWindow = nullptr;
    m_DestoryWeaponResultWindow = nullptr;
    m_StoryListWindow = nullptr;
    m_LobbyCharListWindow = nullptr;
    m_TutorialManager = nullptr;
    m_FriendCodeWindow = nullptr;
    m_FaceBookEventWindow = nullptr;
    m_CharTalkWindow = nullptr;
    m_BossStageRewardWindow = nullptr;
    m_NormalStageClearWindow = nullptr;
    m_ServerTime = 0;
    m_LastCheckTime = 0;
    m_MustUpdate = false;
    m_UICamera = nullptr;
}

void Main::OnCheatDetected(engine::CheatKind kind) {
    engine::Log::warning(std::string("cheat detected: ") + engine::cheatKindName(kind));
    if (!engine::Engine::hasCurrent()) return;
    // The report quits the app once it is over; without a server layer the app quits at once.
    if (m_PHPServerLayer)
        engine::Engine::current().routines().start(
            m_PHPServerLayer->REQ_ReportHack(engine::cheatKindName(kind)), m_PHPServerLayer);
    else
        engine::Engine::current().requestQuit();
}

void Main::RequestSave() {
    if (!m_UserData || !m_UserData->m_isLoginEnd) return;
    ++m_SaveRequestCount;
    m_UserData->SaveData();
}

void Main::Awake() {
    engine::Engine& eng = engine::Engine::current();
    eng.platform().setScreenNeverSleeps(true);
    eng.setTargetFrameRate(kFrameRate);
    m_LastCheckTime = eng.wallClock().localSeconds();
    if (!m_UICamera) m_UICamera = eng.scene().root().find(IDManager::kUiRootName);
    engine::CheatDetector::setCallback(&Main::OnCheatDetected);
    m_CheatCallbackInstalled = true;
    IDManager::Init();
    if (m_OptionWindow) m_OptionWindow->LoadOptionStateFile();
    if (m_IntroWindow) m_IntroWindow->LoadIntroShowStateFile();
}

void Main::Update() {
    engine::Engine& eng = engine::Engine::current();
    tickAutoSave(eng.time().deltaTime);
    tickServerClock();
    if (!dynamic_cast<const engine::ManualClock*>(&eng.clock()))
        m_SpeedHackDetector.sample(eng.clock(), eng.wallClock());
    if (eng.input().backKeyDown()) BackKeyHandler::Handle();
}

void Main::OnApplicationPause(bool paused) {
    if (!m_UserData || !m_UserData->m_isLoginEnd) return;
    if (paused) {
        m_UserData->m_LastPauseTime = CommonFuctions::GetRealTimeSec();
        RequestSave();
    } else {
        m_UserData->AddRewardPoint();
    }
}

void Main::OnDestroy() {
    // Back to logging only: nothing is left to report to once the game's scene is gone.
    if (m_CheatCallbackInstalled) engine::CheatDetector::setCallback({});
    ClearSlots();
}

// The timer cycles from start-up on; the save itself waits for the login (RequestSave).
void Main::tickAutoSave(float deltaTime) {
    m_fAutoSaveTime -= deltaTime;
    if (m_fAutoSaveTime >= 0) return;
    m_fAutoSaveTime = kAutoSaveInterval;
    RequestSave();
}

void Main::tickServerClock() {
    double now = engine::Engine::current().wallClock().localSeconds();
    m_ServerTime += now - m_LastCheckTime;
    m_LastCheckTime = now;
}
