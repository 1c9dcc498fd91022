/*
 * Shows battle rewards as a stack of pooled lines. A new message first pushes the visible lines
 * up, then takes a free line or makes one, and starts it at the bottom. The pool grows only when
 * all its lines are in use, and lines stay in it for later messages.
 */
#include "game/battle/RewardTextManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/battle/RewardText.h"
#include "game/core/Main.h"

RewardText& RewardTextManager::MakeDefaultLine(engine::GameObject& showRoot) {
    engine::GameObject& object = showRoot.createChild("RewardText");
    auto& line = object.addComponent<RewardText>();
    engine::GameObject& panel = object.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(620);
    line.m_MainPanel = &panel;
    engine::GameObject& coin = panel.createChild("Coin");
    coin.setLocalPosition({-26, 0, 0});
    auto& coinSprite = coin.addComponent<engine::Sprite>();
    coinSprite.setSpriteName("result_point");
    coinSprite.setSize({34, 34});
    engine::GameObject& text = panel.createChild("Message");
    auto& label = text.addComponent<engine::Label>();
    label.setFontSize(30);
    label.setBold(true);
    label.setAlignment(engine::HAlign::Left);
    label.setSize({260, 40});
    // The pivot on the left edge keeps the start of the text beside the coin, whatever the length
    // of the message.
    label.setPivot({0, 0.5f});
    label.setColor(engine::Color::rgb255(255, 228, 120));
    label.setShadow(true, engine::Color{0.15f, 0.07f, 0, 0.85f});
    label.setDepth(1);
    line.m_MessageLabel = &label;
    // A new line stays hidden with m_Enable false until initialize fills and shows it.
    object.setActive(false);
    return line;
}

RewardText* RewardTextManager::GetEmptyRewardText() {
    for (RewardText* line : m_RewardTextList)
        if (line && !line->m_Enable) return line;
    if (!m_ShowRoot) {
        engine::Log::warnOnce("RewardTextManager.root",
                              "reward line not shown: the manager has no show root");
        return nullptr;
    }
    // The template must return a line that outlives the call, since the pool keeps its address.
    RewardText& line = m_Template ? m_Template(*m_ShowRoot) : MakeDefaultLine(*m_ShowRoot);
    m_RewardTextList.push_back(&line);
    return &line;
}

void RewardTextManager::AddPoint(int value) {
    if (value > 0) AddRewardText("x" + std::to_string(value));
}

void RewardTextManager::AddRewardText(const std::string& _strMessage) {
    // Pushing comes before the new line is started; the other way round, the new line would be
    // enabled too and move up to y 40 with the rest.
    for (RewardText* line : m_RewardTextList)
        if (line && line->m_Enable) line->UpYPreLine();
    if (RewardText* line = GetEmptyRewardText()) line->initialize(_strMessage);
}

void RewardTextManager::AddMITItem(int /*index*/, int /*count*/) {}

RewardTextManager& RewardTextManager::Build(engine::GameObject& showRoot) {
    auto& manager = showRoot.addComponent<RewardTextManager>();
    manager.m_ShowRoot = &showRoot;
    return manager;
}
