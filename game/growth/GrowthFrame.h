#pragma once
// The chrome the weapon, item and exchange screens share: a panel (optionally over a dimmed backdrop
// that swallows taps) holding a card with a title plate, a close button, a row of tab buttons and a
// clipped, scrolling grid of cells with its scroll bar. Everything but the card is optional.
//
//     GrowthFrame frame = GrowthFrame::Build(root, {.panelDepth = 480, .show = GrowthFrame::Show::Pop,
//                                                   .titleId = WeaponCaptions::kItemBagTitle, ...});
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Grid;
class Label;
class ScrollBar;
class ScrollView;
}  // namespace engine
class PanelShowManager;
class PanelShowManager_Scale;

class GrowthFrame {
  public:
    // How the panel appears: sliding up from below, popping from 1.5 times its size, or at once.
    enum class Show { Slide, Pop, Plain };

    struct Tab {
        int captionId;
        std::function<void()> onClick;
    };
    // A scrolling grid inside the card: `area` is the visible window in the card's space.
    struct List {
        engine::Rect area;
        engine::Vec2 cell;
        int columns = 1;
    };
    struct Options {
        int panelDepth = 480;
        Show show = Show::Plain;
        float backdropOpacity = 0;  // 0: no backdrop (taps outside the card reach what is below)
        engine::Vec2 cardSize{624, 966};
        float cardY = 31;  // between the counter strip and the menu bar
        int titleId = 0;   // 0: no title plate
        float titleWidth = 330;
        std::vector<Tab> tabs{};
        float tabY = 372;  // in the card's space
        std::optional<List> list{};
        std::function<void()> onClose{};  // empty: no close button
    };

    engine::GameObject* m_MainPanel = nullptr;
    engine::GameObject* m_Card = nullptr;
    engine::Label* m_TitleLabel = nullptr;
    std::vector<engine::GameObject*> m_Tabs;
    engine::ScrollView* m_ScrollView = nullptr;
    engine::ScrollBar* m_ScrollBar = nullptr;
    engine::Grid* m_Grid = nullptr;
    PanelShowManager* m_SlideShow = nullptr;
    PanelShowManager_Scale* m_PopShow = nullptr;

    // Builds the frame under the window's root object; the panel starts hidden.
    static GrowthFrame Build(engine::GameObject& windowRoot, const Options& options);

    // Shows or hides the panel with its animation (at once for Show::Plain).
    void Open() const;
    void Close() const;
    // Marks the tab of that index as chosen (gold) and the others as not (violet).
    void SelectTab(int index) const;

    // The card's top edge in the card's space, for the content builders.
    float Top() const { return m_CardSize.y / 2; }

  private:
    engine::Vec2 m_CardSize{};
};
