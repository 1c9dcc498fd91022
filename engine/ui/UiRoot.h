#pragma once
// The component on the interface root object (by convention "UI Root (2D)"). It installs the UI's
// input and draw hooks into the engine: pointer events go to the topmost pointer target of its
// subtree (see PointerRouter), and its widgets are appended to the frame's draw list sorted by
// panel depth, widget depth and tree order. Several roots may exist: they draw in ascending
// `order` (ties in creation order) and the highest order gets the first chance at a pointer.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UiTreeWalker.h"

namespace engine {

class Engine;

class UiRoot : public Component {
  public:
    ~UiRoot() override;

    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }
    // The language's font face, given to every label below that was not given one explicitly.
    void setFace(FontFace face) { face_ = face; }
    std::optional<FontFace> face() const { return face_; }

    // Appends this root's visible widgets to `list` (the draw hook does this every frame).
    void buildDrawList(DrawList& list, TextMeasurer& measurer);
    // Collects this root's pointer targets, sorted so the last is on top.
    std::vector<UiTarget>& collectTargets();
    // The widgets of the last build, in draw order.
    const std::vector<UiDrawItem>& drawnItems() { return walker_.drawItems(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void uninstall();

    Engine* engine_ = nullptr;
    int inputHook_ = 0;
    int drawHook_ = 0;
    int order_ = 0;
    std::optional<FontFace> face_;
    UiTreeWalker walker_;
};

}  // namespace engine
