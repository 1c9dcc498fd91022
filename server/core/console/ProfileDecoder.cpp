/*
 * Turns the stored profile strings into two results built side by side: a JSON view for display
 * and a flat, ordered list of labelled values for comparison. decode runs one step per group of
 * strings, and names, levels and quest sizes come from the catalog. Text that does not read is
 * noted under "problems" while the other parts are still decoded. diff then matches two flat lists
 * by label, so a label has to stay the same from version to version.
 */
#include "server/core/console/ProfileDecoder.h"

#include <map>
#include <optional>

#include "game/profile/CharInfoState.h"
#include "game/profile/StateText.h"

namespace {

using nlohmann::json;

void add(DecodedProfile& out, const std::string& label, const std::string& value) {
    out.fields.emplace_back(label, value);
}

std::string str(int64_t value) {
    return std::to_string(value);
}

// A comma list of 32-bit numbers; reports the string as a problem when it does not read.
std::vector<int32_t> numberList(const std::string& text, const char* key, DecodedProfile& out) {
    size_t bad = 0;
    std::optional<std::vector<int32_t>> list = StateText::ParseInt32List(StateText::SplitList(text), bad);
    if (!list) {
        out.view["problems"].push_back(std::string(key) + " entry " + str(static_cast<int64_t>(bad)) +
                                       " is not a number");
        return {};
    }
    return *list;
}

}  // namespace

DecodedProfile ProfileDecoder::decode(const ProfileStrings& strings) const {
    DecodedProfile out;
    // Created before the steps run, so a profile without problems shows an empty array instead of
    // lacking the key.
    out.view["problems"] = json::array();
    decodeCharacter(strings.charInfo, out);
    decodeWeapons(strings, out);
    decodePets(strings, out);
    decodeItemsAndQuests(strings, out);
    return out;
}

void ProfileDecoder::decodeCharacter(const std::string& text, DecodedProfile& out) const {
    // nlohmann::json keeps object members in a std::map, so this reference stays valid while
    // further keys are added to the view. The other steps rely on the same.
    json& c = out.view["character"];
    c = json::object();
    out.view["skills"] = json::array();
    // An empty string is not reported as a problem; character and skills simply stay empty.
    if (text.empty()) return;
    std::string error;
    std::optional<CharInfoState> info = CharInfoState::Parse(text, error);
    if (!info) {
        out.view["problems"].push_back("MyCharInfoState: " + error);
        return;
    }
    const int32_t level = GameCatalog::levelFor(catalog_.levelMinExp, info->exp);
    // Writes one value to both results. Strings are taken as they are, because dump would put
    // quotes around them: none, not "none".
    auto put = [&](const char* key, const std::string& label, const json& value) {
        c[key] = value;
        add(out, label, value.is_string() ? value.get<std::string>() : value.dump());
    };
    put("level", "Level", level);
    put("experience", "Experience", info->exp);
    put("points", "Points", info->point);
    put("jewels", "Jewels", info->jewel);
    // Optional values that are absent from the text show as 0, here and below, so absent and 0
    // look the same to the console.
    put("battlePoints", "Battle points", info->battlePoint.value_or(0));
    put("currentStage", "Current stage", info->curStage);
    put("subStage", "Sub-stage", info->curSubStage.value_or(0));
    put("highestStageCleared", "Highest stage cleared", info->maxClearStage.value_or(0));
    put("highestBossStageCleared", "Highest boss stage cleared", info->maxClearBossStage.value_or(0));
    put("selectedPet", "Selected pet",
        info->selectedPet < 0 ? std::string("none")
                              : GameCatalog::nameOf(catalog_.petNames, info->selectedPet));
    // Stored counting from 0 and shown counting from 1, matching the "Deck 1" labels made in
    // decodeWeapons.
    put("activeDeck", "Active weapon deck", info->weaponDeck + 1);
    put("petGiftGauge", "Pet gift gauge", info->petGiftCnt);
    put("language", "Language", info->language);
    put("lastWeaponId", "Last weapon id", info->lastWeaponId);
    put("uncollectedRewardPoints", "Uncollected reward points", info->rewardPoint.value_or(0));
    put("lastRewardTime", "Last reward accounting", info->lastPauseTime);
    put("nextLevelReward", "Next level reward at", info->nextLevelReward.value_or(0));
    put("lobbyCharacter", "Lobby character", info->lobbyChar.value_or(0));
    put("lobbyBackground", "Lobby background", info->lobbyBG.value_or(0));
    for (int skill = 0; skill < CharInfoState::kSkillCount; ++skill) {
        const int32_t choice = info->runeChoice[skill];
        std::string rune = "none";
        // The choice is a position in the skill's own rune list, and the entry there is the index
        // into the rune names. If a skill's list is 14, 15, choice 1 gives the name of rune 15. A
        // choice beyond the list shows as "choice 2", and a negative one as "none".
        if (choice >= 0 && skill < static_cast<int>(catalog_.skillRunes.size()) &&
            choice < static_cast<int>(catalog_.skillRunes[skill].size()))
            rune = GameCatalog::nameOf(catalog_.runeNames, catalog_.skillRunes[skill][choice]);
        else if (choice >= 0)
            rune = "choice " + str(choice);
        const std::string name = GameCatalog::nameOf(catalog_.skillNames, skill);
        out.view["skills"].push_back({{"skill", name}, {"rune", rune}});
        add(out, "Skill " + name + ": rune", rune);
    }
}

