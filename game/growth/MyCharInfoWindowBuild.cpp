// The character screen's objects: a card between the counter strip and the menu bar with the title,
// the character model over its level-change effect, name and level, HP and attack, the experience
// gauge, the level-up button with its glow and hint, and the skill button.
#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/Main.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/ui/PanelShowManager.h"

namespace {

// Shared by the panel, its backdrop and the card, which must stay on the same depth when this
// changes.
constexpr int kPanelDepth = 330;
// MyCharInfoWindow::kFloatingTextAt is measured in the interface root and does not follow this
// offset. The model root, at 132 inside the card, lies at 31 + 132 = 163, so the text at 271
// starts 108 above it; moving the card or the model means adjusting that constant too.
constexpr float kCardY = 31;
const engine::Color kCaptionColor = engine::Color::rgb255(200, 186, 240);

// The value label is returned through a reference to the window's own pointer, which UpdateExp
// later writes through. The caption id is also part of both object names, so two stats on one card
// need different ids to keep their names apart.
void AddStat(engine::GameObject& card, float x, int captionId, engine::Label*& value) {
    engine::Label& caption = GrowthParts::AddValueLabel(card, {.name = "Caption" + std::to_string(captionId),
                                                               .fontSize = 22,
                                                               .position = {x, 22, 0},
                                                               .depth = 3,
                                                               .size = {240, 0}});
    caption.setColor(kCaptionColor);
    GrowthCaptions::Attach(caption, captionId);
    // Created without text: the number arrives with the first UpdateExp, while the caption above
    // it takes its text from its id.
    value = &GrowthParts::AddValueLabel(card, {.name = "Value" + std::to_string(captionId),
                                               .fontSize = 34,
                                               .position = {x, -14, 0},
                                               .depth = 3,
                                               .size = {240, 0}});
}

void BuildCharacter(engine::GameObject& card, MyCharInfoWindow& window) {
    // With these scales the ring grows from 340 x 0.4 = 136 to 340 x 1.3 = 442 units in 0.9
    // seconds. UpdateExp restarts it on a level change, and OpenWindow hides it so that an old
    // flash does not show on the next visit.
    window.m_LevelChangeEffect = &GrowthParts::AddEffect(card, {.name = "LevelChangeEffect",
                                                                .sprite = "fx_levelup_ring",
                                                                .size = {340, 340},
                                                                .position = {0, 250, 0},
                                                                .depth = 3,
                                                                .duration = 0.9f,
                                                                .startScale = 0.4f,
                                                                .endScale = 1.3f});
    // Position and scale sit on this parent, not on the model, so the model can be placed and
    // switched on through m_ModelRoot without touching its own transform.
    engine::GameObject& root = card.createChild("ModelRoot");
    root.setLocalPosition({0, 132, 0});
    root.setLocalScale({1.1f, 1.1f, 1});
    window.m_ModelRoot = &root;
    auto& order = root.addComponent<CharSortOrderController>();
    window.m_CharModel = &engine::Model::instantiate(root, MyCharInfoWindow::kCharModel);
    // Has to come after the model is instantiated under the root, since before that there is
    // nothing there to put in order.
    order.UpdateSortOrder();
    // One label holds both name and level: UpdateExp formats them together as "{0} Lv.{1}", so a
    // level change rewrites the whole line.
    window.m_NameLabel = &GrowthParts::AddValueLabel(
        card, {.name = "Name", .fontSize = 32, .position = {0, 88, 0}, .depth = 6, .size = {520, 0}});
    window.m_NameLabel->setColor(engine::Color::rgb255(255, 236, 170));
}

void BuildExperience(engine::GameObject& card, MyCharInfoWindow& window) {
    // The two columns are 280 apart and each is 240 wide, which leaves 40 units between their
    // boxes; a wider label would eat into that gap. HP goes left and attack right, although the
    // level-up text takes attack as its first value.
    AddStat(card, -140, GrowthCaptions::kHP, window.m_HPLabel);
    AddStat(card, 140, GrowthCaptions::kCharAttack, window.m_ATKLabel);
    engine::Label& exp = GrowthParts::AddValueLabel(
        card, {.name = "ExpCaption", .fontSize = 22, .position = {0, -70, 0}, .depth = 3, .size = {300, 0}});
    exp.setColor(kCaptionColor);
    GrowthCaptions::Attach(exp, GrowthCaptions::kExp);
    window.m_ExpGauge = &GrowthParts::AddGauge(card, {.name = "ExpGauge",
                                                      .size = {460, 30},
                                                      .position = {0, -108, 0},
                                                      .color = engine::Color::rgb255(120, 200, 255),
                                                      .depth = 3});
    // Shares the gauge's position so the numbers sit on the bar. The higher depth, 7 against 3,
    // keeps them in front of it, and the width of 440 stays inside the bar's 460.
    window.m_ExpLabel = &GrowthParts::AddValueLabel(
        card, {.name = "Exp", .fontSize = 20, .position = {0, -108, 0}, .depth = 7, .size = {440, 0}});
}

void BuildButtons(engine::GameObject& card, MyCharInfoWindow& window) {
    // Shares the button's position but has depth 2 against its 4, so it glows from behind. The
    // pulse runs between 420 x 0.95 = 399 and 420 x 1.05 = 441 units wide, so even at its smallest
    // it reaches past the 340 wide button.
    window.m_EnchantEffect = &GrowthParts::AddEffect(card, {.name = "EnchantEffect",
                                                            .sprite = "fx_hold_glow",
                                                            .size = {420, 150},
                                                            .position = {0, -206, 0},
                                                            .depth = 2,
                                                            .style = EffectFlash::Style::Pulse,
                                                            .duration = 0.35f,
                                                            .startScale = 0.95f,
                                                            .endScale = 1.05f});
    engine::GameObject& levelUp = GrowthParts::AddCaptionButton(
        card, {.name = "LevelUpBtn", .size = {340, 96}, .position = {0, -206, 0}, .depth = 4},
        GrowthCaptions::kLevelUpBtn);
    window.m_LevelUpBtn = &levelUp;
    // Used without a check: this relies on AddCaptionButton placing the Button on the very object
    // it returns.
    auto* button = levelUp.getComponent<engine::Button>();
    // Press and release are wired instead of a click because buying goes on between the two. The
    // press itself buys nothing; the first step comes from Update.
    button->addOnPress([&window] { window.OnPressEnchant(); });
    // After a failed purchase BuyExperience has already called this, so the player's real release
    // arrives as a second call and merely sets the same state again.
    button->addOnRelease([&window] { window.OnReleaseEnchant(); });
    engine::Label& hint = GrowthParts::AddValueLabel(
        card,
        {.name = "LevelUpHint", .fontSize = 18, .position = {0, -280, 0}, .depth = 3, .size = {520, 0}});
    hint.setColor(kCaptionColor);
    GrowthCaptions::Attach(hint, GrowthCaptions::kLevelUpHint);
    engine::GameObject& skills = GrowthParts::AddCaptionButton(card,
                                                               {.name = "SkillBtn",
                                                                .style = WindowParts::ButtonStyle::Secondary,
                                                                .size = {280, 80},
                                                                .position = {0, -378, 0},
                                                                .depth = 4},
                                                               GrowthCaptions::kSkillBtn);
    // A plain click is enough here, as opening the skill window is a single action and not
    // something to hold.
    skills.getComponent<engine::Button>()->addOnClick([&window] { window.ClickSkillBtn(); });
    window.m_SkillBtn = &skills;
}

}  // namespace

