#pragma once
// A pointer target. The hit area is the widget on the same object (or an explicit size when the
// object has none). Press, release and click are reported to any number of listeners; a click is a
// release over the button that was pressed, unless the pointer was dragged (a scroll gesture).
// A disabled button takes no pointer and shows its target tinted with the disabled colour.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Widget;

class Button : public Component {
  public:
    using Callback = std::function<void()>;
    void addOnClick(Callback cb) { onClick_.push_back(std::move(cb)); }
    void addOnPress(Callback cb) { onPress_.push_back(std::move(cb)); }
    void addOnRelease(Callback cb) { onRelease_.push_back(std::move(cb)); }
    void clearListeners();
    // Whether anything listens: a button without listeners only blocks the pointer.
    bool hasListeners() const { return !onClick_.empty() || !onPress_.empty() || !onRelease_.empty(); }

    bool isEnabled() const { return enabled_; }
    void setIsEnabled(bool enabled);
    bool isPressed() const { return pressed_; }

    // Tint of the target widget by state (the target is the widget on this object unless set); it
    // multiplies the colour the target had when the button started.
    void setTarget(Widget* target) {
        target_ = target;
        baseColor_.reset();
    }
    Color normalColor = Color::white();
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor = Color::grey();
    // Hit size when the object has no widget.
    Vec2 hitSize{0, 0};

    // Called by the UI root.
    virtual void pointerDown();
    virtual void pointerUp(bool over);
    virtual void pointerExit();
    void cancelPress() { pressed_ = false; }
    Widget* hitWidget() const;
    bool hitTest(Vec2 canvasPoint) const;

  protected:
    void Start() override;
    void OnDisable() override { pointerExit(); }

  private:
    void applyTint();
    std::vector<Callback> onClick_, onPress_, onRelease_;
    Widget* target_ = nullptr;
    std::optional<Color> baseColor_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
