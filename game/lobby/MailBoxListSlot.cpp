/*
 * Builds one mail row from sprites, labels and a button, and fills it from a mail it does not own.
 * Build creates the widgets once and stores pointers to the parts that change; SetData then keeps
 * the mail's address and calls UpdateWindow, which looks the kind up in MailReward to choose
 * between the paid and the plain layout. A tap on the claim button hands that address to the mail
 * window, which does the claiming. The mail must stay in place until SetData gives the row another
 * one.
 */
#include "game/lobby/MailBoxListSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/MailReward.h"
#include "game/lobby/SocialCaptions.h"
#include "game/lobby/StageListFrame.h"
#include "game/profile/MailBoxData.h"

namespace {

// Positions count from the middle of the row, so kLeft is its left edge and -kLeft its right one.
// The icon's card is 96 wide around kLeft + 62 and ends at kLeft + 110, which leaves 18 units
// before the texts at kLeft + 128.
constexpr float kLeft = -StageListFrame::kRowWidth / 2;
constexpr float kIconSize = 84;
constexpr float kTextX = kLeft + 128;
constexpr float kTextWidth = 250;
constexpr const char* kPlainMailIcon = "lobby_icon_mail";
const engine::Color kCream = engine::Color::rgb255(255, 246, 214);

// The position is the middle of the label's box, so callers pass kTextX plus half the width to
// make the left-aligned text start at kTextX.
engine::Label& AddRowLabel(engine::GameObject& row, const char* name, float fontSize, engine::Vec3 at,
                           engine::Vec2 size) {
    engine::Label& label = WindowParts::AddLabel(
        row, {.name = name, .fontSize = fontSize, .position = at, .depth = 4, .size = size});
    label.setAlignment(engine::HAlign::Left);
    label.setColor(engine::Color::white());
    label.setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
    // Mail texts may hold what players and operators typed: never colour markup.
    label.setMarkupEnabled(false);
    return label;
}

}  // namespace

void MailBoxListSlot::SetData(const MailBoxData* mail) {
    m_pMailBoxData = mail;
    UpdateWindow();
}

// A null mail has no kind, so it takes the plain path with empty texts.
void MailBoxListSlot::UpdateWindow() {
    const MailBoxData* mail = m_pMailBoxData;
    const MailReward* kind = mail ? MailReward::Find(mail->m_MailType) : nullptr;
    m_TimeLabel->setText(mail ? mail->m_SendTime : std::string());
    m_RewardRoot->setActive(kind != nullptr);
    m_GetBtnObj->setActive(kind != nullptr);
    if (kind) {
        m_IconSprite->setSpriteName(std::string(kind->m_Icon));
        // The kind holds only a text number: for "TimeAttackReward" text 138 is looked up again at
        // each redraw, and the mail's m_TempValue is put into it.
        m_TextLabel->setText(CommonFuctions::FormatText(ErrorList::GetErrorText(kind->m_TextIndex),
                                                        std::to_string(mail->m_TempValue)));
        m_ValueLabel->setText("x" + CommonFuctions::FormatThousands(mail->m_Value));
        return;
    }
    m_IconSprite->setSpriteName(kPlainMailIcon);
    m_TextLabel->setText(mail ? mail->m_Message : std::string());
    m_ValueLabel->setText({});
}

void MailBoxListSlot::ClickGetRewardBtn() {
    if (m_pMailBoxData && Main::m_MailBoxWindow) Main::m_MailBoxWindow->ClickGetRewardBtn(m_pMailBoxData);
}

MailBoxListSlot* MailBoxListSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("MailBoxListSlot");
    auto& slot = row.addComponent<MailBoxListSlot>();
    WindowParts::AddSlicedSprite(
        row, {.name = "Back", .sprite = "ui_row", .size = {StageListFrame::kRowWidth, kHeight}})
        .setColor(engine::Color{0.24f, 0.16f, 0.42f, 0.92f});
    WindowParts::AddSprite(row, {.name = "IconBack",
                                 .sprite = "ui_card_solid",
                                 .size = {kIconSize + 12, kIconSize + 12},
                                 .position = {kLeft + 62, 0, 0},
                                 .depth = 1});
    slot.m_IconSprite = &WindowParts::AddSprite(row, {.name = "Icon",
                                                      .sprite = kPlainMailIcon,
                                                      .size = {kIconSize, kIconSize},
                                                      .position = {kLeft + 62, 0, 0},
                                                      .depth = 2});
    // Two lines: an operator's message may be longer than a reward's name.
    slot.m_TextLabel = &AddRowLabel(row, "Text", 24, {kTextX + kTextWidth / 2, 14, 0}, {kTextWidth, 64});
    slot.m_TextLabel->setBold(true);
    slot.m_TextLabel->setMultiLine(true);
    slot.m_TimeLabel = &AddRowLabel(row, "Time", 20, {kTextX + kTextWidth / 2, -36, 0}, {kTextWidth, 0});
    slot.m_TimeLabel->setColor(engine::Color::rgb255(200, 190, 230));

    // Caption and amount hang under one object, so UpdateWindow hides both with a single
    // setActive.
    engine::GameObject& reward = row.createChild("Reward");
    reward.setLocalPosition({kTextX + kTextWidth + 36, 0, 0});
    slot.m_RewardRoot = &reward;
    engine::Label& caption = WindowParts::AddLabel(
        reward, {.name = "Caption", .fontSize = 18, .position = {0, 22, 0}, .depth = 4, .size = {80, 0}});
    caption.setColor(kCream);
    SocialCaptions::Attach(caption, SocialCaptions::kMailReward);
    slot.m_ValueLabel = &WindowParts::AddLabel(
        reward, {.name = "Value", .fontSize = 24, .position = {0, -14, 0}, .depth = 4, .size = {84, 0}});
    slot.m_ValueLabel->setBold(true);
    slot.m_ValueLabel->setColor(engine::Color::rgb255(255, 229, 138));

    // Mirrors the icon's place: centred 62 in from the right edge, the 104-wide button ends 10
    // short of it.
    engine::GameObject& claim = WindowParts::AddButton(
        row, {.name = "GetBtn", .size = {104, 60}, .position = {-kLeft - 62, 0, 0}, .depth = 4});
    // The capture binds to the component that slot refers to, not to the local name, so the
    // callback stays valid after Build returns, for as long as the component lives.
    claim.getComponent<engine::Button>()->addOnClick([&slot] { slot.ClickGetRewardBtn(); });
    if (engine::Label* label = WindowParts::CaptionOf(claim))
        SocialCaptions::Attach(*label, SocialCaptions::kMailClaim);
    slot.m_GetBtnObj = &claim;
    // Neither SetData nor UpdateWindow activates the row; showing it is left to the code that
    // takes the slot.
    row.setActive(false);
    return &slot;
}
