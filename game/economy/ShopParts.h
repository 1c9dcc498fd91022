#pragma once
// Building blocks of the shop screens: a pop-up card over a dimmed backdrop (scale animation, title
// plate, close button), the three shop tabs, a scrolling list area and buttons and labels that show a
// fixed caption of ShopCaptions.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/core/WindowParts.h"

namespace engine {
class GameObject;
class Grid;
class Label;
class ScrollBar;
class ScrollView;
class Slider;
class Toggle;
}  // namespace engine
class PanelShowManager_Scale;

class ShopParts {
  public:
    // The shop tabs sit above the lobby's lists; the screens opened from them above the tabs.
    static constexpr int kShopDepth = 320;
    static constexpr int kDrawDepth = 340;
    static constexpr int kResultDepth = 360;
    // The card's area between the counter strip (y 522) and the menu bar (y -460).
    static constexpr float kCardY = 31;

    struct PopupOptions {
        engine::Vec2 size{600, 960};
        float y = kCardY;
        int panelDepth = kShopDepth;
        int titleId = 0;                  // caption of the title plate; 0 for none
        std::function<void()> onClose{};  // no close button when empty
        float backdropOpacity = 0.55f;
        bool solid = false;  // an opaque card, for a pop-up over another shop card
    };
    struct Popup {
        engine::GameObject* panel = nullptr;  // the window's main panel (hidden)
        PanelShowManager_Scale* show = nullptr;
        engine::GameObject* card = nullptr;
        engine::Label* title = nullptr;
    };
    // "Panel" under root with a backdrop and the scale animation, holding "Card": frame, title
    // plate and close button. Card-space y of the plate: size.y / 2 - 44.
    static Popup AddPopup(engine::GameObject& root, PopupOptions options);

    enum class Tab { Lottery, Jewels, Packs };
    struct TabOptions {
        Tab active = Tab::Lottery;
        int lotteryId = 0, jewelsId = 0, packsId = 0;  // the three captions of this screen's tabs
        std::function<void()> onLottery{}, onJewels{}, onPacks{};
        float y = 0;
        int depth = 4;
    };
    // The three tab buttons across the card; the active one in gold.
    static void AddTabs(engine::GameObject& card, TabOptions options);

    struct ListOptions {
        engine::Rect window{};  // the visible part, in the card's space
        float cellWidth = 560;
        float cellHeight = 150;
        int perLine = 1;
        int panelDepth = kShopDepth + 2;
    };
    struct List {
        engine::Grid* grid = nullptr;
        engine::ScrollView* view = nullptr;
        engine::ScrollBar* bar = nullptr;
    };
    // A clipped scroll view with a grid and a scroll bar on its right.
    static List AddList(engine::GameObject& card, ListOptions options);

    // A button (WindowParts::AddButton) with the fixed caption captionId and a click handler.
    static engine::GameObject& AddCaptionButton(engine::GameObject& parent,
                                                WindowParts::ButtonOptions options, int captionId,
                                                std::function<void()> onClick);
    // A label showing the fixed caption captionId.
    static engine::Label& AddCaption(engine::GameObject& parent, WindowParts::LabelOptions options,
                                     int captionId);
    // A label with the screens' value look: bold, light, with a shadow.
    static engine::Label& AddValue(engine::GameObject& parent, WindowParts::LabelOptions options);
    // A gauge at value 0: frame, dark back and a fill growing from the left, `size` the fill's size.
    static engine::Slider& AddGauge(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                    engine::Vec3 position, int depth);
    // A switch drawn as a check box with its caption on the right.
    static engine::Toggle& AddSwitch(engine::GameObject& parent, const std::string& name,
                                     engine::Vec3 position, int captionId, int depth);
    // A sprite that takes taps and calls onClick (icons used as buttons).
    static engine::GameObject& AddIconButton(engine::GameObject& parent, WindowParts::SpriteOptions options,
                                             std::function<void()> onClick);
};
