/*
 * Works the character screens one action per call. Act() first finishes a press in progress, then
 * goes by priority: a level, a rune, a level reward, and last closing what is open. Each step
 * looks at which window is visible now and makes the next tap towards its goal, so opening,
 * waiting and tapping spread over several calls without a stored script. Between calls only the
 * held button and the level at its press are remembered, besides the tally. Waiting for a panel to
 * settle also returns true, which keeps the caller coming back.
 */
#include "app/autoplay/AutoCharacter.h"

#include <array>

#include "app/autoplay/AutoGrowthScreens.h"
#include "app/autoplay/AutoTap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/MyStat.h"
#include "game/core/Main.h"
#include "game/core/OptionWindow.h"
#include "game/growth/CharExpPurchase.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/growth/RuneSlot.h"
#include "game/growth/SkillInfoSlot.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

// The runes of each skill the autoplay likes best first: no MP for Fourfold Slash, then its ward and
// its heal; no MP for Gale Flurry, then the guard break and the bleed; Hellfire for Flame Barrage, else
// a training rune (never the one that doubles the cost); attack for Starburst, then the damage cut.
constexpr std::array<std::array<int, 3>, 4> kRunePreference{{{0, 2, 1}, {2, 1, 0}, {3, 0, 1}, {0, 2, 1}}};

// A place is a position in the skill's own rune list; the list holds the index under which the
// rune table is searched. A place outside the list gives null.
const RuneTable* RuneOf(const SkillTable& skill, int place) {
    if (place < 0 || place >= static_cast<int>(skill.m_RuneIndex.size()) || !Main::m_GameTableManager)
        return nullptr;
    return Main::m_GameTableManager->Find_RNT_Table(skill.m_RuneIndex[static_cast<size_t>(place)]);
}

SkillTable* Skill(int index) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_SKT_Table(index) : nullptr;
}

bool LevelRewardDue() {
    const UserData* user = Main::m_UserData;
    return user && MyStat::GetPlayerLevel() >= int{user->m_NextGetLevelReward};
}

}  // namespace

// Returns the first place in the preference order whose rune is unlocked. For skill 2 the order is
// 3, 0, 1: place 3 wins once the level reaches its unlock level, until then 0 or else 1, and place
// 2 is never chosen.
int AutoCharacter::WantedRune(int skill) {
    const SkillTable* row = Skill(skill);
    if (!row || skill < 0 || skill >= static_cast<int>(kRunePreference.size())) return -1;
    const int level = MyStat::GetPlayerLevel();
    for (int place : kRunePreference[static_cast<size_t>(skill)]) {
        const RuneTable* rune = RuneOf(*row, place);
        if (rune && level >= rune->m_UnLockLevel) return place;
    }
    return -1;
}

bool AutoCharacter::Act() {
    // A held button comes before everything else, since no other branch would release it.
    if (held_) return KeepHolding();
    MyCharInfoWindow* screen = Main::m_MyCharInfoWindow;
    if (!screen || !Main::m_UserData || !Main::m_MyStat) return false;
    if (WantsLevel()) {
        if (!screen->m_isVisible) return AutoTap::Tap(AutoGrowthScreens::MenuButton("MyCharBtn"));
        // The skill window has to be closed before the level-up button is pressed, and that takes
        // a call of its own.
        if (Main::m_SkillInfoWindow && Main::m_SkillInfoWindow->m_isVisible)
            return AutoTap::Tap(AutoGrowthScreens::CloseButton(Main::m_SkillInfoWindow->m_MainPanel));
        if (!AutoGrowthScreens::Settled(screen->m_MainPanel)) return true;
        if (!AutoTap::Press(screen->m_LevelUpBtn)) return false;
        held_ = screen->m_LevelUpBtn;
        // KeepHolding() compares against this level to tell that the purchase went through.
        levelAtPress_ = MyStat::GetPlayerLevel();
        return true;
    }
    if (runes_ && WantsRune()) return ChooseRune();
    if (LevelRewardDue()) return TakeLevelReward();
    return CloseScreens();
}

