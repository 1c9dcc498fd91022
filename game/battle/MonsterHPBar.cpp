/*
 * Turns the enemy's HP into a stack of coloured bars with a trailing slider behind the front one.
 * Init fixes the texts, the colours and the bar count for one enemy, so it must run after
 * EnemyStat has that enemy's values. Update then redraws from EnemyStat while the stage window is
 * visible, which means a hit needs no call to the bar. ComputeStack holds the arithmetic, and
 * m_fLerpHPValue carries the trail from one redraw to the next.
 */
#include "game/battle/MonsterHPBar.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/tables/PetTable.h"

namespace {
// The kind shown after a boss's name, by stage type (none for normal monsters).
int KindTextFor(StageType type) {
    switch (type) {
        case StageType::Normal_Boss:
            return 120;
        case StageType::SpecialBoss:
            return 121;
        case StageType::RankingBoss:
            return 122;
        case StageType::RankingBoss2:
            return 123;
        default:
            // 0 stands for no kind, and Init tests it as false to leave out the brackets.
            return 0;
    }
}

void SetSlider(engine::Slider* slider, float value) {
    if (slider) slider->setValue(value);
}

}  // namespace

// With 25000 of 40000 HP and a bar count of 4 this gives 2 full bars, a remainder of 5000 / 10000
// = 0.5 and colour entry (4 - 2) % 4 = 2.
MonsterHPBar::Stack MonsterHPBar::ComputeStack(float curHP, float maxHP, int maxBarCnt) {
    Stack stack;
    stack.fullBars = static_cast<int>(curHP / kHPPerBar);
    // An enemy with less than one bar of HP is measured against its own maximum, so 1000 of 4000
    // shows 0.25 and not 0.1. A maximum of 0 skips the division below.
    const float divisor = maxHP < kHPPerBar ? maxHP : kHPPerBar;
    stack.remainder = divisor > 0 ? std::fmod(curHP, kHPPerBar) / divisor : 0.f;
    // At full HP the remainder may be 0, as with 40000 of 40000, and the untouched enemy would
    // show an empty bar without this rule.
    stack.front = curHP == maxHP ? 1.f : stack.remainder;
    stack.colorIndex = std::abs((maxBarCnt - stack.fullBars) % 4);
    return stack;
}

void MonsterHPBar::SetColorTables() {
    m_HPBarColors = {engine::Color::rgb255(237, 28, 36), engine::Color::rgb255(242, 101, 34),
                     engine::Color::rgb255(247, 148, 29), engine::Color::rgb255(255, 242, 0)};
    m_HPBarLerpColors = {engine::Color::rgb255(246, 150, 121), engine::Color::rgb255(253, 173, 129),
                         engine::Color::rgb255(253, 198, 137), engine::Color::rgb255(255, 247, 153)};
    // Each back colour is the front colour of the next entry, and the last wraps round to the
    // first, so the bar behind announces the colour that comes next.
    m_HPBarBackColors = {m_HPBarColors[1], m_HPBarColors[2], m_HPBarColors[3], m_HPBarColors[0]};
}

void MonsterHPBar::ApplyColors(int index) {
    if (index < 0 || index > 3) return;
    if (m_FrontHPBarSprite) m_FrontHPBarSprite->setColor(m_HPBarColors[index]);
    if (m_FrontHPLerpBarSprite) m_FrontHPLerpBarSprite->setColor(m_HPBarLerpColors[index]);
    if (m_BackHPBarSprite) m_BackHPBarSprite->setColor(m_HPBarBackColors[index]);
}

void MonsterHPBar::Init(const PetTable* _pPET) {
    EnemyStat* enemy = Main::m_EnemyStat;
    if (!_pPET) engine::Log::warning("MonsterHPBar.Init: no creature row; the enemy's name stays empty");
    if (m_MonsterNameLabel) {
        std::string name;
        if (_pPET) {
            const int level = enemy ? int{enemy->m_iLevel} : 0;
            const std::string& creature =
                _pPET->m_Name[static_cast<size_t>(ErrorList::CurrentLanguageIndex())];
            name = "Lv." + std::to_string(level) + " " + creature;
            const StageManager* stage = Main::m_StageManager;
            if (const int kind = KindTextFor(stage ? stage->m_StageType : StageType::Normal))
                name += " (" + ErrorList::GetErrorText(kind) + ")";
        }
        // A long name (Spanish bosses) shrinks to fit its plate through the label's own fitting.
        m_MonsterNameLabel->setText(name);
    }
    SetColorTables();
    // The count is cut to whole bars just as fullBars is, so a maximum of 25000 gives 2 and a full
    // enemy starts at colour entry 0. UpdateHPBar needs this value and the colour tables, hence
    // its place after them.
    m_iMaxBarCnt = enemy ? static_cast<int>(float{enemy->m_MaxHP} / kHPPerBar) : 0;
    if (m_ElementSprite && _pPET)
        m_ElementSprite->setSpriteName(CommonFuctions::GetElementSpriteFileName(_pPET->m_iElementType));
    UpdateHPBar();
    SetActive(true);
}

void MonsterHPBar::Reset() {
    if (m_MonsterNameLabel) m_MonsterNameLabel->setText("");
    if (m_LeftHPLabel) m_LeftHPLabel->setText("");
    if (m_LeftHPBarCntLabel) m_LeftHPBarCntLabel->setText("");
    // The tables are filled here as well, since Reset may run before any Init and ApplyColors
    // reads them.
    SetColorTables();
    SetSlider(m_FrontHPBar, 1);
    ApplyColors(0);
    SetActive(false);
}

void MonsterHPBar::SetActive(bool active) {
    gameObject().setActive(active);
}

void MonsterHPBar::UpdateHPBar() {
    EnemyStat* enemy = Main::m_EnemyStat;
    if (!enemy) return;
    const float hp = enemy->m_CurHP;
    const Stack stack = ComputeStack(hp, enemy->m_MaxHP, m_iMaxBarCnt);
    if (m_LeftHPBarCntLabel)
        m_LeftHPBarCntLabel->setText(stack.fullBars > 0 ? "x" + std::to_string(stack.fullBars) : "");
    if (m_LeftHPLabel) m_LeftHPLabel->setText(std::to_string(static_cast<long long>(hp)));
    // When a bar empties the remainder jumps up, and the trail jumps with it instead of creeping
    // up from below. Going from 21000 to 18000 HP takes the remainder from 0.1 to 0.8, and the
    // trail starts at 0.8 too.
    if (stack.remainder > m_fLerpHPValue) m_fLerpHPValue = stack.remainder;
    SetSlider(m_FrontHPBar, stack.front);
    // Each call closes a quarter of the gap: with the front at 0.4, a trail at 0.8 goes to 0.7 and
    // then to 0.625. The speed therefore follows the number of redraws, not the time passed.
    m_fLerpHPValue += (stack.front - m_fLerpHPValue) * kTrailRate;
    SetSlider(m_FrontHPBarLerp, m_fLerpHPValue);
    ApplyColors(stack.colorIndex);
}

void MonsterHPBar::Update() {
    const StageWindow* window = Main::m_StageWindow;
    if (window && window->m_isVisible) UpdateHPBar();
}
