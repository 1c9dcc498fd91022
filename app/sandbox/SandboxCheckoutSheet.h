#pragma once
// The sandbox store's checkout, drawn over the game the way a phone's store slides its sheet up from
// the bottom: the product's name and price, the test payment method (approves, declines, or a store
// that cannot be reached; tap to change), a buy and a cancel button. Buying shows "processing" for a
// moment, then the outcome, and then hands it to the store. The back key cancels while the sheet
// waits for the player; it is the store's, so the game never sees it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/store/SandboxBillingService.h"
#include "game/core/WindowParts.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class SandboxCheckoutSheet : public engine::Component, public engine::SandboxCheckout {
  public:
    static constexpr float kProcessingSeconds = 1.2f;
    static constexpr float kOutcomeSeconds = 1.f;
    static constexpr float kSlideSeconds = 0.25f;

    enum class Method { Approves, Declines, Unreachable };
    enum class Stage { Hidden, Choosing, Processing, Showing };

    // Builds the sheet under the interface root (hidden) and returns its root object, which carries
    // this component.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    void Present(const Sheet& sheet, std::function<void(Outcome)> done) override;

    void ClickBuy();
    void ClickCancel();
    // The next test payment method.
    void ClickMethod();

    Stage stage() const { return m_Stage; }
    Method method() const { return m_Method; }
    const Sheet& sheet() const { return m_Sheet; }

  protected:
    void Update() override;

  private:
    friend struct SandboxCheckoutSheetParts;
    void ShowStage(Stage stage);
    void ShowOutcome(Outcome outcome);
    void Finish(Outcome outcome);
    void RefreshMethod();
    // A label of the sheet's own text, shown again in the player's language at every Present.
    void Fix(engine::Label& label, const Caption& caption);

    Stage m_Stage = Stage::Hidden;
    Method m_Method = Method::Approves;
    Sheet m_Sheet;
    std::function<void(Outcome)> m_Done;
    float m_StageTime = 0;
    Outcome m_Outcome = Outcome::Cancelled;

    engine::GameObject* m_Panel = nullptr;
    engine::GameObject* m_Body = nullptr;
    engine::GameObject* m_Choosing = nullptr;
    engine::GameObject* m_Processing = nullptr;
    engine::GameObject* m_Spinner = nullptr;
    engine::GameObject* m_OutcomeRoot = nullptr;
    engine::Label* m_Title = nullptr;
    engine::Label* m_Price = nullptr;
    engine::Label* m_MethodLabel = nullptr;
    engine::Label* m_OutcomeLabel = nullptr;
    engine::Sprite* m_OutcomeIcon = nullptr;
    std::vector<std::pair<engine::Label*, const Caption*>> m_Fixed;
};
