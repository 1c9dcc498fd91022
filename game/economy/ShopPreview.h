#pragma once
// Opens the shop screens with content for a screenshot and the screen test (the window registry's
// preview hooks). Where the scene has no tables yet (the screen test builds one window alone) the
// preview adds the table manager and the numbered texts, so the rows and their texts are there.
namespace engine {
class GameObject;
}

class ShopPreview {
  public:
    static void ShowGotchaShop(engine::GameObject& windowRoot);
    static void ShowGotchaWindow(engine::GameObject& windowRoot);
    // A card of the highest grade.
    static void ShowGotchaResult(engine::GameObject& windowRoot);
    static void ShowRubyShop(engine::GameObject& windowRoot);
    static void ShowEventShop(engine::GameObject& windowRoot);
    static void ShowEventItem(engine::GameObject& windowRoot);
    static void ShowEventShopResult(engine::GameObject& windowRoot);
    static void ShowRewardPoint(engine::GameObject& windowRoot);
};
