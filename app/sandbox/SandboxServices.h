#pragma once
// The desktop's stand-ins for the phone's store and ad networks, installed into the shop and the ad
// components: the sandbox store (purchases kept in <data folder>/store/purchases.json, signed with
// the store key of the server setting; without a key the store reports billing not supported) with
// its checkout sheet, and the sandbox ads with their full-screen player.
#include <optional>
#include <string>

#include "engine/store/BillingService.h"

namespace engine {
class GameObject;
}

struct SandboxSetting {
    std::string storePrivatePem;  // the key the game server checks purchases with; empty: no billing
    float adSeconds = 5.f;        // length of every advertisement
    bool checkoutSheet = true;    // false: every purchase is approved at once (unattended runs)
};

class SandboxServices {
  public:
    static std::string PurchasesFile(const std::string& dataFolder) {
        return dataFolder + "/store/purchases.json";
    }

    // Builds ShopManager, AdmobRewardAds and VideoAdsRewardAds under managers and gives them the sandbox
    // services; the sheet and the player are the registered windows "SandboxCheckoutSheet" and
    // "SandboxAdPanel" under uiRoot (built before).
    static void Install(engine::GameObject& managers, engine::GameObject& uiRoot,
                        const std::string& dataFolder, const SandboxSetting& setting);

    // The store's catalogue: the shop row selling the product, its name and price in the player's
    // language; nullopt for an id no row sells.
    static std::optional<engine::StoreProduct> Product(const std::string& productId);
};
