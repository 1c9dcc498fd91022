/*
 * Connects four skill buttons and four skill components to the rows of the skill table, and starts
 * skills by index. Build only creates the objects; UpdateWindow must follow to give them their
 * rows. Button k and skill k are handed the same row pointer, and the cool-down left is stored in
 * that row, which is where Reset clears it.
 */
#include "game/battle/MyStageSkillManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/Skill0.h"
#include "game/battle/Skill1.h"
#include "game/battle/Skill2.h"
#include "game/battle/Skill3.h"
#include "game/battle/SkillSlot.h"
#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/SkillTable.h"

namespace {
SkillTable* SkillRow(int index) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_SKT_Table(index) : nullptr;
}
}  // namespace

MyStageSkillManager& MyStageSkillManager::Build(engine::GameObject& buttons, engine::GameObject& effectRoot) {
    auto& manager = buttons.addComponent<MyStageSkillManager>();
    for (int k = 0; k < kSkillCount; ++k) {
        engine::GameObject* frame = buttons.find("SkillSlot" + std::to_string(k));
        if (!frame) {
            engine::Log::error("MyStageSkillManager: no frame SkillSlot" + std::to_string(k));
            // The slot stays null, which UpdateWindow and Reset both check for.
            continue;
        }
        manager.m_SkillSlot[static_cast<size_t>(k)] = &SkillSlot::Build(*frame, k);
    }
    engine::GameObject& skills = buttons.createChild("Skills");
    manager.m_Skill0 = &Skill0::Build(skills, effectRoot);
    manager.m_Skill1 = &Skill1::Build(skills, effectRoot);
    manager.m_Skill2 = &Skill2::Build(skills, effectRoot);
    manager.m_Skill3 = &Skill3::Build(skills, effectRoot);
    // Registered last, when the slots and skills are already filled in.
    Main::Register(Main::m_MyStageSkillManager, manager);
    return manager;
}

void MyStageSkillManager::UpdateWindow() {
    for (int k = 0; k < kSkillCount; ++k) {
        // The table manager reports a missing row itself; without tables the buttons keep their art.
        SkillTable* row = SkillRow(k);
        if (!row) continue;
        if (SkillSlot* slot = m_SkillSlot[static_cast<size_t>(k)]) slot->SetData(row);
    }
    // Unlike the buttons above, the skills are handed a null row too when the table has none.
    if (m_Skill0) m_Skill0->SetData(SkillRow(0));
    if (m_Skill1) m_Skill1->SetData(SkillRow(1));
    if (m_Skill2) m_Skill2->SetData(SkillRow(2));
    if (m_Skill3) m_Skill3->SetData(SkillRow(3));
}

void MyStageSkillManager::Reset() {
    for (int k = 0; k < kSkillCount; ++k)
        if (SkillTable* row = SkillRow(k)) row->m_fLeftCoolTime = 0;
    // The buttons keep their own row pointers, so this pass still clears them when there is no
    // table manager to look rows up in.
    for (SkillSlot* slot : m_SkillSlot)
        if (slot && slot->m_pSKT) slot->m_pSKT->m_fLeftCoolTime = 0;
}

// Only dispatches: neither the cool-down nor the MP is checked here. An unknown index is logged
// and starts nothing.
void MyStageSkillManager::UseSkill(int index) {
    switch (index) {
        case Skill0::kIndex:
            if (m_Skill0) m_Skill0->UseSkill();
            break;
        case Skill1::kIndex:
            if (m_Skill1) m_Skill1->UseSkill();
            break;
        case Skill2::kIndex:
            if (m_Skill2) m_Skill2->UseSkill();
            break;
        case Skill3::kIndex:
            if (m_Skill3) m_Skill3->UseSkill();
            break;
        default:
            engine::Log::warning("MyStageSkillManager: no skill " + std::to_string(index));
    }
}