void ProfileDecoder::decodeWeapons(const ProfileStrings& strings, DecodedProfile& out) const {
    json& weapons = out.view["weapons"];
    weapons = json::array();
    for (std::string_view record : StateText::Split(strings.weaponInven, '|')) {
        // Skips the empty piece a leading or trailing "|" leaves, without calling it a problem.
        if (record.size() <= 1) continue;
        std::vector<std::string_view> f = StateText::SplitList(record);
        // The size test guards each access, so a short record yields nullopt instead of reading
        // past the end. For "7,3,1200,2" the id is 7, the kind 3, the experience 1200 and the
        // upgrades 2; fields after the fourth are ignored.
        std::optional<int32_t> id = f.size() >= 4 ? StateText::ParseInt32(f[0]) : std::nullopt;
        std::optional<int32_t> kind = f.size() >= 4 ? StateText::ParseInt32(f[1]) : std::nullopt;
        std::optional<int64_t> exp = f.size() >= 4 ? StateText::ParseInt64(f[2]) : std::nullopt;
        std::optional<int32_t> upgrades = f.size() >= 4 ? StateText::ParseInt32(f[3]) : std::nullopt;
        if (!id || !kind || !exp || !upgrades) {
            // Quotes at most 40 bytes of the bad record and moves on, so one broken weapon does
            // not hide the others.
            out.view["problems"].push_back("WeaponInvenState record \"" + std::string(record.substr(0, 40)) +
                                           "\" does not read");
            continue;
        }
        const std::string name = GameCatalog::nameOf(catalog_.weaponNames, *kind);
        const int32_t level = GameCatalog::levelFor(catalog_.weaponLevelMinExp, *exp);
        weapons.push_back({{"id", *id},
                           {"kind", *kind},
                           {"name", name},
                           {"level", level},
                           {"experience", *exp},
                           {"upgrades", *upgrades}});
        // The id keeps two weapons of the same kind apart in diff. Experience goes only into the
        // view, so a gain within one level does not show up as a difference.
        const std::string label = "Weapon " + str(*id) + " (" + name + ")";
        add(out, label + ": level", str(level));
        add(out, label + ": upgrades", str(*upgrades));
    }
    std::vector<int32_t> deck = numberList(strings.weaponDeck, "WeaponDeckState", out);
    json& decks = out.view["decks"];
    decks = json::array();
    // The flat list holds up to five decks of five slots: index 7 is deck 2, slot 3. A list of 12
    // numbers gives decks of 5, 5 and 2 slots, and entries past the 25th are ignored.
    for (size_t d = 0; d < 5 && d * 5 < deck.size(); ++d) {
        json slots = json::array();
        for (size_t s = 0; s < 5 && d * 5 + s < deck.size(); ++s) slots.push_back(deck[d * 5 + s]);
        decks.push_back(slots);
        add(out, "Deck " + str(static_cast<int64_t>(d) + 1), slots.dump());
    }
}