// The finger stays on the button until the level changes or the button lets go by itself (nothing
// left to buy).
bool AutoCharacter::KeepHolding() {
    const MyCharInfoWindow* screen = Main::m_MyCharInfoWindow;
    const int level = MyStat::GetPlayerLevel();
    // A hidden screen or a cleared m_EnchantOn ends the hold even when the level hasn't changed.
    const bool buying = screen && screen->m_isVisible && screen->m_EnchantOn;
    if (buying && level == levelAtPress_) return true;
    AutoTap::Release(held_);
    held_ = nullptr;
    // Counts once per hold, and only when the level differs from the one at the press; a hold that
    // ended without a level adds nothing.
    if (level != levelAtPress_) ++tally_.levelUps;
    return true;
}

// Uses the user data and the stats without a null check, so it relies on Act() having tested both.
// The points must cover the whole remainder: with 500 missing, 499 points give false and 500 pass
// this test.
bool AutoCharacter::WantsLevel() const {
    const UserData& user = *Main::m_UserData;
    const MyStat& stat = *Main::m_MyStat;
    const int64_t missing = CharExpPurchase::MissingForNextLevel(user, stat);
    return missing > 0 && int64_t{user.m_Point} >= missing && CharExpPurchase::Step(user, stat) > 0;
}

bool AutoCharacter::WantsRune() const {
    for (int skill = 0; skill < SkillInfoWindow::kSkillCount; ++skill) {
        const SkillTable* row = Skill(skill);
        const int wanted = WantedRune(skill);
        if (row && wanted >= 0 && row->m_UseRuneArrayIndex != wanted) return true;
    }
    return false;
}

// The way runs from the menu bar to the character screen, its skill button and then the rune. Only
// one rune is tapped per call; the next call looks for the next skill that differs from its wanted
// place.
bool AutoCharacter::ChooseRune() {
    MyCharInfoWindow* screen = Main::m_MyCharInfoWindow;
    SkillInfoWindow* skills = Main::m_SkillInfoWindow;
    if (!skills) return false;
    if (!skills->m_isVisible) {
        if (!screen->m_isVisible) return AutoTap::Tap(AutoGrowthScreens::MenuButton("MyCharBtn"));
        if (!AutoGrowthScreens::Settled(screen->m_MainPanel)) return true;
        return AutoTap::Tap(screen->m_SkillBtn);
    }
    if (!AutoGrowthScreens::Settled(skills->m_MainPanel)) return true;
    for (int skill = 0; skill < SkillInfoWindow::kSkillCount; ++skill) {
        SkillInfoSlot* row = skills->m_SkillSlot[static_cast<size_t>(skill)];
        const int wanted = WantedRune(skill);
        if (!row || !row->m_pSKT || wanted < 0 || row->m_pSKT->m_UseRuneArrayIndex == wanted) continue;
        RuneSlot* rune = row->m_RuneSlot[static_cast<size_t>(wanted)];
        if (!rune || !rune->m_Button) return false;
        ++tally_.runeChoices;
        return AutoTap::Tap(&rune->m_Button->gameObject());
    }
    return false;
}

bool AutoCharacter::TakeLevelReward() {
    OptionWindow* options = Main::m_OptionWindow;
    if (!options) return false;
    if (!options->m_isVisible) return AutoTap::Tap(AutoGrowthScreens::MenuButton("MenuBtn"));
    if (!AutoGrowthScreens::Settled(options->m_MainPanel)) return true;
    // Settled() is false for a null panel, so m_MainPanel can be used here without another check.
    engine::GameObject* take = options->m_MainPanel->find("TakeBtn");
    if (!AutoTap::Tap(take)) return false;
    ++tally_.levelRewards;
    return true;
}

// Closes the screens these steps opened: the skill window, the character screen, the options.
bool AutoCharacter::CloseScreens() {
    // Goes from the skill window back to the screen it was opened from, one window per call. The
    // menu bar buttons that opened the other two also close them. The false at the end tells the
    // caller that nothing is left to do.
    if (Main::m_SkillInfoWindow && Main::m_SkillInfoWindow->m_isVisible)
        return AutoTap::Tap(AutoGrowthScreens::CloseButton(Main::m_SkillInfoWindow->m_MainPanel));
    if (Main::m_MyCharInfoWindow && Main::m_MyCharInfoWindow->m_isVisible)
        return AutoTap::Tap(AutoGrowthScreens::MenuButton("MyCharBtn"));
    if (Main::m_OptionWindow && Main::m_OptionWindow->m_isVisible)
        return AutoTap::Tap(AutoGrowthScreens::MenuButton("MenuBtn"));
    return false;
}
