/*
 * The component owns the ad service and listens to its events. Start attaches the listener,
 * initializes the service and loads a first video; ShowRewardAds shows it, and closing it loads
 * the next. A reward event does not pay out directly but schedules GetReward, which gives the
 * jewels, counts the quest and stamps the time that AdCooldown reads. m_RewardCall holds the id of
 * that pending call, 0 when there is none.
 */
#include "game/economy/AdmobRewardAds.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/profile/UserData.h"
#include "game/tables/QuestCounter.h"

AdmobRewardAds& AdmobRewardAds::Build(engine::GameObject& parent) {
    auto& ads = parent.createChild("AdmobRewardAds").addComponent<AdmobRewardAds>();
    Main::Register(Main::m_AdmobRewardAds, ads);
    return ads;
}

// Call this before Start, which is where the service gets its listener, its initialization and its
// first load. The old service loses its listener before it is destroyed.
void AdmobRewardAds::SetService(std::unique_ptr<engine::RewardedVideoService> service) {
    if (m_Service) m_Service->SetListener(nullptr);
    m_Service = std::move(service);
}

void AdmobRewardAds::Start() {
    if (!m_Service) {
        engine::Log::info("rewarded ads: no ad service");
        return;
    }
    m_Service->SetListener(this);
    m_Service->Initialize(appId);
    LoadAd();
}

void AdmobRewardAds::OnDestroy() {
    // The delayed call captures this, so it must not outlive the component. The engine may already
    // be gone at shutdown, hence the hasCurrent check.
    if (m_RewardCall != 0 && engine::Engine::hasCurrent())
        engine::Engine::current().tweens().cancel(m_RewardCall);
    if (m_Service) m_Service->SetListener(nullptr);
    m_Service.reset();
}

void AdmobRewardAds::LoadAd() {
    if (!m_Service) return;
    m_Service->Load({isTest ? testAdUnitId : adUnitId, {"EMULATOR", testDevice}});
}

bool AdmobRewardAds::isRewardAdsLoaded() const {
    return m_Service && m_Service->IsLoaded();
}

void AdmobRewardAds::ShowRewardAds() {
    if (isRewardAdsLoaded()) {
        m_Service->Show();
        return;
    }
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                               ErrorList::GetErrorText(kTextNoVideo));
    // Ask for a video now, so that a later press can find one loaded.
    LoadAd();
}

void AdmobRewardAds::GetReward() {
    // The call has fired, so its id is dropped before anything else and no later cancel uses it.
    m_RewardCall = 0;
    UserData* user = Main::m_UserData;
    if (!user) return;
    // The cool-down runs from the payout, not from the moment the video was opened.
    user->m_LastGetAdsTime = Main::m_ServerTime;
    user->AddJewel(kRewardJewels);
    QuestCounter::AddQuestCnt(QuestCounter::kRewardedAd, 1);
}

void AdmobRewardAds::OnAdRewarded(const engine::AdReward&) {
    engine::Log::info("rewarded ads: rewarded");
    auto& tweens = engine::Engine::current().tweens();
    // A second reward event within the delay replaces the pending call, so the two pay out once.
    if (m_RewardCall != 0) tweens.cancel(m_RewardCall);
    m_RewardCall = tweens.delayedCall(kRewardDelaySeconds, [this] { GetReward(); }).id();
}

void AdmobRewardAds::OnAdClosed() {
    engine::Log::info("rewarded ads: closed");
    LoadAd();
}

void AdmobRewardAds::OnAdLoaded() {
    engine::Log::info("rewarded ads: loaded");
}
void AdmobRewardAds::OnAdFailedToLoad(const std::string& error) {
    engine::Log::info("rewarded ads: failed to load: " + error);
}
void AdmobRewardAds::OnAdOpening() {
    engine::Log::info("rewarded ads: opening");
}
void AdmobRewardAds::OnAdStarted() {
    engine::Log::info("rewarded ads: started");
}
void AdmobRewardAds::OnAdLeftApplication() {
    engine::Log::info("rewarded ads: left the application");
}
