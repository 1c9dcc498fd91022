/*
 * Opens the checkout sheet or a five-second rewarded advertisement with empty callbacks, so the
 * result goes nowhere. The object passed in has to carry the component itself, as its children are
 * not searched; otherwise nothing happens.
 */
#include "app/sandbox/SandboxPreview.h"

#include "app/sandbox/SandboxAdPanel.h"
#include "app/sandbox/SandboxCheckoutSheet.h"
#include "app/sandbox/SandboxServices.h"
#include "engine/core/GameObject.h"

namespace {
constexpr const char* kPreviewProduct = "jpcd_5000";
constexpr float kPreviewAdSeconds = 5.f;
}  // namespace

void SandboxPreview::ShowCheckout(engine::GameObject& windowRoot) {
    auto* sheet = windowRoot.getComponent<SandboxCheckoutSheet>();
    if (!sheet) return;
    std::optional<engine::StoreProduct> product = SandboxServices::Product(kPreviewProduct);
    // Stands in when the game table is not loaded or has no such product.
    if (!product) product = engine::StoreProduct{kPreviewProduct, "5,000 Jewels", "$4.99"};
    sheet->Present({product->productId, product->title, product->price},
                   [](engine::SandboxCheckout::Outcome) {});
}

void SandboxPreview::ShowAdvertisement(engine::GameObject& windowRoot) {
    if (auto* panel = windowRoot.getComponent<SandboxAdPanel>())
        panel->Play({"rewardedVideo", kPreviewAdSeconds, true}, [](engine::SandboxAdPlayer::Ending) {});
}
