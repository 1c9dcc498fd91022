#pragma once
// The chrome the stage, boss and story lists share: a panel sliding in from below (PanelShowManager)
// holding a card between the currency strip and the menu bar, with a title plate, a close button,
// a row of tab buttons, and a clipped scroll view whose grid holds the rows, with its scroll bar.
#include <functional>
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

class StageListFrame {
  public:
    static constexpr int kPanelDepth = 450;
    static constexpr float kRowWidth = 580;

    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    engine::GameObject* m_Card = nullptr;
    engine::Label* m_TitleLabel = nullptr;
    std::vector<engine::GameObject*> m_Tabs;
    engine::ScrollView* m_ScrollView = nullptr;
    engine::ScrollBar* m_ScrollBar = nullptr;
    engine::Grid* m_Grid = nullptr;

    struct Tab {
        int captionId;
        std::function<void()> onClick;
    };
    // The frame of a list window; the scroll view spans viewTop..viewBottom of the card (other lists
    // put their own rows of controls above or below it).
    struct Options {
        int titleId = 0;
        std::vector<Tab> tabs{};
        float rowHeight = 100;
        std::function<void()> onClose{};
        float viewTop = 330;
        float viewBottom = -462;
    };

    // Builds the frame under the window's root object; the panel starts hidden. Rows added to m_Grid's
    // object are placed one below the other, rowHeight apart.
    static StageListFrame Build(engine::GameObject& windowRoot, int titleId, const std::vector<Tab>& tabs,
                                float rowHeight, std::function<void()> onClose);
    static StageListFrame Build(engine::GameObject& windowRoot, Options options);

    // Marks the tab of that index as chosen (gold) and the others as not (violet).
    void SelectTab(int index) const;

    // Shows text on one line at fullSize, smaller (down to 60 %) when it would be wider than maxWidth.
    static void SetFittedText(engine::Label& label, const std::string& text, float fullSize, float maxWidth);
};
