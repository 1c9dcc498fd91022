#pragma once
// Shows the menu bar for window previews (screenshots, the screen test).
namespace engine {
class GameObject;
}

class MainMenuPreview {
  public:
    // The bar with the character and pet marks up, held for one mark period.
    static void Show(engine::GameObject& windowRoot);
};
