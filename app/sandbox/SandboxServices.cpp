/*
 * Connects the sandbox's billing and advertisement services to the game's managers. Install looks
 * up the two panels by object name under the interface root, so they have to be built before it
 * runs; a panel that is not found is passed on as null. Both advertisement services share one
 * player, which plays one request at a time.
 */
#include "app/sandbox/SandboxServices.h"

#include <memory>

#include "app/sandbox/SandboxAdPanel.h"
#include "app/sandbox/SandboxCheckoutSheet.h"
#include "engine/ads/SandboxVideoAds.h"
#include "engine/core/GameObject.h"
#include "engine/store/SandboxBillingService.h"
#include "game/core/Main.h"
#include "game/economy/AdmobRewardAds.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopManager.h"
#include "game/economy/VideoAdsRewardAds.h"
#include "game/tables/GameTableManager.h"

namespace {

template <class Part>
Part* Find(engine::GameObject& uiRoot, const char* name) {
    engine::GameObject* object = uiRoot.find(name);
    return object ? object->getComponent<Part>() : nullptr;
}

}  // namespace

std::optional<engine::StoreProduct> SandboxServices::Product(const std::string& productId) {
    if (!Main::m_GameTableManager || productId.empty()) return std::nullopt;
    // Empty rows are skipped and the first row with a matching code wins; its name and price are
    // given in the game's language.
    for (const auto& row : Main::m_GameTableManager->m_SHT)
        if (row && row->googlecode == productId)
            return engine::StoreProduct{productId, ShopCaptions::InLanguage(row->itemname),
                                        ShopCaptions::InLanguage(row->NeedPriceText)};
    return std::nullopt;
}

void SandboxServices::Install(engine::GameObject& managers, engine::GameObject& uiRoot,
                              const std::string& dataFolder, const SandboxSetting& setting) {
    // With the setting off, the billing service gets a null sheet even if one has been built.
    SandboxCheckoutSheet* sheet =
        setting.checkoutSheet ? Find<SandboxCheckoutSheet>(uiRoot, "SandboxCheckoutSheet") : nullptr;
    engine::SandboxBillingConfig store;
    store.privatePem = setting.storePrivatePem;
    store.purchasesFile = PurchasesFile(dataFolder);
    // The service receives the lookup function, not a list, so products can be read from the table
    // when they are asked for.
    store.product = &SandboxServices::Product;
    ShopManager::Build(managers).SetBillingService(
        std::make_unique<engine::SandboxBillingService>(store, sheet));

    SandboxAdPanel* player = Find<SandboxAdPanel>(uiRoot, "SandboxAdPanel");
    const engine::SandboxAdsConfig ads{.playSeconds = setting.adSeconds};
    AdmobRewardAds::Build(managers).SetService(std::make_unique<engine::SandboxRewardedVideo>(ads, player));
    VideoAdsRewardAds::Build(managers).SetService(
        std::make_unique<engine::SandboxVideoPlacements>(ads, player));
}
