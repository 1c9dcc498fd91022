// The lobby's objects: the background filling the screen behind everything, the character standing
// in the middle, feature buttons in two columns under the counters, the five stage entries in a row
// and the big battle button just above the main menu bar.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/LobbyCaptions.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/ButtonScale.h"

namespace {

// The background lies below the content panel at 30, and both lie below the style list at 300,
// which can therefore open over the lobby.
constexpr int kBackgroundPanelDepth = -40;
constexpr int kContentPanelDepth = 30;
// The background art is 720 x 1280: wider and taller than the canvas, so letterboxed screens of
// other shapes still see scenery to their edges.
constexpr engine::Vec2 kBackgroundSize{720, 1280};
constexpr float kColumnX = 250;
// Shared by the glow, the model root and the tap area, so moving this one value keeps the three
// together.
constexpr float kCharacterFeetY = -192;
constexpr float kCharacterScale = 1.45f;
// With 88-unit icons the captions' plates end at -358, which leaves 14 units above the battle
// button's top edge at -372.
constexpr float kEntryY = -280;
// The button is 80 high, so it spans -452 to -372.
constexpr float kBattleY = -412;
// Separates the upper column buttons at 446, 318 and 190 from the small pair at 56, which is tied
// to neither screen edge.
constexpr float kTopColumnsFromY = 150;

using Handler = void (LobbyWindow::*)();

// Adds a button that calls the given member function on the window. The pointer to the function is
// copied into the callback, while the window is held by reference; it has to outlive the button,
// which holds because its component sits on the root above all these buttons.
void onClick(engine::GameObject& object, LobbyWindow& window, Handler handler) {
    object.addComponent<engine::Button>().addOnClick([&window, handler] { (window.*handler)(); });
    object.addComponent<ButtonScale>();
}

// The caption becomes a child of the button, so y counts from the middle of the icon and the text
// moves along when the button is anchored or scaled.
engine::Label& captionUnder(engine::GameObject& button, int captionId, float y, engine::Vec2 size,
                            float fontSize) {
    engine::Label& label = WindowParts::AddLabel(
        button, {.name = "Caption", .fontSize = fontSize, .position = {0, y, 0}, .depth = 6, .size = size});
    label.setBold(true);
    label.setColor(engine::Color::white());
    label.setShadow(true, engine::Color{0.08f, 0.04f, 0.16f, 0.9f});
    // Long captions (Spanish, the exchange buttons) wrap onto a second line inside the plate.
    label.setMultiLine(true);
    label.setSize(size);
    return LobbyCaptions::Attach(label, captionId);
}

// A round icon button with its caption on a small plate below.
engine::GameObject& iconButton(engine::GameObject& parent, LobbyWindow& window, const char* name,
                               const char* icon, int captionId, engine::Vec3 position, float size,
                               Handler handler) {
    engine::Sprite& art = WindowParts::AddSprite(
        parent, {.name = name, .sprite = icon, .size = {size, size}, .position = position, .depth = 2});
    // The icon's own object serves as the button, so plate, caption and badge hang below it and
    // follow it.
    engine::GameObject& button = art.gameObject();
    onClick(button, window, handler);
    // The columns under the counters keep to the top edge, the stage entries to the bottom.
    if (position.y > kTopColumnsFromY) WindowParts::AnchorTo(button, engine::ScreenAnchor::Edge::Top);
    // Both tests are strict and cannot be true together. A button from 0 up to and including 150
    // gets no anchor and keeps its place relative to the centre.
    if (position.y < 0) WindowParts::AnchorTo(button, engine::ScreenAnchor::Edge::Bottom);
    // Tall enough for two lines of the readable size: longer captions (Spanish, the exchange
    // buttons) wrap inside the plate instead of shrinking past it.
    const engine::Vec2 plate{size + 32, 48};
    // Puts the plate's middle 10 units below the icon's lower edge. For a 92-unit icon that is
    // -56, so the 48-unit plate covers -80 to -32 and overlaps the icon by 14 units. Buttons 128
    // apart then still have 2 units between one plate and the next icon.
    const float plateY = -size * 0.5f - 10;
    WindowParts::AddSprite(button, {.name = "Plate",
                                    .sprite = "lobby_caption_plate",
                                    .size = plate,
                                    .position = {0, plateY, 0},
                                    .depth = 5});
    // The text box is 6 units narrower and 4 lower than the plate, which keeps a margin: a 92-unit
    // icon has a plate of 124 x 48 and a text box of 118 x 44.
    captionUnder(button, captionId, plateY + 1, {plate.x - 6, plate.y - 4}, 16);
    return button;
}

// A red count badge at the icon's upper right; returns its root (hidden until there is a count).
engine::GameObject& countBadge(engine::GameObject& button, float size, engine::Label*& label) {
    // The offset grows with the icon: 92 * 0.36 is about 33, so the 38-unit badge sticks out about
    // 6 units past the icon's edge at 46.
    engine::Sprite& badge = WindowParts::AddSprite(button, {.name = "Badge",
                                                            .sprite = "lobby_badge",
                                                            .size = {38, 38},
                                                            .position = {size * 0.36f, size * 0.36f, 0},
                                                            .depth = 7});
    // The label goes back through a reference to the caller's pointer, so the window's own field
    // is filled here and the return value is free for the badge root.
    label = &WindowParts::AddLabel(
        badge.gameObject(),
        {.name = "Count", .text = "0", .fontSize = 22, .position = {0, 1, 0}, .depth = 8, .size = {36, 0}});
    label->setBold(true);
    label->setColor(engine::Color::white());
    // The root carries both the red disc and the number, so UpdateQuestCnt and UpdateMailCnt need
    // to switch only this one object.
    badge.gameObject().setActive(false);
    return badge.gameObject();
}

void buildCharacter(engine::GameObject& content, LobbyWindow& window) {
    // The glow is a sibling of the model root, not a child: it is not scaled with the character
    // and is not destroyed when UpdateLobbyChar clears the root.
    WindowParts::AddSprite(content, {.name = "CharShadow",
                                     .sprite = "lobby_stage_glow",
                                     .size = {300, 90},
                                     .position = {0, kCharacterFeetY, 0}});
    // Stays empty until UpdateLobbyChar puts a model below it. Position and scale are set on the
    // root, so each new model takes them over without further setup.
    engine::GameObject& root = content.createChild("CharRoot");
    root.setLocalPosition({0, kCharacterFeetY, 0});
    root.setLocalScale({kCharacterScale, kCharacterScale, 1});
    window.m_CharSortOrderController = &root.addComponent<CharSortOrderController>();
    // Tapping the character opens the style list too, the way players try first.
    engine::GameObject& tap = content.createChild("CharTap");
    // Half of the area's height above the feet: -192 + 170 = -22, so the 340-unit area runs from
    // the feet up to 148.
    tap.setLocalPosition({0, kCharacterFeetY + 170, 0});
    auto& area = tap.addComponent<engine::Sprite>();
    // Reaches 100 units to each side, well inside the columns, whose widest plates begin 188 units
    // from the centre, so the area does not take their presses.
    area.setSize({200, 340});
    // Alpha 0 makes the sprite invisible; it is there to give the button its size.
    area.setColor(engine::Color{1, 1, 1, 0});
    tap.addComponent<engine::Button>().addOnClick([&window] { window.ClickLobbyChar(); });
}

void buildColumns(engine::GameObject& content, LobbyWindow& window) {
    constexpr float kIcon = 92;
    // The left column gets its window pointers here. Only the quest and mail buttons carry a
    // count, and the event button is kept because UpdateFaceBookBtn hides it.
    engine::GameObject& quest =
        iconButton(content, window, "QuestBtn", "lobby_icon_quest", LobbyCaptions::kQuest,
                   {-kColumnX, 446, 0}, kIcon, &LobbyWindow::ClickQuest);
    window.m_LobbyCntObj = &countBadge(quest, kIcon, window.m_LobbyCntLabel);
    engine::GameObject& mail =
        iconButton(content, window, "MailBtn", "lobby_icon_mail", LobbyCaptions::kMailBox,
                   {-kColumnX, 318, 0}, kIcon, &LobbyWindow::ClickMailBox);
    window.m_LobbyNoticeCntLabelRoot = &countBadge(mail, kIcon, window.m_LobbyNoticeCntLabel);
    window.m_FaceBookBtnObj =
        &iconButton(content, window, "EventBtn", "lobby_icon_event", LobbyCaptions::kEvent,
                    {-kColumnX, 190, 0}, kIcon, &LobbyWindow::ClickFaceBookEvent);

    iconButton(content, window, "TimeRewardBtn", "lobby_icon_reward", LobbyCaptions::kIdleReward,
               {kColumnX, 446, 0}, kIcon, &LobbyWindow::GetTimeReward);
    iconButton(content, window, "AdsBtn", "lobby_icon_ads", LobbyCaptions::kAds, {kColumnX, 318, 0}, kIcon,
               &LobbyWindow::ClickAds);
    // Opens the same style list as a tap on the character.
    iconButton(content, window, "LobbyCharBtn", "lobby_icon_style", LobbyCaptions::kLobbyStyle,
               {kColumnX, 190, 0}, kIcon, &LobbyWindow::ClickLobbyChar);

    // The smaller pair sits at 56, where its icons end at 96, 14 units below the plates of the row
    // above.
    constexpr float kSmall = 80;
    iconButton(content, window, "ChangePetBtn", "lobby_icon_pet", LobbyCaptions::kChangePet,
               {-kColumnX, 56, 0}, kSmall, &LobbyWindow::ClickChangePetBtn);
    iconButton(content, window, "ChangeWeaponBtn", "lobby_icon_weapon", LobbyCaptions::kChangeWeapon,
               {kColumnX, 56, 0}, kSmall, &LobbyWindow::ClickChangeWeaponBtn);
}

// The badge sits on the boss entry's upper edge: for an 88-unit icon its middle is 44 + 10 = 54
// units above the icon's centre, so it moves with that button.
void buildBPBadge(engine::GameObject& bossButton, LobbyWindow& window, float size) {
    engine::Sprite& plate = WindowParts::AddSprite(bossButton, {.name = "BPBadge",
                                                                .sprite = "lobby_caption_plate",
                                                                .size = {116, 28},
                                                                .position = {0, size * 0.5f + 10, 0},
                                                                .depth = 6});
    engine::Label& bp = WindowParts::AddLabel(
        plate.gameObject(),
        {.name = "BP", .fontSize = 16, .position = {-40, 1, 0}, .depth = 7, .size = {34, 0}});
    bp.setBold(true);
    bp.setColor(engine::Color::rgb255(191, 243, 255));
    LobbyCaptions::Attach(bp, LobbyCaptions::kBPCaption);
    // The empty slots lie exactly under the lit ones, with the same size and position but one
    // depth lower, so places that are not lit still show.
    WindowParts::AddSprite(
        plate.gameObject(),
        {.name = "Slots", .sprite = "slot_bg", .size = {76, 18}, .position = {14, 0, 0}, .depth = 7});
    // The sprite named here is only a start value; UpdateBPBadge sets the one for the current BP
    // before the badge is seen.
    window.m_BossStageCurPointSprite = &WindowParts::AddSprite(
        plate.gameObject(),
        {.name = "CurBP", .sprite = "slot_on5", .size = {76, 18}, .position = {14, 0, 0}, .depth = 8});
    // This sprite and its plate are switched separately, and the sprite is a child of the plate,
    // so it shows only when both are active. UpdateBPBadge sets the two together.
    window.m_BossStageCurPointSprite->gameObject().setActive(false);
    window.m_BossStagePointPlate = &plate.gameObject();
    plate.gameObject().setActive(false);
}

// Lays out the stage entries from a table, in the order they appear from left to right, then adds
// the battle button below them.
void buildEntries(engine::GameObject& content, LobbyWindow& window) {
    struct Entry {
        const char* name;
        const char* icon;
        int caption;
        Handler handler;
    };
    const Entry entries[] = {
        {"StoryBtn", "lobby_icon_story", LobbyCaptions::kStory, &LobbyWindow::ClickStory},
        {"NormalStageBtn", "lobby_icon_stage", LobbyCaptions::kNormalStage, &LobbyWindow::ClickNormalStage},
        {"BossStageBtn", "lobby_icon_boss", LobbyCaptions::kBossStage, &LobbyWindow::ClickBossStage},
        {"Boss2StageBtn", "lobby_icon_timeattack", LobbyCaptions::kTimeAttack, &LobbyWindow::ClickBoss2Stage},
        {"Boss3StageBtn", "lobby_icon_infinity", LobbyCaptions::kInfinity, &LobbyWindow::ClickBoss3Stage},
    };
    constexpr float kIcon = 88;
    // An entry's plate is 88 + 32 = 120 units wide, so this spacing leaves 4 units between
    // neighbours.
    constexpr float kSpacing = 124;
    // Two steps left of the centre puts five entries at -248, -124, 0, 124 and 248. With another
    // number of entries this start has to change, or the row is no longer centred.
    float x = -2 * kSpacing;
    for (const Entry& entry : entries) {
        engine::GameObject& button = iconButton(content, window, entry.name, entry.icon, entry.caption,
                                                {x, kEntryY, 0}, kIcon, entry.handler);
        // The boss entry is recognised by its handler, not by its place in the table, so the
        // entries can be reordered without the badge landing on the wrong one.
        if (entry.handler == &LobbyWindow::ClickBossStage) buildBPBadge(button, window, kIcon);
        x += kSpacing;
    }

    engine::GameObject& battle = WindowParts::AddButton(
        content, {.name = "EnterStageBtn", .size = {400, 80}, .position = {0, kBattleY, 0}, .depth = 2});
    // AddButton has already made the button component, so the handler is added to that one; the
    // onClick helper would attach a second.
    battle.getComponent<engine::Button>()->addOnClick([&window] { window.ClickEnterStage(); });
    WindowParts::AnchorTo(battle, engine::ScreenAnchor::Edge::Bottom);
    WindowParts::AddSprite(battle, {.name = "Icon",
                                    .sprite = "lobby_icon_battle",
                                    .size = {60, 60},
                                    .position = {-150, 2, 0},
                                    .depth = 4});
    // Uses the caption that AddButton created and restyles it; the pointer is followed without a
    // check, so this depends on the button having one.
    engine::Label& caption = *WindowParts::CaptionOf(battle);
    caption.setFontSize(36);
    caption.setSize({300, 44});
    // Moved 20 units to the right to balance the icon, which stands 150 units left of the centre.
    caption.gameObject().setLocalPosition({20, 3, 0});
    LobbyCaptions::Attach(caption, LobbyCaptions::kEnterStage);
}

}  // namespace

// Build fills the window's pointers but reads neither profile nor tables; character, badges and
// the chosen background come with the first OpenWindow.
engine::GameObject& LobbyWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("LobbyWindow");
    auto& window = root.addComponent<LobbyWindow>();
    Main::Register(Main::m_LobbyWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    window.m_MainPanel = &panel;
    engine::GameObject& background = panel.createChild("Background");
    // Background and content each have a panel, so the scenery stays behind everything else
    // whatever depths the sprites inside the content use.
    background.addComponent<engine::Panel>().setDepth(kBackgroundPanelDepth);
    // This picture stays until UpdateLobbyBG finds a row for the profile's background index.
    window.m_BGSprite = &WindowParts::AddSprite(
        background, {.name = "BG", .sprite = "lobbybg/lantern_harbor", .size = kBackgroundSize});
    WindowParts::CoverScreen(*window.m_BGSprite);

    engine::GameObject& content = panel.createChild("Content");
    content.addComponent<engine::Panel>().setDepth(kContentPanelDepth);
    buildCharacter(content, window);
    buildColumns(content, window);
    buildEntries(content, window);
    // Only the panel is hidden, in line with m_isVisible being false; the root with the window
    // component stays as it is.
    panel.setActive(false);
    return root;
}
