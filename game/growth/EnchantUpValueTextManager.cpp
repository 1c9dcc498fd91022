/*
 * Keeps a growing list of floating texts and reuses those that have finished. AddText asks
 * GetEmptyText for a free one and starts it with initialize, which marks it as in use. Build must
 * set the show root first, because new texts are created under it.
 */
#include "game/growth/EnchantUpValueTextManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/Main.h"
#include "game/growth/EnchantUpValueText.h"

// Left inactive and with m_Enable false, so the text counts as free until initialize runs.
EnchantUpValueText& EnchantUpValueTextManager::MakeDefaultText(engine::GameObject& showRoot) {
    engine::GameObject& object = showRoot.createChild("EnchantUpValueText");
    auto& text = object.addComponent<EnchantUpValueText>();
    engine::GameObject& panel = object.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    text.m_MainPanel = &panel;
    auto& label = panel.createChild("Message").addComponent<engine::Label>();
    label.setFontSize(34);
    label.setBold(true);
    label.setSize({520, 50});
    label.setColor(engine::Color::rgb255(255, 226, 96));
    label.setShadow(true, engine::Color{0.2f, 0.08f, 0, 0.9f});
    text.m_MessageLabel = &label;
    object.setActive(false);
    return text;
}

// Looks for a finished text before creating one, with no upper limit: three messages at once need
// three texts, and a later one reuses the first that is free.
EnchantUpValueText* EnchantUpValueTextManager::GetEmptyText() {
    for (EnchantUpValueText* text : m_TextList)
        if (text && !text->m_Enable) return text;
    if (!m_ShowRoot) {
        engine::Log::warnOnce("EnchantUpValueTextManager.root",
                              "level-up text not shown: the manager has no show root");
        return nullptr;
    }
    // A template, when set, replaces the default look.
    EnchantUpValueText& text = m_Template ? m_Template(*m_ShowRoot) : MakeDefaultText(*m_ShowRoot);
    m_TextList.push_back(&text);
    return &text;
}

void EnchantUpValueTextManager::AddText(const std::string& _strMessage) {
    if (EnchantUpValueText* text = GetEmptyText()) text->initialize(_strMessage);
}

void EnchantUpValueTextManager::SetShowRootPosition(engine::Vec3 position) {
    // Texts already showing move too, since they are children of the root.
    if (m_ShowRoot) m_ShowRoot->setLocalPosition(position);
}

void EnchantUpValueTextManager::Awake() {
    if (m_SampleObj) m_SampleObj->setActive(false);
}

engine::GameObject& EnchantUpValueTextManager::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("EnchantUpValueTextManager");
    auto& manager = root.addComponent<EnchantUpValueTextManager>();
    Main::Register(Main::m_EnchantUpValueTextManager, manager);
    engine::GameObject& showRoot = root.createChild("ShowRoot");
    showRoot.setLocalPosition(kDefaultShowRoot);
    manager.m_ShowRoot = &showRoot;
    // The sample is not added to m_TextList, so GetEmptyText never hands it out.
    manager.m_SampleObj = &MakeDefaultText(showRoot).gameObject();
    manager.m_SampleObj->setName("Sample");
    return root;
}
