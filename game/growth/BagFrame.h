#pragma once
// The frame of the bag's three lists (weapons, materials, destroy): a pop-up card with the title,
// the tabs materials / weapons / dismantle, and a grid of cells five to a line.
#include <array>
#include <functional>

#include "game/growth/GrowthFrame.h"

namespace engine {
class GameObject;
}

class BagFrame {
  public:
    static constexpr int kMaterialTab = 0;
    static constexpr int kWeaponTab = 1;
    static constexpr int kDestroyTab = 2;

    struct Options {
        int panelDepth = 480;
        int titleId = 0;
        std::array<int, 3> tabIds{};  // captions of the materials, weapons and dismantle tabs
        std::array<std::function<void()>, 3> onTab{};
        engine::Vec2 cell{};
        float listTop = 330;  // in the card's space; lower it to make room for a hint line
        std::function<void()> onClose{};
    };
    static GrowthFrame Build(engine::GameObject& windowRoot, const Options& options, int selectedTab);
};
