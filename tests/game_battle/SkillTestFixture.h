#pragma once
// A fight on the manual clock with the battle screen open: the four skill rows (costs 20/30/40/50 MP,
// cool-downs 8/12/15/20 s, multiples 3/5/8/2, all open from level 1 unless a test says otherwise),
// an enemy that cannot die, frames of 1/128 s, and a recorder of every hit the enemy takes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/SkillSlot.h"
#include "game/battle/StageWindow.h"
#include "game/tables/SkillTable.h"
#include "tests/game_battle/StageTestFixture.h"

namespace skilltest {

constexpr double kSkillFrame = 1.0 / 128.0;
// Small enough that float HP still tells apart every hit of a skill (steps of 1/128).
constexpr float kEnemyHP = 1e5f;

struct Hit {
    double time;  // seconds after the skill was fired
    float damage;
};

class SkillTest : public stagetest::StageTest {
  protected:
    void SetUp() override {
        stagetest::StageTest::SetUp();
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        StageWindow::Build(ui);
        window = Main::m_StageWindow;
        manager = Main::m_MyStageSkillManager;
        FillSkillRows();
        startFight(StageType::Normal);
        enemyStat->m_MaxHP = kEnemyHP;
        enemyStat->m_CurHP = kEnemyHP;
        window->OpenWindow();
        attack = static_cast<float>(myStat->GetRealAttackStr());
    }

    void FillSkillRows() {
        const float cost[] = {20, 30, 40, 50};
        const float cool[] = {8, 12, 15, 20};
        const float multiple[] = {3, 5, 8, 2};
        tables->m_SKT.clear();
        for (int k = 0; k < 4; ++k) {
            auto row = std::make_unique<SkillTable>();
            row->m_Index = k;
            row->m_iOpenLevel = 1;
            row->m_DefaultNeedMP = cost[k];
            row->m_fDefaultCoolTime = cool[k];
            row->m_SkillATKMultiple = multiple[k];
            row->m_IconFileName = "skill_" + std::to_string(k);
            tables->m_SKT.push_back(std::move(row));
        }
    }

    SkillTable& row(int k) { return *tables->Find_SKT_Table(k); }
    SkillSlot& slot(int k) { return *manager->m_SkillSlot[static_cast<size_t>(k)]; }
    void givePassive(int passive) { petStat->m_CurPetPassiveIndex[0] = passive; }
    void chooseRune(int skill, int rune) { row(skill).m_UseRuneArrayIndex = rune; }

    // Frames of 1/128 s for `seconds`, with every drop of the enemy's HP and its time since `start`.
    void record(double seconds, double start = 0) {
        double t = start;
        for (double end = start + seconds; t < end - 1e-9;) {
            float before = enemyStat->m_CurHP;
            step(kSkillFrame);
            t += kSkillFrame;
            float lost = before - static_cast<float>(enemyStat->m_CurHP);
            if (lost != 0) hits.push_back({t, lost});
        }
    }

    StageWindow* window = nullptr;
    MyStageSkillManager* manager = nullptr;
    float attack = 0;
    std::vector<Hit> hits;
};

}  // namespace skilltest
