#pragma once
// The fixed labels of the character, skill, pet, passive reveal and pet card exchange screens
// (ids 20230-20239 and 20300-20318). Each label carries a WidgetID with the number of its text; until
// the numbered texts arrive with the login the label shows the caption kept here, which equals that
// numbered text.
#include <string>

#include "game/core/WindowParts.h"

namespace engine {
class Label;
}

class GrowthCaptions {
  public:
    // Character and skills.
    static constexpr int kCharTitle = 20230;
    static constexpr int kHP = 20231;
    static constexpr int kCharAttack = 20232;
    static constexpr int kExp = 20233;
    static constexpr int kLevelUpBtn = 20234;
    static constexpr int kLevelUpHint = 20235;
    static constexpr int kSkillBtn = 20236;
    static constexpr int kSkillTitle = 20237;
    static constexpr int kRunes = 20238;
    static constexpr int kMPCost = 20239;
    // Pets and the pet screen.
    static constexpr int kPetListTitle = 20300;
    static constexpr int kGiftBtn = 20301;
    static constexpr int kGiftHint = 20302;
    static constexpr int kRank = 20303;
    static constexpr int kPetAttack = 20304;
    static constexpr int kCards = 20305;
    static constexpr int kSummonBtn = 20306;
    static constexpr int kRankUpBtn = 20307;
    static constexpr int kUseBtn = 20308;
    static constexpr int kUnUseBtn = 20309;
    // Passive reveal and pet card exchange.
    static constexpr int kRevealTitle = 20310;
    static constexpr int kRevealOk = 20311;
    static constexpr int kExchangeTitle = 20312;
    static constexpr int kExchangeBtn = 20315;
    static constexpr int kExchangeHint = 20316;
    static constexpr int kTotalPetAttack = 20317;
    static constexpr int kInUse = 20318;

    // The in-code caption of one of those ids, or null for any other id.
    static const Caption* Find(int id);
    // Numbered text id in the current language once loaded; before that the in-code caption.
    static std::string Text(int id);
    // Puts WidgetID(id) on the label's object and shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
    // Shows the text again (after a language change or the login's texts).
    static void Refresh(engine::Label* label);
};
