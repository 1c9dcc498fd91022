#pragma once
// ServerFixture with the shipped shop table, the shipped word filter and a sandbox store whose
// public key the server trusts; purchases are signed by that store.
#include <string>

#include "ServerFixture.h"
#include "engine/store/SandboxStore.h"
#include "server/core/BadWordList.h"
#include "server/core/ShopCatalog.h"

namespace servertest {

class ShopFixture : public ServerFixture {
  protected:
    static const engine::SandboxStoreKeys& storeKeys() {
        static const engine::SandboxStoreKeys keys = engine::SandboxStoreKeys::generate();
        return keys;
    }

    ShopFixture() {
        std::string error;
        std::optional<ShopCatalog> shop = ShopCatalog::load(PB_TEST_DATA_DIR, error);
        std::optional<BadWordList> words = BadWordList::load(PB_TEST_DATA_DIR, error);
        if (!shop || !words) throw std::runtime_error(error);
        ServiceContext& context = service->context();
        context.shop = *shop;
        context.tables.shopSlots = shop->rows().size();
        context.badWords = *words;
        context.settings.storePublicKeyPem = storeKeys().publicPem;
    }

    // A purchase as the store reports it, in the purchased state.
    static engine::SandboxPurchase purchase(const std::string& orderId, const std::string& productId) {
        return engine::SandboxPurchase{orderId,
                                       "com.example.pocketblade",
                                       productId,
                                       1700000000123,
                                       0,
                                       "payload that gets stored and returned",
                                       "token-" + orderId,
                                       ""};
    }

    // The "buymoneyitem" keys of a signed purchase, as the game sends them.
    static Request::Members purchaseKeys(const engine::SandboxPurchase& p,
                                         const engine::SignedPurchase& signedP,
                                         const std::string& shopIndex) {
        Request::Members keys = {{"orderId", p.orderId},
                                 {"productId", p.productId},
                                 {"purchaseToken", p.purchaseToken},
                                 {"signature", signedP.signature},
                                 {"originalJson", signedP.originalJson},
                                 {"purchaseTime", std::to_string(p.purchaseTime)}};
        if (!shopIndex.empty()) keys.emplace_back("SHTIndex", shopIndex);
        return keys;
    }

    ParsedReply buy(const Session& session, const engine::SandboxPurchase& p,
                    const std::string& shopIndex = "") {
        engine::SandboxStoreSigner signer(storeKeys().privatePem);
        return command(session, "buymoneyitem", purchaseKeys(p, signer.sign(p), shopIndex));
    }

    // The shop purchase counts the account's next login sends.
    std::string shopCounts(const std::string& userId) {
        return onAccount(userId, [](StorageTransaction&, const Account& a) { return a.shopBuyState; });
    }
};

}  // namespace servertest
