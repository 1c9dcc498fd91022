/*
 * Derives level, attack and maximum HP from the profile's experience, and keeps the HP and MP that
 * change during a battle. ResetStat has to run before ResetHP, which fills HP up to the maximum
 * computed there. The pet passives for attack and HP are built in at ResetStat, so a pet change
 * shows only after the next one, whereas runes are looked up on every attack or damage query. HP
 * and MP changes are passed on to Main::m_MyHPBar.
 */
#include "game/battle/MyStat.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/LevelRule.h"
#include "game/battle/MyHPBar.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/PetStat.h"
#include "game/battle/WeaponStat.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {
constexpr int kRunePassiveSkill = 3;  // skill whose runes act as passives of the character
constexpr int kRuneAttack = 0;        // skill 3 rune 0: attack +20 %
constexpr int kRuneDamageCut = 2;     // skill 3 rune 2: damage -20 %
constexpr int kRuneDoubleMP = 3;      // skill 3 rune 3: 2 MP per normal attack
constexpr int kImmuneSkill = 0;       // skill 0 with rune 2: immune while it runs
constexpr int kImmuneRune = 2;
constexpr int kMPRegenPassive = 2;
constexpr int kHPPassive = 6;
constexpr int kAttackPassive = 7;

// x / 100 * percent, truncated toward zero.
float TruncatedPercent(float value, float percent) {
    // Gives the bonus alone, not the total: 5 percent of 250 is 12.5, returned as 12.
    return static_cast<float>(static_cast<int64_t>(value / 100.f * percent));
}

const TableArray<LevelTable>* LevelRows() {
    return Main::m_GameTableManager ? &Main::m_GameTableManager->m_LVT : nullptr;
}
}  // namespace

MyStat& MyStat::Build(engine::GameObject& parent) {
    MyStat& stat = parent.createChild("MyStat").addComponent<MyStat>();
    Main::Register(Main::m_MyStat, stat);
    return stat;
}

// A row stores a single chosen rune index, so runes of one skill exclude each other: skill 3 gives
// extra attack, less damage or double MP, never two of them.
bool MyStat::IsRuneChosen(int skill, int rune) {
    if (!Main::m_GameTableManager) return false;
    const SkillTable* row = Main::m_GameTableManager->Find_SKT_Table(skill);
    return row && row->m_UseRuneArrayIndex == rune;
}

bool MyStat::HasPetPassive(int passive) {
    return Main::m_PetStat && Main::m_PetStat->isExistPassive(passive);
}

const LevelTable* MyStat::LevelRow(int level) {
    const TableArray<LevelTable>* rows = LevelRows();
    return rows ? LevelRule::RowOf(*rows, level, "LVT") : nullptr;
}

int MyStat::GetLevel(int64_t exp) const {
    const TableArray<LevelTable>* rows = LevelRows();
    return rows ? LevelRule::LevelOf(*rows, exp) : 1;
}

// Reads the profile directly, so it can be ahead of m_iLevel when experience was gained after the
// last ResetStat.
int MyStat::GetPlayerLevel() {
    const TableArray<LevelTable>* rows = LevelRows();
    if (!rows || !Main::m_UserData) return 1;
    return LevelRule::LevelOf(*rows, Main::m_UserData->m_CurExp);
}

int64_t MyStat::GetCurLevelExpValue(int64_t exp) const {
    return LevelRule::ExpInsideLevel(LevelRow(GetLevel(exp)), exp);
}

int64_t MyStat::GetCurLevelMaxExpValue(int64_t exp) const {
    const LevelTable* row = LevelRow(GetLevel(exp));
    return row ? int64_t{row->m_iNextLevelNeedExp} : 0;
}

