// The lottery result's objects: a card over the draw screen with the summon effect behind the pet's
// card, its numbers beside it, the five passive rows, the automatic-draw switch and two buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/battle/EffectFlash.h"
#include "game/core/Main.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"

namespace {

constexpr engine::Vec2 kCardSize{600, 960};
constexpr int kDepth = ShopParts::kResultDepth;
constexpr float kStatsX = 20;
constexpr float kValueX = 210;
constexpr float kPassiveTop = 60;
// Row centres fall at 60, -24, -108, -192 and -276. The rows are 80 high, so a gap of 4 stays
// between them, and the last one ends at -316, above the switch at -372. A larger step or a sixth
// row has to fit in that space.
constexpr float kPassiveStep = 84;
const engine::Color kCaptionColor = engine::Color::rgb255(200, 186, 240);

// Returns the burst switched off; OpenWindow switches it on for each draw. It shares the pet
// card's position, (-150, 250), with depth 1 against the card's 2, so the two have to be moved
// together.
engine::GameObject& AddSummonEffect(engine::GameObject& card) {
    engine::Sprite& burst = WindowParts::AddSprite(card, {.name = "SummonEffect",
                                                          .sprite = "shop_summon_burst",
                                                          .size = {300, 300},
                                                          .position = {-150, 250, 0},
                                                          .depth = 1});
    auto& flash = burst.gameObject().addComponent<EffectFlash>();
    flash.m_Duration = 0.8f;
    // The 300 wide sprite runs from 120 (scale 0.4) to 390 (scale 1.3), so it ends well beyond the
    // 200 given to the pet card.
    flash.m_StartScale = 0.4f;
    flash.m_EndScale = 1.3f;
    burst.gameObject().setActive(false);
    return burst.gameObject();
}

// A caption on the left and its value on the right, one line of the pet's numbers.
engine::Label& AddStat(engine::GameObject& card, const std::string& name, float y, int captionId) {
    // Caption and value meet without overlapping: the caption is centred at 80 and 120 wide, so it
    // covers 20 to 140, and the value is centred at 210 and 140 wide, covering 140 to 280. The
    // caption text is set here once from its id, while the value label is returned so that Fill
    // can write to it.
    engine::Label& caption = ShopParts::AddCaption(card,
                                                   {.name = name + "Caption",
                                                    .fontSize = 24,
                                                    .position = {kStatsX + 60, y, 0},
                                                    .depth = 3,
                                                    .size = {120, 0}},
                                                   captionId);
    caption.setAlignment(engine::HAlign::Left);
    caption.setColor(kCaptionColor);
    engine::Label& value = ShopParts::AddValue(
        card, {.name = name, .fontSize = 28, .position = {kValueX, y, 0}, .depth = 3, .size = {140, 0}});
    value.setAlignment(engine::HAlign::Right);
    return value;
}

// The frame doubles as the row's root and the texts are its children, so FillPassives hides a
// whole row with one setActive. The returned pointers do not own anything; the objects belong to
// the card's tree.
GotchaResultWindow::PassiveRow AddPassiveRow(engine::GameObject& card, int index) {
    GotchaResultWindow::PassiveRow row;
    const float y = kPassiveTop - kPassiveStep * static_cast<float>(index);
    engine::Sprite& frame = WindowParts::AddSlicedSprite(card, {.name = "Passive" + std::to_string(index),
                                                                .sprite = "ui_row",
                                                                .size = {540, 80},
                                                                .position = {0, y, 0},
                                                                .depth = 2});
    engine::GameObject& root = frame.gameObject();
    row.root = &root;
    // Centred at -90 and 320 wide, the name starts at -250, the same left edge as the 500 wide
    // description centred at 0. Changing one width means moving its centre to keep them aligned.
    row.name = &ShopParts::AddValue(
        root, {.name = "Name", .fontSize = 21, .position = {-90, 20, 0}, .depth = 4, .size = {320, 0}});
    row.name->setAlignment(engine::HAlign::Left);
    row.name->setColor(engine::Color::rgb255(255, 236, 170));
    row.description = &WindowParts::AddLabel(
        root,
        {.name = "Description", .fontSize = 16, .position = {0, -13, 0}, .depth = 4, .size = {500, 42}});
    row.description->setAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    row.description->setMultiLine(true);
    row.description->setColor(engine::Color::rgb255(236, 230, 250));
    // Stays hidden until FillPassives finds a passive for it.
    root.setActive(false);
    return row;
}

}  // namespace

