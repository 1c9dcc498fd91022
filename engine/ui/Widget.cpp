/*
 * Works out how a widget appears beneath its ancestors: alpha is multiplied up the parent chain,
 * starting with the widget's own object, and a canvas point is tested in local space, where the
 * rectangle is upright.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"

namespace engine {

namespace {
// Several panels and widgets on one object all multiply in.
float objectAlpha(const GameObject& object) {
    float alpha = 1;
    for (auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        if (auto* panel = dynamic_cast<const Panel*>(c.get()))
            alpha *= panel->alpha();
        else if (auto* widget = dynamic_cast<const Widget*>(c.get()))
            alpha *= widget->alpha();
    }
    return alpha;
}
}  // namespace

float Widget::finalAlpha() const {
    float alpha = 1;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) alpha *= objectAlpha(*o);
    return alpha;
}

bool Widget::containsCanvasPoint(Vec2 canvasPoint) const {
    Vec2 local = gameObject().localToWorld().inverse().apply(canvasPoint);
    return localRect().contains(local);
}

}  // namespace engine
