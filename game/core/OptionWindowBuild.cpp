// The options screen's objects: a full-screen panel sliding up from below over a dimmed backdrop, a
// card with the two sound switches and the fullscreen switch, six link buttons and the level reward.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/core/OptionWindow.h"
#include "game/core/WindowParts.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/PanelShowManager.h"
#include "game/ui/SwitchOnOff.h"
#include "game/ui/WidgetID.h"

namespace {

// The backdrop shares this depth and the card sits one above it. The message box uses 900 and 901,
// so it covers this screen.
constexpr int kPanelDepth = 500;
const engine::Color kCream = engine::Color::rgb255(255, 236, 170);
const engine::Color kSoft = engine::Color::rgb255(236, 230, 255);

// Numbered labels: the id is the number of their text; the captions are the same texts, shown until
// the numbered texts arrive with the login.
struct NumberedCaption {
    // RefreshCaptions looks the text up by this number; the same number goes into the label's
    // WidgetID.
    int id;
    // One entry per language: Korean, English, Japanese, Simplified Chinese, Traditional Chinese,
    // Spanish. A new caption must keep this order, because only the position tells the languages
    // apart.
    Caption text;
};

constexpr NumberedCaption kTitle = {20070, {"설정", "Options", "設定", "设置", "設定", "Opciones"}};
constexpr NumberedCaption kMusic = {20071, {"배경 음악", "Music", "BGM", "背景音乐", "背景音樂", "Música"}};
constexpr NumberedCaption kEffects = {
    20072, {"효과음", "Sound effects", "効果音", "音效", "音效", "Efectos de sonido"}};
constexpr NumberedCaption kFullscreen = {
    20087, {"전체 화면", "Fullscreen", "フルスクリーン", "全屏", "全螢幕", "Pantalla completa"}};
constexpr NumberedCaption kLanguage = {20073, {"언어", "Language", "言語", "语言", "語言", "Idioma"}};
constexpr NumberedCaption kIntro = {
    20074, {"인트로 보기", "Intro", "イントロを見る", "观看序章", "觀看序章", "Ver intro"}};
constexpr NumberedCaption kNickName = {
    20075, {"닉네임 변경", "Nickname", "ニックネーム変更", "修改昵称", "修改暱稱", "Cambiar apodo"}};
constexpr NumberedCaption kFriendCode = {
    20076, {"추천 코드", "Friend code", "招待コード", "推荐码", "推薦碼", "Código de amigo"}};
constexpr NumberedCaption kEmail = {
    20077, {"문의하기", "Contact us", "お問い合わせ", "联系我们", "聯絡我們", "Contacto"}};
constexpr NumberedCaption kAds = {
    20078,
    {"영상 보고 보석 받기", "Watch a video for jewels", "動画を見てジュエル獲得", "看视频领宝石",
     "看影片領寶石", "Mira un vídeo y gana joyas"}};
constexpr NumberedCaption kLevelReward = {
    20079, {"레벨 보상", "Level reward", "レベル報酬", "等级奖励", "等級獎勵", "Premio de nivel"}};
constexpr NumberedCaption kTake = {20080, {"받기", "Claim", "受け取る", "领取", "領取", "Reclamar"}};

// Turns a label into a numbered caption: tags it, enters it in m_Captions for RefreshCaptions and
// shows the built-in text at once. m_Captions holds a plain pointer, so the label must live as
// long as the window uses the list. Call it once per label, since each call adds another entry.
// The label is returned so that the caller can go on styling it, as levelReward does with the font
// size.
engine::Label& caption(OptionWindow& window, engine::Label& label, const NumberedCaption& text) {
    label.gameObject().addComponent<WidgetID>(text.id);
    window.m_Captions.push_back({&label, text.id, text.text});
    label.setText(WindowParts::Text(text.text));
    return label;
}

// Builds one button of the link grid. The handler is a pointer to an OptionWindow method, so all
// six buttons share this code and differ only in name, text, position and method.
engine::GameObject& linkButton(OptionWindow& window, engine::GameObject& card, const char* name,
                               const NumberedCaption& text, engine::Vec3 position,
                               void (OptionWindow::*handler)()) {
    engine::GameObject& button = WindowParts::AddButton(card, {.name = name,
                                                               .style = WindowParts::ButtonStyle::Secondary,
                                                               .size = {244, 80},
                                                               .position = position,
                                                               .depth = 4});
    engine::Label& label = caption(window, *WindowParts::CaptionOf(button), text);
    // Longer texts (Spanish, the advertisement button) wrap onto a second line.
    label.setFontSize(27);
    // The label box is 212 by 60 in a button of 244 by 80, which leaves 16 units at each side and
    // 10 above and below. Two lines at font size 27 need roughly 54 of the 60.
    label.setMultiLine(true);
    // Inside the button's rim: two lines of a long caption must not touch its border.
    label.setSize({212, 60});
    button.getComponent<engine::Button>()->addOnClick([&window, handler] { (window.*handler)(); });
    return button;
}

// Builds one row with icon, name and switch, and returns the switch so that Build can store it in
// the window's toggle pointer. The Button sits on the track object, and the knob and the ON text
// are its children.
SwitchOnOff& switchRow(OptionWindow& window, engine::GameObject& card, const char* name, const char* icon,
                       const NumberedCaption& text, float y, void (OptionWindow::*handler)()) {
    engine::Sprite& row = WindowParts::AddSlicedSprite(
        card, {.name = name, .sprite = "ui_row", .size = {480, 84}, .position = {0, y, 0}, .depth = 1});
    // Across the row, which runs from -240 to 240, the icon takes -224 to -168, the label -158 to
    // 42 and the track 50 to 230. Widening one of them means moving its neighbour.
    WindowParts::AddSprite(
        row.gameObject(),
        {.name = "Icon", .sprite = icon, .size = {56, 56}, .position = {-196, 0, 0}, .depth = 2});
    // Left-aligned between the icon and the switch; a long name wraps.
    engine::Label& label = WindowParts::AddLabel(
        row.gameObject(),
        {.name = "Label", .fontSize = 28, .position = {-58, 0, 0}, .depth = 3, .size = {200, 72}});
    label.setAlignment(engine::HAlign::Left);
    label.setMultiLine(true);
    label.setColor(kSoft);
    caption(window, label, text);

    engine::Sprite& track = WindowParts::AddSprite(row.gameObject(), {.name = "Switch",
                                                                      .sprite = "option_switch_track",
                                                                      .size = {180, 64},
                                                                      .position = {140, 0, 0},
                                                                      .depth = 2});
    engine::GameObject& switchObject = track.gameObject();
    switchObject.addComponent<engine::Button>();
    switchObject.addComponent<ButtonScale>();
    auto& toggle = switchObject.addComponent<SwitchOnOff>();
    toggle.sprite_OnButton = "option_knob_on";
    toggle.sprite_OffButton = "option_knob_off";
    toggle.color_On = kCream;
    toggle.color_Off = engine::Color::rgb255(170, 164, 196);
    // Knob, text and colour are built in the on look, matching the initial {1, 1} of
    // m_OptionState. The knob is 56 wide at x = 62, so its right edge lands on 90, the end of the
    // 180 wide track. OpenWindow flips the switch when its _isOn differs from the stored state.
    toggle.buttonImage = &WindowParts::AddSprite(
        switchObject,
        {.name = "Knob", .sprite = "option_knob_on", .size = {56, 56}, .position = {62, 0, 0}, .depth = 4});
    toggle.onoffText = &WindowParts::AddLabel(switchObject, {.name = "OnOff",
                                                             .text = "ON",
                                                             .fontSize = 24,
                                                             .position = {-24.9f, 0, 0},
                                                             .depth = 4,
                                                             .size = {90, 0}});
    toggle.onoffText->setBold(true);
    toggle.onoffText->setColor(kCream);
    // The flip must come first: the handlers read the new state from the switch. A tap on a switch
    // that is on makes _isOn false, and ClickBgm then stores 0; in the other order it would store
    // the old 1.
    switchObject.getComponent<engine::Button>()->addOnClick([&toggle, &window, handler] {
        toggle.ButtonClick();
        (window.*handler)();
    });
    return toggle;
}

// Builds the level reward box at the foot of the card. It only lays out the parts; the amounts and
// the level come from UpdateWindow and the payout from ClickLevelRewardBtn.
void levelReward(OptionWindow& window, engine::GameObject& card) {
    // Centred at -306 and 196 high, the box spans -208 to -404: 44 units under the last button
    // row, whose lower edge is -164, and 46 above the card's edge at -450.
    engine::Sprite& box = WindowParts::AddSlicedSprite(card, {.name = "LevelReward",
                                                              .sprite = "ui_row",
                                                              .size = {480, 196},
                                                              .position = {0, -306, 0},
                                                              .depth = 1});
    engine::GameObject& o = box.gameObject();
    engine::Label& heading = WindowParts::AddLabel(
        o, {.name = "Heading", .fontSize = 28, .position = {0, 66, 0}, .depth = 3, .size = {440, 0}});
    heading.setColor(kCream);
    heading.setBold(true);
    caption(window, heading, kLevelReward);
    // Built without a text and kept out of m_Captions, because it contains a number that changes
    // with each claim; UpdateWindow fills it once Main has user data.
    window.m_NeedLevelLabel = &WindowParts::AddLabel(
        o, {.name = "NeedLevel", .fontSize = 24, .position = {0, 30, 0}, .depth = 3, .size = {440, 0}});
    window.m_NeedLevelLabel->setColor(kSoft);

    WindowParts::AddSprite(o, {.name = "PetCard",
                               .sprite = "option_icon_petcard",
                               .size = {56, 70},
                               .position = {-180, -38, 0},
                               .depth = 2});
    // The x5 here is a starting text; UpdateWindow replaces it with kLevelRewardCards, so that
    // constant decides what is shown.
    window.m_LevelRewardPetCardCntLabel = &WindowParts::AddLabel(o, {.name = "PetCardCnt",
                                                                     .text = "x5",
                                                                     .fontSize = 28,
                                                                     .position = {-118, -38, 0},
                                                                     .depth = 3,
                                                                     .size = {80, 0}});
    WindowParts::AddSprite(o, {.name = "WeaponCard",
                               .sprite = "option_icon_weaponcard",
                               .size = {56, 70},
                               .position = {-50, -38, 0},
                               .depth = 2});
    window.m_LevelRewardWeaponCardCntLabel = &WindowParts::AddLabel(o, {.name = "WeaponCardCnt",
                                                                        .text = "x5",
                                                                        .fontSize = 28,
                                                                        .position = {12, -38, 0},
                                                                        .depth = 3,
                                                                        .size = {80, 0}});
    for (engine::Label* count :
         {window.m_LevelRewardPetCardCntLabel, window.m_LevelRewardWeaponCardCntLabel}) {
        count->setBold(true);
        count->setColor(engine::Color::white());
        count->setShadow(true);
    }
    engine::GameObject& take = WindowParts::AddButton(
        o, {.name = "TakeBtn", .size = {170, 76}, .position = {138, -38, 0}, .depth = 4});
    caption(window, *WindowParts::CaptionOf(take), kTake).setFontSize(28);
    // The button can be tapped at any level; ClickLevelRewardBtn returns without paying when the
    // level is too low.
    take.getComponent<engine::Button>()->addOnClick([&window] { window.ClickLevelRewardBtn(); });
}

}  // namespace

