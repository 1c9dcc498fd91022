// The draw screen's objects: a card over the lottery shelf with the offer's picture and name, the
// rules in two lines, the price and the draw button.
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"

namespace {
// The art, texts and button laid out in Build have to fit inside this size. The widest of them,
// the name and the rules at 480, leave 80 of the 560 units over.
constexpr engine::Vec2 kCardSize{560, 760};
}  // namespace

// The component is added before the card because the button callbacks capture it by reference and
// the card's parts are stored in its fields. It sits on the root, the parent of everything built
// here.
engine::GameObject& GotchaWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("GotchaWindow");
    auto& window = root.addComponent<GotchaWindow>();
    Main::Register(Main::m_GotchaWindow, window);
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .panelDepth = ShopParts::kDrawDepth,
                                                        .titleId = ShopCaptions::kDrawTitle,
                                                        .onClose = [&window] { window.CloseWindow(); },
                                                        .backdropOpacity = 0.35f,
                                                        .solid = true});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    engine::GameObject& card = *popup.card;

    WindowParts::AddSprite(card, {.name = "Glow",
                                  .sprite = "shop_summon_glow",
                                  .size = {340, 340},
                                  .position = {0, 150, 0},
                                  .depth = 1});
    // The picture shares its centre with the glow and lies one depth above it. At 240 against 340
    // units it leaves a rim of 50 on each side. Its pointer is kept, so the sprite set here is
    // only the starting one.
    window.m_OfferImage = &WindowParts::AddSprite(
        card,
        {.name = "Image", .sprite = "shop_gotcha", .size = {240, 240}, .position = {0, 150, 0}, .depth = 2});
    // Unlike the captions, this label gets no text id. The offer's name has to be set through
    // m_OfferName.
    window.m_OfferName = &ShopParts::AddValue(
        card, {.name = "Name", .fontSize = 32, .position = {0, -8, 0}, .depth = 3, .size = {480, 0}});
    engine::Label& rules = ShopParts::AddCaption(
        card, {.name = "Description", .fontSize = 24, .position = {0, -96, 0}, .depth = 3, .size = {480, 84}},
        ShopCaptions::kDrawDescription);
    // The caption holds a line break, so the label needs multi-line mode to show both lines.
    rules.setMultiLine(true);
    rules.setColor(engine::Color::rgb255(226, 214, 255));
    WindowParts::AddSprite(card, {.name = "PriceIcon",
                                  .sprite = "result_jewel",
                                  .size = {44, 44},
                                  .position = {-96, -176, 0},
                                  .depth = 3});
    // The price is a fixed caption, not a figure taken from the offer, and its label is not kept
    // in the window. A changed price therefore means changing the text behind kDrawPrice too.
    ShopParts::AddCaption(
        card, {.name = "Price", .fontSize = 28, .position = {30, -176, 0}, .depth = 3, .size = {200, 0}},
        ShopCaptions::kDrawPrice)
        .setColor(engine::Color::rgb255(130, 230, 255));
    ShopParts::AddCaptionButton(card,
                                {.name = "DrawBtn", .size = {300, 88}, .position = {0, -280, 0}, .depth = 4},
                                ShopCaptions::kDrawButton, [&window] { window.ClickGotcha(); });
    return root;
}
