/*
 * Assembles effect sprites and caption-value plates from the WindowParts helpers. An effect is
 * configured once in AddEffect and left switched off; Restart then replays it as often as needed
 * by switching its object off and on. A value row hands back just its value label, since the
 * caption is bound on creation and the plate needs no later change.
 */
#include "game/growth/WeaponParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/EffectFlash.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"

engine::GameObject& WeaponParts::AddEffect(engine::GameObject& parent, const EffectOptions& options) {
    engine::Sprite& sprite = WindowParts::AddSprite(parent, {.name = options.name,
                                                             .sprite = options.sprite,
                                                             .size = options.size,
                                                             .position = options.position,
                                                             .depth = options.depth});
    // The options are copied into the flash before the object is switched off, so the first
    // activation by a caller already plays with them.
    auto& flash = sprite.gameObject().addComponent<EffectFlash>();
    flash.m_Style = options.pulse ? EffectFlash::Style::Pulse : EffectFlash::Style::Burst;
    flash.m_Duration = options.seconds;
    flash.m_StartScale = options.startScale;
    flash.m_EndScale = options.endScale;
    sprite.gameObject().setActive(false);
    return sprite.gameObject();
}

void WeaponParts::Restart(engine::GameObject* effect) {
    if (!effect) return;
    // Switching on an object that is already on changes nothing, so it goes off first; a running
    // effect then starts over.
    effect->setActive(false);
    effect->setActive(true);
}

engine::Label& WeaponParts::AddValueRow(engine::GameObject& parent, const ValueOptions& options) {
    engine::Sprite& plate =
        WindowParts::AddSlicedSprite(parent, {.name = options.name,
                                              .sprite = "ui_row",
                                              .size = {options.width, options.fontSize * 1.9f},
                                              .position = options.position,
                                              .depth = options.depth});
    plate.setColor(GrowthStyle::kShade);
    // At the default width of 260, half is 116: the caption spans -122 to -6 and the value 6 to
    // 122, which leaves 12 units between them and 8 to each plate edge.
    const float half = options.width / 2 - 14;
    engine::Label& caption = WindowParts::AddLabel(plate.gameObject(), {.name = "Caption",
                                                                        .fontSize = options.fontSize * 0.9f,
                                                                        .position = {-half / 2 - 6, 0, 0},
                                                                        .depth = options.depth + 1,
                                                                        .size = {half, 0}});
    caption.setAlignment(engine::HAlign::Left);
    caption.setColor(GrowthStyle::kSoft);
    // Id 0 means no caption: the label is still made but gets no text here.
    if (options.captionId != 0) WeaponCaptions::Attach(caption, options.captionId);
    engine::Label& value = WindowParts::AddLabel(plate.gameObject(), {.name = "Value",
                                                                      .fontSize = options.fontSize,
                                                                      .position = {half / 2 + 6, 0, 0},
                                                                      .depth = options.depth + 1,
                                                                      .size = {half, 0}});
    value.setAlignment(engine::HAlign::Right);
    value.setBold(true);
    value.setColor(GrowthStyle::kCream);
    return value;
}
