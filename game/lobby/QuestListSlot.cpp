/*
 * Draws one row of the quest list and lets the player take the reward of a reached step. Build
 * creates the sprites, labels and button once and stores pointers to the parts that change later;
 * SetData binds a quest record and UpdateWindow copies its values into those parts. A click goes
 * through QuestWindow::ClaimStep, which changes the record, and then back to UpdateWindow, so the
 * row keeps no progress of its own.
 */
#include "game/lobby/QuestListSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/QuestWindow.h"
#include "game/lobby/SocialCaptions.h"
#include "game/lobby/StageListFrame.h"
#include "game/tables/QuestTable.h"
#include "game/ui/SelfDisable.h"

namespace {

// The row is laid out from its left edge: the 92-wide icon back is centred at kLeft + 60 and ends
// at kLeft + 106, so text starting at kLeft + 126 keeps a gap of 20. A wider icon needs kTextX
// moved as well.
constexpr float kLeft = -StageListFrame::kRowWidth / 2;
constexpr float kIconSize = 80;
constexpr float kTextX = kLeft + 126;
constexpr float kTextWidth = 258;
const engine::Color kCream = engine::Color::rgb255(255, 246, 214);

// Labels are placed by their centre, so callers pass kTextX + kTextWidth / 2 to make the
// left-aligned text begin at kTextX.
engine::Label& AddRowLabel(engine::GameObject& row, const char* name, float fontSize, engine::Vec3 at,
                           engine::Vec2 size) {
    engine::Label& label = WindowParts::AddLabel(
        row, {.name = name, .fontSize = fontSize, .position = at, .depth = 4, .size = size});
    label.setAlignment(engine::HAlign::Left);
    label.setColor(engine::Color::white());
    label.setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
    return label;
}

}  // namespace

void QuestListSlot::SetData(QuestTable* quest) {
    m_pQST = quest;
    UpdateWindow();
}

void QuestListSlot::UpdateWindow() {
    const QuestTable* quest = m_pQST;
    // Runs before the null check so that a row without a quest loses its claim button; the icon
    // and the texts keep their last content in that case.
    m_GetBtnObj->setActive(quest && QuestWindow::IsClaimable(*quest));
    if (!quest) return;
    m_IconSprite->setSpriteName(quest->m_IconFileName);
    // The progress is formatted first and then inserted into the description of the current
    // language. With 5 already paid, a step of 5 and a counter of 7 it reads "(7/10)".
    const std::string progress = CommonFuctions::FormatText(
        "({0}/{1})",
        {std::to_string(quest->m_CurQuestValue.get()), std::to_string(QuestWindow::Target(*quest))});
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    m_DescLabel->setText(CommonFuctions::FormatText(quest->m_Description[language], progress));
    m_CurValueLabel->setText(CommonFuctions::FormatThousands(quest->m_CurQuestValue.get()));
    m_RewardLabel->setText("x" + std::to_string(quest->m_Reward.get()));
}

void QuestListSlot::ClickGetRewardBtn() {
    if (m_pQST && QuestWindow::ClaimStep(*m_pQST)) {
        // ClaimStep has raised the paid part, so the target and the button must be drawn again;
        // the button stays when the counter has reached the next step too.
        UpdateWindow();
        // The effect plays again from its start.
        m_RewardEffect->setActive(false);
        m_RewardEffect->setActive(true);
    }
    // Called even when the claim was refused or the row has no quest.
    if (Main::m_LobbyWindow) Main::m_LobbyWindow->UpdateQuestCnt();
}

QuestListSlot* QuestListSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("QuestListSlot");
    auto& slot = row.addComponent<QuestListSlot>();
    WindowParts::AddSlicedSprite(
        row, {.name = "Back", .sprite = "ui_row", .size = {StageListFrame::kRowWidth, kHeight}})
        .setColor(engine::Color{0.24f, 0.16f, 0.42f, 0.92f});
    WindowParts::AddSprite(row, {.name = "IconBack",
                                 .sprite = "ui_card_solid",
                                 .size = {kIconSize + 12, kIconSize + 12},
                                 .position = {kLeft + 60, 0, 0},
                                 .depth = 1});
    slot.m_IconSprite = &WindowParts::AddSprite(row, {.name = "Icon",
                                                      .sprite = "quest_monster",
                                                      .size = {kIconSize, kIconSize},
                                                      .position = {kLeft + 60, 0, 0},
                                                      .depth = 2});
    slot.m_DescLabel = &AddRowLabel(row, "Desc", 22, {kTextX + kTextWidth / 2, 16, 0}, {kTextWidth, 64});
    slot.m_DescLabel->setMultiLine(true);
    slot.m_CurValueLabel =
        &AddRowLabel(row, "CurValue", 20, {kTextX + kTextWidth / 2, -38, 0}, {kTextWidth, 0});
    slot.m_CurValueLabel->setColor(engine::Color::rgb255(200, 190, 230));

    engine::GameObject& reward = row.createChild("Reward");
    reward.setLocalPosition({kTextX + kTextWidth + 44, 0, 0});
    engine::Label& caption = WindowParts::AddLabel(
        reward, {.name = "Caption", .fontSize = 18, .position = {0, 30, 0}, .depth = 4, .size = {80, 0}});
    caption.setColor(kCream);
    SocialCaptions::Attach(caption, SocialCaptions::kQuestReward);
    WindowParts::AddSprite(
        reward,
        {.name = "Jewel", .sprite = "ui_ruby", .size = {34, 34}, .position = {-20, -8, 0}, .depth = 4});
    slot.m_RewardLabel = &WindowParts::AddLabel(
        reward, {.name = "Value", .fontSize = 22, .position = {18, -8, 0}, .depth = 4, .size = {48, 0}});
    slot.m_RewardLabel->setBold(true);
    slot.m_RewardLabel->setColor(engine::Color::rgb255(255, 229, 138));

    engine::GameObject& claim = WindowParts::AddButton(
        row, {.name = "GetBtn", .size = {104, 60}, .position = {-kLeft - 60, 0, 0}, .depth = 4});
    // slot refers to the component, not to a local object, so the handler stays valid after Build
    // returns for as long as the component exists.
    claim.getComponent<engine::Button>()->addOnClick([&slot] { slot.ClickGetRewardBtn(); });
    if (engine::Label* label = WindowParts::CaptionOf(claim))
        SocialCaptions::Attach(*label, SocialCaptions::kQuestClaim);
    slot.m_GetBtnObj = &claim;

    engine::Sprite& effect = WindowParts::AddSprite(row, {.name = "RewardEffect",
                                                          .sprite = "lobby_stage_glow",
                                                          .size = {220, 110},
                                                          .position = {-kLeft - 60, 0, 0},
                                                          .depth = 6});
    effect.gameObject().addComponent<SelfDisable>().m_DisableTime = 0.6f;
    // Starts hidden; ClickGetRewardBtn turns it on after a paid step.
    effect.gameObject().setActive(false);
    slot.m_RewardEffect = &effect.gameObject();
    row.setActive(false);
    return &slot;
}