// Builds the tree in three layers: the root carries the OptionWindow component and stays active,
// the panel below it is what gets shown and hidden, and the card holds the visible parts. The
// pointers filled in here are what the other OptionWindow methods work on.
engine::GameObject& OptionWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("OptionWindow");
    auto& window = root.addComponent<OptionWindow>();
    Main::Register(Main::m_OptionWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager>();
    // A child of the panel, so it appears and disappears with it. The message box keeps its
    // backdrop beside the box instead and has to fade it separately.
    WindowParts::AddBlockingBackdrop(panel, 0.6f, kPanelDepth);

    engine::GameObject& card = panel.createChild("Card");
    card.addComponent<engine::Panel>().setDepth(kPanelDepth + 1);
    // The opaque card: the title art must not show through between the buttons.
    WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card_solid", .size = {560, 900}});
    WindowParts::AddSlicedSprite(card, {.name = "Header",
                                        .sprite = "button_violet",
                                        .size = {300, 72},
                                        .position = {0, 450, 0},
                                        .depth = 2});
    engine::Label& title = WindowParts::AddLabel(
        card, {.name = "Title", .fontSize = 34, .position = {0, 453, 0}, .depth = 3, .size = {280, 0}});
    title.setBold(true);
    title.setColor(kCream);
    caption(window, title, kTitle);
    engine::Sprite& close = WindowParts::AddSprite(card, {.name = "CloseBtn",
                                                          .sprite = "option_icon_close",
                                                          .size = {64, 64},
                                                          .position = {244, 412, 0},
                                                          .depth = 4});
    close.gameObject().addComponent<engine::Button>().addOnClick([&window] { window.CloseWindow(); });
    close.gameObject().addComponent<ButtonScale>();

    window.m_BGMToggle =
        &switchRow(window, card, "BgmRow", "option_icon_music", kMusic, 340, &OptionWindow::ClickBgm);
    window.m_SoundToggle =
        &switchRow(window, card, "SoundRow", "option_icon_sound", kEffects, 250, &OptionWindow::ClickSound);
    window.m_FullscreenToggle = &switchRow(window, card, "FullscreenRow", "option_icon_fullscreen",
                                           kFullscreen, 160, &OptionWindow::ClickFullscreen);

    // Two columns at x = -126 and 126, three rows 90 apart. Buttons of 244 by 80 leave 8 units
    // between columns and 10 between rows.
    linkButton(window, card, "LanguageBtn", kLanguage, {-126, 56, 0}, &OptionWindow::ClickSelectLanguageBtn);
    linkButton(window, card, "IntroBtn", kIntro, {126, 56, 0}, &OptionWindow::ClickShowIntro);
    linkButton(window, card, "NickNameBtn", kNickName, {-126, -34, 0}, &OptionWindow::ClickChangeNickNameBtn);
    linkButton(window, card, "FriendCodeBtn", kFriendCode, {126, -34, 0}, &OptionWindow::ClickRecom);
    linkButton(window, card, "EmailBtn", kEmail, {-126, -124, 0}, &OptionWindow::ClickEmailBtn);
    window.m_AdsBtnObj =
        &linkButton(window, card, "AdsBtn", kAds, {126, -124, 0}, &OptionWindow::ClickAdsBtn);

    levelReward(window, card);
    // Switches off the panel and not the root, in step with m_isVisible starting as false.
    // OpenWindow switches it on or lets the PanelShowManager do so.
    panel.setActive(false);
    return root;
}
