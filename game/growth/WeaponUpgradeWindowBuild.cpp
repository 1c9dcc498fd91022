// The upgrade window's objects: the weapon's name and grade, its tile now and after with their
// stars, level caps and attacks side by side, the two materials with held/needed counts and the
// upgrade button.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/ItemListSlot.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponSlot.h"
#include "game/growth/WeaponUpgradeWindow.h"

namespace {

constexpr engine::Vec2 kCardSize{600, 840};
// Distance of the two columns from the card's middle. A value 170 wide centred there runs from 83
// to 253, which leaves room for the 150 wide middle captions, ending at 75.
constexpr float kSideX = 168;
// Shared by the two weapon tiles and the arrow, which keeps the arrow level with them.
constexpr float kTileY = 168;

// One number of the now or after column. It is created without text because UpdateWindow writes it
// at each refresh.
engine::Label& SideValue(engine::GameObject& card, const std::string& name, float x, float y) {
    engine::Label& label = WindowParts::AddLabel(
        card, {.name = name, .fontSize = 28, .position = {x, y, 0}, .depth = 3, .size = {170, 0}});
    label.setBold(true);
    label.setColor(GrowthStyle::kCream);
    return label;
}

// The caption between the two columns that names the value on either side. Its wording comes from
// the caption id, so the window keeps no pointer to it.
void MiddleCaption(engine::GameObject& card, const std::string& name, int captionId, float y) {
    engine::Label& label = WindowParts::AddLabel(
        card, {.name = name, .fontSize = 24, .position = {0, y, 0}, .depth = 3, .size = {150, 0}});
    label.setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(label, captionId);
}

// Creates the upper half of the card and stores the labels and sprites that UpdateWindow fills in.
// Parts whose content does not depend on the weapon, such as the arrow and the note, are not
// stored.
void BuildWeapons(WeaponUpgradeWindow& window, engine::GameObject& card) {
    window.m_NameLabel = &WindowParts::AddLabel(
        card, {.name = "Name", .fontSize = 32, .position = {0, 310, 0}, .depth = 3, .size = {520, 0}});
    window.m_NameLabel->setBold(true);
    window.m_NameLabel->setColor(GrowthStyle::kCream);
    // The grade sprite named here is replaced as soon as a weapon is shown.
    window.m_GradeSprite = &WindowParts::AddSprite(
        card, {.name = "Grade", .sprite = "grade_1", .size = {108, 30}, .position = {0, 272, 0}, .depth = 3});
    // Index 0 has to be the left column and 1 the right one, because UpdateWindow uses the index
    // as the number of upgrades to add.
    for (size_t i = 0; i < 2; ++i) {
        const float x = i == 0 ? -kSideX : kSideX;
        const std::string side = i == 0 ? "Now" : "After";
        window.m_WeaponSlots[i] = &WeaponSlot::Build(
            card, {.name = side + "Weapon", .position = {x, kTileY, 0}, .size = 128, .depth = 3});
        window.m_StarSprites[i] = &WindowParts::AddSprite(card, {.name = side + "Stars",
                                                                 .sprite = "slot_on0",
                                                                 .size = {126, 30},
                                                                 .position = {x, 80, 0},
                                                                 .depth = 3});
        // The heights 30 and -20 are repeated by the middle captions below; a row moves only if
        // both places change.
        window.m_LevelLabels[i] = &SideValue(card, side + "Level", x, 30);
        window.m_ATKLabels[i] = &SideValue(card, side + "ATK", x, -20);
    }
    WindowParts::AddSprite(card, {.name = "Arrow",
                                  .sprite = "ui_arrow_right",
                                  .size = {72, 56},
                                  .position = {0, kTileY, 0},
                                  .depth = 3});
    MiddleCaption(card, "LevelCaption", WeaponCaptions::kUpgradeLevelCap, 30);
    MiddleCaption(card, "ATKCaption", WeaponCaptions::kUpgradeAttack, -20);
    // Its text is the same for all weapons, so it is attached once here and not touched by
    // UpdateWindow.
    engine::Label& note = WindowParts::AddLabel(
        card, {.name = "Note", .fontSize = 24, .position = {0, -70, 0}, .depth = 3, .size = {520, 0}});
    note.setColor(engine::Color::rgb255(120, 255, 140));
    WeaponCaptions::Attach(note, WeaponCaptions::kUpgradeNote);
}

// Creates the lower half: one tile and one held/needed count for each material. Position i shows
// entry i of m_NeedResourceIndex and m_NeedResourceCnt, so the order here is the order of the
// cost.
void BuildMaterials(WeaponUpgradeWindow& window, engine::GameObject& card) {
    // The well is 220 high around -212 and so covers -102 to -322, which holds the caption at
    // -124, the tiles at -200 and the counts at -284. It has the lowest depth of these so that
    // they draw over it.
    WindowParts::AddSlicedSprite(card, {.name = "MaterialWell",
                                        .sprite = "ui_row",
                                        .size = {480, 220},
                                        .position = {0, -212, 0},
                                        .depth = 1})
        .setColor(GrowthStyle::kShade);
    engine::Label& caption = WindowParts::AddLabel(
        card,
        {.name = "MaterialCaption", .fontSize = 26, .position = {0, -124, 0}, .depth = 3, .size = {440, 0}});
    caption.setBold(true);
    caption.setColor(GrowthStyle::kCream);
    WeaponCaptions::Attach(caption, WeaponCaptions::kUpgradeMaterials);
    for (size_t i = 0; i < 2; ++i) {
        const float x = i == 0 ? -100.f : 100.f;
        window.m_ResourceSlots[i] = &ItemListSlot::Build(
            card,
            {.name = i == 0 ? "Material0" : "Material1", .position = {x, -200, 0}, .size = 96, .depth = 3});
        // No colour is set here, since UpdateWindow chooses it by whether enough of the material
        // is held.
        window.m_ResourceLabels[i] = &WindowParts::AddLabel(card, {.name = i == 0 ? "Need0" : "Need1",
                                                                   .fontSize = 26,
                                                                   .position = {x, -284, 0},
                                                                   .depth = 3,
                                                                   .size = {170, 0}});
        window.m_ResourceLabels[i]->setBold(true);
        window.m_ResourceLabels[i]->setShadow(true, GrowthStyle::kTextShadow);
    }
}

}  // namespace

