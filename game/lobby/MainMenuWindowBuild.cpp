// The menu bar's objects: a full-width bar along the bottom of the screen with six icon buttons and
// their captions, and the new-mark badges on the character, pet and weapon buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/CaptionSet.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/ui/ButtonScale.h"

namespace {

// Above the windows the buttons open (options 500), below the result windows and dialogues.
constexpr int kPanelDepth = 560;
// The bar is centred on this height, so with a height of 108 it spans -568 to -460 in the root's
// coordinates, before the anchoring in Build.
constexpr float kBarY = -514.f;
constexpr engine::Vec2 kBarSize{640, 108};
// 640 / 6 is about 106.7, so the 100-wide cells stand with gaps of about 6.7 between them. The
// divisor must match the number of rows in kButtons, or the buttons no longer fill the bar evenly.
constexpr float kCellWidth = kBarSize.x / 6;

// Kept equal to the numbered texts of the same ids.
const CaptionSet::Entry kCaptions[] = {
    {20150, {"캐릭터", "Hero", "キャラ", "角色", "角色", "Héroe"}},
    {20151, {"펫", "Pets", "ペット", "宠物", "寵物", "Mascotas"}},
    {20152, {"무기", "Weapons", "武器", "武器", "武器", "Armas"}},
    {20153, {"가방", "Bag", "バッグ", "背包", "背包", "Bolsa"}},
    {20154, {"상점", "Shop", "ショップ", "商店", "商店", "Tienda"}},
    {20155, {"설정", "Options", "設定", "设置", "設定", "Opciones"}},
};
const CaptionSet kCaptionSet{kCaptions};

// The handler serves twice: AddMenuButton calls it on a click, and Build compares it to decide
// which buttons carry a new-mark.
struct MenuButton {
    const char* name;
    const char* icon;
    int captionId;
    void (MainMenuWindow::*handler)();
};

// The order here is the order on the bar from left to right. Each captionId needs an entry in
// kCaptions above.
const MenuButton kButtons[] = {
    {"MyCharBtn", "menu_icon_char", 20150, &MainMenuWindow::ClickMyCharBtn},
    {"PetBtn", "menu_icon_pet", 20151, &MainMenuWindow::ClickPetBtn},
    {"WeaponBtn", "menu_icon_weapon", 20152, &MainMenuWindow::ClickWeaponBtn},
    {"InventoryBtn", "menu_icon_inven", 20153, &MainMenuWindow::ClickInventoryBtn},
    {"ShopBtn", "menu_icon_shop", 20154, &MainMenuWindow::ClickShopBtn},
    {"MenuBtn", "menu_icon_option", 20155, &MainMenuWindow::ClickMenuBtn},
};

// Adds one cell with its click action, icon and caption, and returns the cell's object so that
// Build can hang a mark on it. Depths rise from the cell (2) through the icon (3) and the caption
// (4) to the mark (6), which keeps the badge over the icon.
engine::GameObject& AddMenuButton(MainMenuWindow& window, engine::GameObject& bar, const MenuButton& spec,
                                  float x) {
    engine::Sprite& cell = WindowParts::AddSprite(bar, {.name = spec.name,
                                                        .sprite = "menu_btn_cell",
                                                        .size = {100, 100},
                                                        .position = {x, 0, 0},
                                                        .depth = 2});
    engine::GameObject& button = cell.gameObject();
    // The window is captured by reference, so it must live as long as the button does; both are
    // created under the same root. The handler is copied into the closure.
    button.addComponent<engine::Button>().addOnClick(
        [&window, handler = spec.handler] { (window.*handler)(); });
    button.addComponent<ButtonScale>();
    WindowParts::AddSprite(
        button, {.name = "Icon", .sprite = spec.icon, .size = {60, 60}, .position = {0, 14, 0}, .depth = 3});
    engine::Label& label = kCaptionSet.Attach(
        WindowParts::AddLabel(
            button,
            {.name = "Caption", .fontSize = 19, .position = {0, -34, 0}, .depth = 4, .size = {104, 26}}),
        spec.captionId);
    label.setBold(true);
    label.setColor(engine::Color::rgb255(255, 244, 214));
    label.setShadow(true, engine::Color{0.08f, 0.03f, 0.18f, 0.8f});
    return button;
}

// The badge covers x 15 to 45 and y 21 to 51 on a 100 by 100 cell, so it sits in the upper right
// corner and passes the top edge by one unit. It starts hidden, and the returned pointer is what
// the mark updates switch on and off.
engine::GameObject* AddNewMark(engine::GameObject& button) {
    engine::Sprite& mark = WindowParts::AddSprite(button, {.name = "NewMark",
                                                           .sprite = "menu_new_mark",
                                                           .size = {30, 30},
                                                           .position = {30, 36, 0},
                                                           .depth = 6});
    mark.gameObject().setActive(false);
    return &mark.gameObject();
}

}  // namespace

// The component sits on the root while everything drawn hangs under the panel. Hiding the panel
// therefore hides the whole bar without deactivating the component's own object.
engine::GameObject& MainMenuWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("MainMenuWindow");
    auto& window = root.addComponent<MainMenuWindow>();
    Main::Register(Main::m_MainMenuWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.setLocalPosition({0, kBarY, 0});
    // On taller screens the bar sits on the bottom edge rather than above it.
    WindowParts::AnchorTo(panel, engine::ScreenAnchor::Edge::Bottom);
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    // The bar swallows taps between its buttons, so they never reach the battle field below.
    engine::Sprite& bar =
        WindowParts::AddSprite(panel, {.name = "Bar", .sprite = "menu_bar_bg", .size = kBarSize});
    bar.gameObject().addComponent<engine::Button>().pressedColor = engine::Color::white();
    // Centre of the first cell: -320 + 53.3 = -266.7. Five steps of 106.7 bring the last one to
    // 266.7, so the row is symmetric about the middle.
    float x = -kBarSize.x / 2 + kCellWidth / 2;
    for (const MenuButton& spec : kButtons) {
        engine::GameObject& button = AddMenuButton(window, panel, spec, x);
        // Matching by handler instead of by position lets kButtons be reordered without moving a
        // mark to the wrong button. The other three buttons get no mark.
        if (spec.handler == &MainMenuWindow::ClickMyCharBtn) window.m_CharNewMark = AddNewMark(button);
        if (spec.handler == &MainMenuWindow::ClickPetBtn) window.m_PetNewMark = AddNewMark(button);
        if (spec.handler == &MainMenuWindow::ClickWeaponBtn) window.m_WeaponNewMark = AddNewMark(button);
        x += kCellWidth;
    }
    // Agrees with m_isVisible, which starts as false.
    panel.setActive(false);
    return root;
}
