/*
 * Builds the pieces the result windows have in common and switches their panels on and off.
 * AddCardPanel comes first: it returns the card that AddRibbon then decorates, and hands back the
 * panel that SlidePanel later needs. Captions are attached by number through BattleCaptions rather
 * than written as text here. The functions keep no state, so the calling window holds on to the
 * objects it gets.
 */
#include "game/battle/ResultWindowParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleCaptions.h"
#include "game/core/WindowParts.h"
#include "game/ui/PanelShowManager_Up.h"

engine::GameObject& ResultWindowParts::AddCardPanel(engine::GameObject& root, int panelDepth,
                                                    float backdropOpacity, engine::Vec2 cardSize, float cardY,
                                                    engine::GameObject*& panel) {
    engine::GameObject& main = root.createChild("Panel");
    main.addComponent<engine::Panel>().setDepth(panelDepth);
    // The caller's pointer is set to the panel, not the card, so that hiding it takes the backdrop
    // away together with the card.
    panel = &main;
    // One depth below the panel, so the dimming lies behind the card: panel depth 500 gives a
    // backdrop at 499.
    WindowParts::AddBlockingBackdrop(main, backdropOpacity, panelDepth - 1);
    engine::GameObject& card = main.createChild("Card");
    card.setLocalPosition({0, cardY, 0});
    WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card_solid", .size = cardSize});
    return card;
}

engine::Label& ResultWindowParts::AddRibbon(engine::GameObject& card, const std::string& ribbonSprite,
                                            int captionId, float y, float width) {
    // The height follows the width to keep the art's proportions: a ribbon 500 wide is 140 high.
    engine::Sprite& ribbon = WindowParts::AddSprite(card, {.name = "Ribbon",
                                                           .sprite = ribbonSprite,
                                                           .size = {width, width * 0.28f},
                                                           .position = {0, y, 0},
                                                           .depth = 3});
    // The title is 120 narrower than the ribbon, which keeps text off its ends: 500 wide leaves
    // 380. Its depth of 4 puts it above the ribbon's 3.
    engine::Label& title = WindowParts::AddLabel(
        ribbon.gameObject(),
        {.name = "Title", .fontSize = 40, .position = {0, 8, 0}, .depth = 4, .size = {width - 120, 0}});
    title.setBold(true);
    title.setShadow(true);
    title.setColor(engine::Color::rgb255(255, 246, 214));
    return BattleCaptions::Attach(title, captionId);
}

engine::GameObject& ResultWindowParts::AddCaptionButton(engine::GameObject& parent, const std::string& name,
                                                        bool primary, int captionId, engine::Vec2 size,
                                                        engine::Vec3 position,
                                                        std::function<void()> onClick) {
    engine::GameObject& button = WindowParts::AddButton(
        parent, {.name = name,
                 .style = primary ? WindowParts::ButtonStyle::Primary : WindowParts::ButtonStyle::Secondary,
                 .size = size,
                 .position = position,
                 .depth = 4});
    // A button without a caption label is still returned and still gets its click handler; only
    // the text is skipped.
    if (engine::Label* caption = WindowParts::CaptionOf(button)) {
        BattleCaptions::Attach(*caption, captionId);
        caption->setFontSize(32);
    }
    button.getComponent<engine::Button>()->addOnClick(std::move(onClick));
    return button;
}

void ResultWindowParts::SlidePanel(PanelShowManager_Up* slider, engine::GameObject* panel, bool show) {
    // The slider takes precedence: when there is one, the panel's active flag is not touched here.
    // With neither slider nor panel the call does nothing.
    if (slider) {
        if (show)
            slider->Show();
        else
            slider->Hide();
    } else if (panel) {
        panel->setActive(show);
    }
}