// Creates everything once and stores pointers to the parts that change, which Fill and
// FillPassives later write to. The button handlers capture the window by reference, which holds
// because the window component sits on the root above those buttons.
engine::GameObject& GotchaResultWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("GotchaResultWindow");
    auto& window = root.addComponent<GotchaResultWindow>();
    // GotchaWindow reaches this window through the Main entry, both to show a card and to read the
    // switch.
    Main::Register(Main::m_GotchaResultWindow, window);
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .panelDepth = kDepth,
                                                        .titleId = ShopCaptions::kResultTitle,
                                                        .onClose = [&window] { window.CloseWindow(); },
                                                        .backdropOpacity = 0.45f,
                                                        .solid = true});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    engine::GameObject& card = *popup.card;

    window.m_SummonEffect = &AddSummonEffect(card);
    window.m_PetRow = PetCardIcon::Build(card, "PetRow", {-150, 250, 0}, 200, 2);
    window.m_NameLabel = &ShopParts::AddValue(
        card, {.name = "Name", .fontSize = 30, .position = {150, 330, 0}, .depth = 3, .size = {260, 0}});
    window.m_NameLabel->setColor(engine::Color::rgb255(255, 236, 170));
    window.m_RankLabel = &AddStat(card, "Rank", 270, ShopCaptions::kRankCaption);
    window.m_AttackLabel = &AddStat(card, "Attack", 222, ShopCaptions::kAttackCaption);
    window.m_CardLabel = &AddStat(card, "Cards", 174, ShopCaptions::kCardsCaption);
    // The gauge lies just below the card count at 174 and shows the same ratio.
    window.m_CardGauge = &ShopParts::AddGauge(card, "CardGauge", {250, 14}, {150, 140, 0}, 3);

    ShopParts::AddCaption(
        card,
        {.name = "PassiveHeader", .fontSize = 24, .position = {0, 112, 0}, .depth = 3, .size = {400, 0}},
        ShopCaptions::kPassiveHeader)
        .setColor(kCaptionColor);
    // kPassiveRows also sizes m_PassiveSlot, so the index always fits. The array order is the
    // order down the card, and row i shows the pet's passive i.
    for (int i = 0; i < kPassiveRows; ++i)
        window.m_PassiveSlot[static_cast<size_t>(i)] = AddPassiveRow(card, i);

    // The switch gets no handler. GotchaWindow reads it after a paid draw, so turning it on
    // schedules nothing until the next draw is made.
    window.m_AutoCheckBox =
        &ShopParts::AddSwitch(card, "AutoSwitch", {-230, -372, 0}, ShopCaptions::kAutoDraw, 4);
    ShopParts::AddCaptionButton(
        card, {.name = "DrawAgainBtn", .size = {250, 76}, .position = {-130, -432, 0}, .depth = 4},
        ShopCaptions::kDrawAgain, [&window] { window.ClickGotcha(); });
    ShopParts::AddCaptionButton(card,
                                {.name = "ResultCloseBtn",
                                 .style = WindowParts::ButtonStyle::Secondary,
                                 .size = {200, 76},
                                 .position = {150, -432, 0},
                                 .depth = 4},
                                ShopCaptions::kResultClose, [&window] { window.CloseWindow(); });
    // The card starts hidden, and OpenWindow reveals it 0.25 seconds after a draw.
    window.m_PetRow.SetVisible(false);
    return root;
}
