#pragma once
// What the autoplay's growth steps share: whether a window's panel has come to rest (a tap during its
// slide would miss), the menu bar's buttons and a card's close button.
namespace engine {
class GameObject;
}

class AutoGrowthScreens {
  public:
    // Visible and no longer moving or scaling.
    static bool Settled(const engine::GameObject* panel);
    // A menu bar button by name ("MyCharBtn", "PetBtn", "MenuBtn").
    static engine::GameObject* MenuButton(const char* name);
    // Whether an object lies inside the visible rectangle of the scroll view object `view` (its panel's
    // clip), with the view unscrolled: only then does a tap at its place reach it.
    static bool InView(const engine::GameObject* object, const engine::GameObject* view);
    // The close button of a growth window's card.
    static engine::GameObject* CloseButton(engine::GameObject* panel);
};