void ProfileDecoder::decodePets(const ProfileStrings& strings, DecodedProfile& out) const {
    std::vector<int32_t> ranks = numberList(strings.petRank, "PetCurRankState", out);
    std::vector<int32_t> cards = numberList(strings.petCard, "PetCurPetCardCntState", out);
    json& pets = out.view["pets"];
    pets = json::array();
    // Ranks and cards are parallel lists that may differ in length, so the longer one sets the
    // range and the shorter one counts as 0 beyond its end.
    for (size_t slot = 0; slot < std::max(ranks.size(), cards.size()); ++slot) {
        const int32_t rank = slot < ranks.size() ? ranks[slot] : 0;
        const int32_t count = slot < cards.size() ? cards[slot] : 0;
        // A pet with neither rank nor cards is left out. In diff, a pet that falls to 0 and 0
        // therefore appears as a removed field, not as a change to 0.
        if (rank == 0 && count == 0) continue;
        const std::string name = GameCatalog::nameOf(catalog_.petNames, static_cast<int64_t>(slot));
        pets.push_back({{"slot", slot}, {"name", name}, {"rank", rank}, {"cards", count}});
        add(out, "Pet " + name + ": rank", str(rank));
        add(out, "Pet " + name + ": cards", str(count));
    }
}

void ProfileDecoder::decodeItemsAndQuests(const ProfileStrings& strings, DecodedProfile& out) const {
    std::vector<int32_t> counts = numberList(strings.itemCount, "InvenItemCntState", out);
    json& items = out.view["items"];
    items = json::array();
    for (size_t slot = 0; slot < counts.size(); ++slot) {
        // Only an exact 0 is left out; a negative count still shows.
        if (counts[slot] == 0) continue;
        const std::string name = GameCatalog::nameOf(catalog_.itemNames, static_cast<int64_t>(slot));
        items.push_back({{"slot", slot}, {"name", name}, {"count", counts[slot]}});
        add(out, "Item " + name, str(counts[slot]));
    }
    std::vector<int32_t> progress = numberList(strings.questValue, "QuestValue", out);
    std::vector<int32_t> rewarded = numberList(strings.questGetValue, "QuestGetValue", out);
    json& quests = out.view["quests"];
    quests = json::array();
    // Unlike pets and items, quests at 0 are listed too.
    for (size_t slot = 0; slot < std::max(progress.size(), rewarded.size()); ++slot) {
        const int32_t now = slot < progress.size() ? progress[slot] : 0;
        const int32_t paid = slot < rewarded.size() ? rewarded[slot] : 0;
        std::string text = GameCatalog::nameOf(catalog_.questTexts, static_cast<int64_t>(slot));
        if (slot < catalog_.questSizes.size()) {
            // Puts the quest's size in place of the first "{0}": "Clear {0} stages" with size 50
            // reads "Clear 50 stages". The text is a copy, so the catalog keeps its placeholder.
            // Without a known size the placeholder stays visible.
            const size_t mark = text.find("{0}");
            if (mark != std::string::npos) text.replace(mark, 3, str(catalog_.questSizes[slot]));
        }
        quests.push_back({{"slot", slot}, {"text", text}, {"progress", now}, {"rewarded", paid}});
        // Labelled by slot and not by text, so quests with equal wording do not collide in diff.
        add(out, "Quest " + str(static_cast<int64_t>(slot)) + ": progress", str(now));
        add(out, "Quest " + str(static_cast<int64_t>(slot)) + ": rewarded", str(paid));
    }
}

// Lists changed and added fields in the newer profile's order, then removed ones in the older's.
// From Level 3 and Item A 2 to Level 4 and Item B 1, it gives Level 3 to 4, Item B from empty to
// 1, and Item A from 2 to empty.
std::vector<ProfileFieldChange> ProfileDecoder::diff(const DecodedProfile& older,
                                                     const DecodedProfile& newer) {
    std::map<std::string, std::string> before(older.fields.begin(), older.fields.end());
    std::vector<ProfileFieldChange> changes;
    for (const auto& [field, value] : newer.fields) {
        auto found = before.find(field);
        if (found == before.end()) {
            changes.push_back({field, "", value});
            continue;
        }
        if (found->second != value) changes.push_back({field, found->second, value});
        // Matched labels leave the map, so what remains after the loop is what the newer profile
        // no longer has.
        before.erase(found);
    }
    // Walks the older list and not the map, which would give alphabetical order.
    for (const auto& [field, value] : older.fields)
        if (before.count(field)) changes.push_back({field, value, ""});
    return changes;
}

// Returns nullopt for text that does not parse, so a caller can tell an unreadable profile from a
// balance of 0.
std::optional<int64_t> ProfileDecoder::jewelsOf(const std::string& charInfo) {
    std::string error;
    std::optional<CharInfoState> info = CharInfoState::Parse(charInfo, error);
    if (!info) return std::nullopt;
    return info->jewel;
}