engine::GameObject& WeaponUpgradeWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("WeaponUpgradeWindow");
    auto& window = root.addComponent<WeaponUpgradeWindow>();
    // Other windows reach this one through the Main pointer filled here, as the result window is
    // reached from ClickUpgrade.
    Main::Register(Main::m_WeaponUpgradeWindow, window);
    WeaponUpgradeWindow* w = &window;
    // The depth of 520 is below the result window's 530. Closing from the frame goes through
    // CloseWindow rather than straight to the frame, which keeps m_isVisible in step with what is
    // on screen.
    window.m_Frame = GrowthFrame::Build(root, {.panelDepth = kPanelDepth,
                                               .backdropOpacity = 0.45f,
                                               .cardSize = kCardSize,
                                               .cardY = 31,
                                               .titleId = WeaponCaptions::kUpgradeTitle,
                                               .onClose = [w] { w->CloseWindow(); }});
    // The card belongs to the frame, so the frame has to be built before anything is placed on it.
    engine::GameObject& card = *window.m_Frame.m_Card;
    BuildWeapons(window, card);
    BuildMaterials(window, card);
    engine::GameObject& upgrade = WindowParts::AddButton(
        card, {.name = "ConfirmUpgradeBtn", .size = {280, 88}, .position = {0, -364, 0}, .depth = 4});
    // The font size is set only when the button has a caption label to carry it.
    if (engine::Label* label = WindowParts::CaptionOf(upgrade)) {
        WeaponCaptions::Attach(*label, WeaponCaptions::kUpgradeButton);
        label->setFontSize(30);
    }
    // The button is not disabled when the upgrade is impossible; ClickUpgrade checks again on each
    // click and answers with the refusal message.
    upgrade.getComponent<engine::Button>()->addOnClick([w] { w->ClickUpgrade(); });
    return root;
}