void MyStat::ResetStat() {
    const int64_t exp = Main::m_UserData ? int64_t{Main::m_UserData->m_CurExp} : 0;
    const int level = GetLevel(exp);
    m_iLevel = level;
    const LevelTable* row = LevelRow(level);
    if (!row) engine::Log::warnOnce("MyStat.noLevelRow", "MyStat: no level table; stats stay at zero");

    float attack = row ? static_cast<float>(int{row->m_iMyATK}) : 0.f;
    // An attack of 250 becomes 262, as the bonus is truncated before it is added.
    if (HasPetPassive(kAttackPassive)) attack += TruncatedPercent(attack, 5.f);
    m_CurAttackStr = attack;

    float maxHP = row ? static_cast<float>(int{row->m_iMyHP}) : 0.f;
    if (HasPetPassive(kHPPassive)) maxHP += TruncatedPercent(maxHP, 30.f);
    m_MaxHP = maxHP;
    // HP starts at 0 and is not raised here, so a new character counts as dead until ResetHP.
    if (m_CurHP > maxHP) m_CurHP = maxHP;

    // Comes last because the bar reads the level, HP and maximum set above. It also takes the
    // clipped HP as its new baseline, so clipping does not pop up as damage.
    if (Main::m_MyHPBar) Main::m_MyHPBar->Reset();
}

void MyStat::ResetHP() {
    // Assigned directly because AddHP refuses a character at 0 HP; this is the way back from
    // death.
    m_CurHP = float{m_MaxHP};
    SetMP(static_cast<int>(kStartMP));
    RefreshHPBar();
    if (Main::m_MyStageSkillManager) Main::m_MyStageSkillManager->Reset();
}

void MyStat::SetMP(int value) {
    m_MaxMP = static_cast<float>(value);
    m_CurMP = static_cast<float>(value);
    RefreshMPGauge();
}

void MyStat::AddMP(float amount) {
    float mp = m_CurMP + amount;
    if (mp > m_MaxMP) mp = m_MaxMP;
    m_CurMP = mp;
    RefreshMPGauge();
}

float MyStat::GetAddMPValue() const {
    return IsRuneChosen(kRunePassiveSkill, kRuneDoubleMP) ? 2.f : 1.f;
}

void MyStat::AddHP(float amount) {
    // The exact comparison works because the clamp below stores exactly 0: 30 HP minus 50 ends at
    // 0, and later heals are ignored.
    if (m_CurHP == 0.f) return;
    float hp = m_CurHP + amount;
    if (hp < 0.f) hp = 0.f;
    if (hp > m_MaxHP) hp = m_MaxHP;
    m_CurHP = hp;
    RefreshHPBar();
}

float MyStat::ReduceDamage(float damage) const {
    if (IsRuneChosen(kRunePassiveSkill, kRuneDamageCut)) damage -= damage / 100.f * 20.f;
    // m_UseSkillIndex starts at 0 and keeps its value after a skill ends, so without m_isAttacking
    // the immunity would apply while no skill runs.
    if (m_isAttacking && m_UseSkillIndex == kImmuneSkill && IsRuneChosen(kImmuneSkill, kImmuneRune))
        return 0.f;
    return damage;
}

engine::GuardedFloat MyStat::GetRealAttackStr() const {
    float attack = m_CurAttackStr;
    if (Main::m_WeaponStat)
        attack += static_cast<float>(int{Main::m_WeaponStat->GetRealCurDeckWeaponTotalATK()});
    // Applied after the weapons, so it raises both parts: 100 own plus 50 from the deck gives 180.
    if (IsRuneChosen(kRunePassiveSkill, kRuneAttack)) attack += attack / 100.f * 20.f;
    return engine::GuardedFloat{attack};
}

bool MyStat::isCritical() const {
    return BattleRandom::Range(0, 100) < kCriticalPercent;
}

void MyStat::TickAutoMP(float deltaTime) {
    if (!HasPetPassive(kMPRegenPassive)) return;
    m_AutoAddMPTime += deltaTime;
    // The surplus is dropped and one call adds at most 1 MP. With frames of 0.3 s, the gain comes
    // on the fourth frame, at 1.2 s, and counting restarts from 0.
    if (m_AutoAddMPTime > kAutoMPInterval) {
        m_AutoAddMPTime = 0.f;
        AddMP(1.f);
    }
}

void MyStat::Update() {
    TickAutoMP(engine::Engine::current().time().deltaTime);
}

void MyStat::RefreshHPBar() {
    if (Main::m_MyHPBar) Main::m_MyHPBar->UpdateHPBar();
}

void MyStat::RefreshMPGauge() {
    if (Main::m_MyHPBar) Main::m_MyHPBar->UpdateMPGauge();
}
