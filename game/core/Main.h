#pragma once
// The game's start-up component and its registry. Every manager and window of the scene is one
// long-lived component, and every cross-component access goes through a static slot of Main.
//
// Filling the slots: whoever creates a component for the scene (the window builders and the scene
// builder, standing in for references set in an editor) stores it in its slot right away, e.g.
//     auto& window = root.addComponent<OptionWindow>();
//     Main::m_OptionWindow = &window;
// Slots are filled before Main's Awake and never changed afterwards; a slot whose component does not
// exist (yet) stays null, and every reader checks for null. Main::ClearSlots empties all of them; Main
// calls it when it is destroyed so no slot outlives its scene, and tests call it between runs. The
// core's own components (options, room states, sound, files) also empty their slot when destroyed.
//
// Each frame Main counts down the automatic save, advances the server clock by the wall clock and
// handles the back key (see BackKeyHandler). Pausing after login stamps the profile's pause time and
// saves; resuming credits the reward points of the time away. Before login both do nothing.
#include "engine/core/Component.h"
#include "engine/guard/CheatDetector.h"
#include "engine/guard/SpeedHackDetector.h"

namespace engine {
class GameObject;
}

class AdmobRewardAds;
class AngelCharManager;
class AngelStat;
class BPBar;
class BossStageInfoWindow;
class BossStageListWindow;
class BossStageRewardWindow;
class ChangeCardWindow;
class ChangeWeaponWindow;
class CharTalkWindow;
class CreateNickNameWindow;
class DamageTextManager;
class DestoryWeaponResultWindow;
class DestroyInvenWindow;
class DropItemManager;
class EnchantUpValueTextManager;
class EnemyStat;
class EventItemWindow;
class EventShopResultWindow;
class EventShopWindow;
class EventWindow;
class FaceBookEventWindow;
class FileIO;
class FriendCodeWindow;
class GameOverWindow;
class GameTableManager;
class GotchaResultWindow;
class GotchaShopWindow;
class GotchaWindow;
class InfinityDungeonRankingWindow;
class IntroWindow;
class ItemInfoWindow;
class ItemInvenWindow;
class JewelWindow;
class LanguageSelectWindow;
class LoadingWindow;
class LobbyCharListWindow;
class LobbyManager;
class LobbyWindow;
class LoginWindow;
class MailBoxWindow;
class MainMenuWindow;
class MessageBoxManager;
class MonsterCharManager;
class MonsterHPBar;
class MyCharInfoWindow;
class MyCharManager;
class MyHPBar;
class MyStageSkillManager;
class MyStat;
class NormalStageClearWindow;
class NormalStageListWindow;
class OptionWindow;
class PHPServerLayer;
class PetCharManager;
class PetInfoWindow;
class PetListWindow;
class PetPassiveFirstShowWindow;
class PetStat;
class PointWindow;
class QuestWindow;
class RewardPointWindow;
class RewardTextManager;
class RubyShopWindow;
class SFXManager;
class SendMessageWindow;
class ShopManager;
class SkillInfoWindow;
class SpecialBossGameOverWindow;
class StageManager;
class StageWindow;
class StoryListWindow;
class TalkWindowManager;
class TutorialManager;
class UserData;
class VideoAdsRewardAds;
class WeaponEnchantWindow;
class WeaponInvenWindow;
class WeaponSettingInvenWindow;
class WeaponSettingWindow;
class WeaponStat;
class WeaponUpgradeResultWindow;
class WeaponUpgradeWindow;

class Main : public engine::Component {
  public:
    static constexpr float kAutoSaveInterval = 300.f;
    static constexpr float kFrameRate = 30.f;

