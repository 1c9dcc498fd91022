#pragma once
// Opens the weapon and item screens filled, for window previews (screenshots, the screen test). A
// preview may run without the scene's managers: the tables, the numbered texts and the weapon stats
// are then made for it, and a profile without weapons is first given a dozen weapons, a full first
// deck and a half-filled third one, materials, cards and points.
namespace engine {
class GameObject;
}

class WeaponPreview {
  public:
    static void ShowDeck(engine::GameObject& windowRoot);
    // The third deck, half empty, with the fill list open for its third slot.
    static void ShowFillList(engine::GameObject& windowRoot);
    static void ShowWeaponBag(engine::GameObject& windowRoot);
    static void ShowItemBag(engine::GameObject& windowRoot);
    static void ShowItemInfo(engine::GameObject& windowRoot);
    static void ShowDestroyList(engine::GameObject& windowRoot);
    static void ShowDestroyConfirm(engine::GameObject& windowRoot);
    static void ShowExchange(engine::GameObject& windowRoot);
    // The enchant button held: points flow in and level-up texts float up.
    static void ShowEnchant(engine::GameObject& windowRoot);
    static void ShowUpgrade(engine::GameObject& windowRoot);
    static void ShowUpgradeResult(engine::GameObject& windowRoot);
};
