/*
 * Start first hides the parts and then queues all the tweens at once; their delays alone give the
 * order. Each part is optional and is skipped when absent.
 */
#include "game/ui/PopupControl.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/ui/UiTweens.h"

using game::ui::isLive;
using game::ui::uniformScale;

namespace {
constexpr float kDimSeconds = 0.5f;
constexpr float kPopupDelay = 0.25f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kCloseExtraDelay = 1.f;
}  // namespace

void PopupControl::Start() {
    // Has to come before animateIn: the scale tweens name only their target of 1 and grow from the
    // scale set here.
    hideAll();
    animateIn();
}

void PopupControl::hideAll() {
    if (dim) dim->setAlpha(0);
    if (isLive(popupPanel)) popupPanel->setLocalScale(uniformScale(0));
    if (isLive(buttonClose)) buttonClose->setLocalScale(uniformScale(0));
}

void PopupControl::animateIn() {
    auto& tweens = engine::Engine::current().tweens();
    if (dim) tweens.alpha(dim->gameObject(), 0, 1, kDimSeconds).ease(engine::Ease::OutCubic);
    if (isLive(popupPanel))
        tweens.scale(*popupPanel, uniformScale(1), kGrowSeconds)
            .delay(kPopupDelay)
            .ease(engine::Ease::OutCubic);
    // With _isCloseOn false no tween is made, so the button stays at the scale 0 that hideAll gave
    // it.
    if (_isCloseOn && isLive(buttonClose))
        tweens.scale(*buttonClose, uniformScale(1), kGrowSeconds)
            .delay(kPopupDelay + kCloseExtraDelay)
            .ease(engine::Ease::OutCubic);
}