// The component sits on the root and only the Panel child is ever hidden, so hiding the screen
// does not deactivate the component. That is why Update tests m_isVisible itself.
engine::GameObject& MyCharInfoWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("MyCharInfoWindow");
    auto& window = root.addComponent<MyCharInfoWindow>();
    Main::Register(Main::m_MyCharInfoWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    // With this set, OpenWindow and CloseWindow go through Show and Hide; switching the panel
    // directly is their fallback when the pointer is null.
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager>();
    WindowParts::AddBlockingBackdrop(panel, 0.55f, kPanelDepth);
    // The card's close goes through CloseWindow rather than hiding the panel, so the skill window
    // closes and a running hold ends as well.
    engine::GameObject& card = GrowthParts::AddCard(panel, {.position = {0, kCardY, 0},
                                                            .panelDepth = kPanelDepth,
                                                            .titleId = GrowthCaptions::kCharTitle,
                                                            .onClose = [&window] { window.CloseWindow(); }});
    // These three calls fill the window's pointers to its labels, gauge, model and effects, so
    // they belong before anything that opens or refreshes the screen.
    BuildCharacter(card, window);
    BuildExperience(card, window);
    BuildButtons(card, window);
    // Switched off last, once all the children are in place. This matches m_isVisible, which
    // starts as false; if the panel stayed on, CloseWindow would take the screen for hidden and
    // leave it showing.
    panel.setActive(false);
    return root;
}
