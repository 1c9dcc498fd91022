/*
 * Creates and fills the visible parts of one ranking row. Build returns a set of pointers to the
 * parts it made, which are usable only while those parts exist. Show writes only texts and
 * MarkAsOwn only changes looks, so after Build they can be called in either order. A
 * default-constructed RankingRow holds null pointers, and neither method checks for them.
 */
#include "game/lobby/RankingRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/WindowParts.h"
#include "game/lobby/RankingRules.h"

namespace {

engine::Label& AddCell(engine::GameObject& row, const char* name, engine::Vec3 at, float width,
                       float fontSize) {
    engine::Label& label = WindowParts::AddLabel(
        row, {.name = name, .fontSize = fontSize, .position = at, .depth = 4, .size = {width, 0}});
    label.setColor(engine::Color::white());
    label.setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
    return label;
}

}  // namespace

RankingRow RankingRow::Build(engine::GameObject& row, const std::string& rewardIcon) {
    RankingRow parts;
    parts.m_BackSprite =
        &WindowParts::AddSlicedSprite(row, {.name = "Back", .sprite = "ui_row", .size = {kWidth, kHeight}});
    parts.m_BackSprite->setColor(engine::Color{0.24f, 0.16f, 0.42f, 0.92f});
    parts.m_RankLabel = &AddCell(row, "Rank", {kRankX, 0, 0}, 72, 30);
    parts.m_RankLabel->setBold(true);
    parts.m_RankLabel->setColor(engine::Color::rgb255(255, 229, 138));
    parts.m_NickNameLabel = &AddCell(row, "NickName", {kNameX, 0, 0}, kNameWidth, 26);
    parts.m_NickNameLabel->setAlignment(engine::HAlign::Left);
    parts.m_NickNameLabel->setMarkupEnabled(false);
    parts.m_ValueLabel = &AddCell(row, "Value", {kValueX, 0, 0}, 150, 24);
    WindowParts::AddSprite(row, {.name = "RewardIcon",
                                 .sprite = rewardIcon,
                                 .size = {40, 40},
                                 .position = {kRewardX - 22, 0, 0},
                                 .depth = 3});
    // The icon is centred at 212 and 40 wide, so it ends at 232, just where this 56-wide label
    // centred at 260 begins; left alignment keeps the count next to the icon.
    parts.m_RewardLabel = &AddCell(row, "Reward", {kRewardX + 26, 0, 0}, 56, 24);
    parts.m_RewardLabel->setAlignment(engine::HAlign::Left);
    parts.m_RewardLabel->setBold(true);
    return parts;
}

void RankingRow::Show(int32_t rank, const std::string& nickName, const std::string& valueText) const {
    m_RankLabel->setText(RankingRules::RankText(rank));
    m_NickNameLabel->setText(nickName);
    m_ValueLabel->setText(valueText);
    m_RewardLabel->setText(std::to_string(RankingRules::RewardCount(rank)));
}

void RankingRow::MarkAsOwn() const {
    m_BackSprite->setSpriteName("button_gold");
    // White replaces the purple tint from Build, which was chosen for the other sprite.
    m_BackSprite->setColor(engine::Color{1, 1, 1, 0.9f});
    // Build's light text and dark shadow suit the purple back; on the gold one the text turns dark
    // and drops the shadow.
    for (engine::Label* label : {m_RankLabel, m_NickNameLabel, m_ValueLabel, m_RewardLabel}) {
        label->setColor(engine::Color::rgb255(74, 40, 6));
        label->setShadow(false);
    }
}