    // Component slots, one per process.
    static GameTableManager* m_GameTableManager;
    static LobbyManager* m_LobbyManager;
    static UserData* m_UserData;
    static LoginWindow* m_LoginWindow;
    static LobbyWindow* m_LobbyWindow;
    static MessageBoxManager* m_MessageBoxManager;
    static FileIO* m_FileIO;
    static PHPServerLayer* m_PHPServerLayer;
    static RubyShopWindow* m_RubyShopWindow;
    static AdmobRewardAds* m_AdmobRewardAds;
    static VideoAdsRewardAds* m_VideoAdsRewardAds;
    static OptionWindow* m_OptionWindow;
    static SFXManager* m_SFXManager;
    static StageWindow* m_StageWindow;
    static GameOverWindow* m_GameOverWindow;
    static DropItemManager* m_DropItemManager;
    static RewardTextManager* m_RewardTextManager;
    static MainMenuWindow* m_MainMenuWindow;
    static DamageTextManager* m_EnemyDamageTextManager;
    static DamageTextManager* m_MyDamageTextManager;
    static StageManager* m_StageManager;
    static ItemInfoWindow* m_ItemInfoWindow;
    static SkillInfoWindow* m_SkillInfoWindow;
    static RewardPointWindow* m_RewardPointWindow;
    static WeaponSettingWindow* m_WeaponSettingWindow;
    static WeaponEnchantWindow* m_WeaponEnchantWindow;
    static WeaponUpgradeWindow* m_WeaponUpgradeWindow;
    static MyCharInfoWindow* m_MyCharInfoWindow;
    static PetListWindow* m_PetListWindow;
    static PetInfoWindow* m_PetInfoWindow;
    static ItemInvenWindow* m_ItemInvenWindow;
    static NormalStageListWindow* m_NormalStageListWindow;
    static BossStageListWindow* m_BossStageListWindow;
    static BossStageInfoWindow* m_BossStageInfoWindow;
    static MyStageSkillManager* m_MyStageSkillManager;
    static MyHPBar* m_MyHPBar;
    static MonsterHPBar* m_MonsterHPBar;
    static MyCharManager* m_MyCharManager;
    static MonsterCharManager* m_MonsterCharManager;
    static PetCharManager* m_PetCharManager;
    static MyStat* m_MyStat;
    static EnemyStat* m_EnemyStat;
    static PetStat* m_PetStat;
    static AngelStat* m_AngelStat;
    static AngelCharManager* m_AngelCharManager;
    static PetPassiveFirstShowWindow* m_PetPassiveFirstShowWindow;
    static WeaponStat* m_WeaponStat;
    static WeaponInvenWindow* m_WeaponInvenWindow;
    static PointWindow* m_PointWindow;
    static JewelWindow* m_JewelWindow;
    static GotchaWindow* m_GotchaWindow;
    static EventItemWindow* m_EventItemWindow;
    static GotchaShopWindow* m_GotchaShopWindow;
    static EventShopWindow* m_EventShopWindow;
    static ShopManager* m_ShopManager;
    static WeaponUpgradeResultWindow* m_WeaponUpgradeResultWindow;
    static EnchantUpValueTextManager* m_EnchantUpValueTextManager;
    static WeaponSettingInvenWindow* m_WeaponSettingInvenWindow;
    static GotchaResultWindow* m_GotchaResultWindow;
    static EventShopResultWindow* m_EventShopResultWindow;
    static LoadingWindow* m_LoadingWindow;
    static InfinityDungeonRankingWindow* m_InfinityDungeonRankingWindow;
    static BPBar* m_BPBar;
    static SpecialBossGameOverWindow* m_SpecialBossGameOverWindow;
    static LanguageSelectWindow* m_LanguageSelectWindow;
    static SendMessageWindow* m_SendMessageWindow;
    static CreateNickNameWindow* m_CreateNickNameWindow;
    static ChangeCardWindow* m_ChangeCardWindow;
    static ChangeWeaponWindow* m_ChangeWeaponWindow;
    static IntroWindow* m_IntroWindow;
    static MailBoxWindow* m_MailBoxWindow;
    static TalkWindowManager* m_TalkWindowManager;
    static EventWindow* m_EventWindow;
    static QuestWindow* m_QuestWindow;
    static DestroyInvenWindow* m_DestroyInvenWindow;
    static DestoryWeaponResultWindow* m_DestoryWeaponResultWindow;
    static StoryListWindow* m_StoryListWindow;
    static LobbyCharListWindow* m_LobbyCharListWindow;
    static TutorialManager* m_TutorialManager;
    static FriendCodeWindow* m_FriendCodeWindow;
    static FaceBookEventWindow* m_FaceBookEventWindow;
    static CharTalkWindow* m_CharTalkWindow;
    static BossStageRewardWindow* m_BossStageRewardWindow;
    static NormalStageClearWindow* m_NormalStageClearWindow;

    // The server's clock: seconds since 1970-01-01 00:00 UTC, with fraction. Set by the login reply,
    // advanced every frame by the wall clock; meaningless before login.
    static double m_ServerTime;
    // The device's local wall-clock reading (engine WallClock::localSeconds) at the previous frame.
    static double m_LastCheckTime;
    // Set by the login reply when the installed app is too old; while set the back key does nothing.
    static bool m_MustUpdate;
    // The object that holds the interface (the "UI Root (2D)" object); our stand-in for the UI camera.
    static engine::GameObject* m_UICamera;

    // Time left until the next automatic save.
    float m_fAutoSaveTime = kAutoSaveInterval;
    // Saves Main has asked the profile for (automatic and on pause), for the debug overlay and tests.
    int m_SaveRequestCount = 0;

    // Empties every slot and resets the server clock, the last check time and m_MustUpdate.
    static void ClearSlots();

    // The reaction to a detected cheat: speed hacks and tampered guarded numbers are reported to the
    // server (when the server layer exists) and quit the app. Installed as the CheatDetector callback.
    static void OnCheatDetected(engine::CheatKind kind);

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    // Asks the profile to save, but only once the login has completed: a login that failed part-way
    // leaves a half-loaded profile that must never overwrite the stored one.
    void RequestSave();
    void tickAutoSave(float deltaTime);
    void tickServerClock();

    bool m_CheatCallbackInstalled = false;
    // Compares the frame clock with the wall clock every frame. Not fed on a manual frame clock
    // (tests, headless runs), whose time runs as fast as the frames are computed on purpose.
    engine::SpeedHackDetector m_SpeedHackDetector;
};
