#pragma once
// The result of a credited event package: the pet's card, the points and the jewels it gave. Half a
// second after it pops up its effect shows and "SFX_PickItem_02" plays. Its draw button starts one
// card-lottery draw.
#include "engine/tween/TweenManager.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/PetCardIcon.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PanelShowManager_Scale;
class ShopTable;

class EventShopResultWindow : public RegisteredComponent {
  public:
    static constexpr float kEffectDelay = 0.5f;
    static constexpr const char* kSound = "SFX_PickItem_02";

    bool m_isVisible = false;
    ShopTable* m_pSHT = nullptr;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    engine::GameObject* m_Effect = nullptr;
    PetCardIcon m_PetRow;
    engine::Label* m_PointLabel = nullptr;
    engine::Label* m_JewelLabel = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    void OpenWindow(ShopTable* _pSHT);
    // Only when visible: shrinks away.
    void CloseWindow();
    // One card-lottery draw.
    void ClickGotcha();

  protected:
    void OnDestroy() override;

  private:
    void ShowEffect();
    engine::TweenId m_EffectCall = 0;
};
