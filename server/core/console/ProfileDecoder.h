#pragma once
// A saved profile's state strings decoded into what an operator reads: level, currencies, stage
// progress, skills with their runes, weapons with levels, decks, pets with ranks and cards, items
// and quest counters, named from the game's tables. The character information is read by the
// game's own reader (CharInfoState). A string that does not decode is reported in `problems`; the
// rest still decodes.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "server/core/console/GameCatalog.h"
#include "server/storage/ProfileStrings.h"

struct DecodedProfile {
    nlohmann::json view;  // sections for the player's page
    // One line per readable value, labelled so that two versions can be compared label by label.
    std::vector<std::pair<std::string, std::string>> fields;
};

struct ProfileFieldChange {
    std::string field;
    std::string before;  // "" when the field is new
    std::string after;   // "" when the field is gone
};

class ProfileDecoder {
  public:
    explicit ProfileDecoder(const GameCatalog& catalog) : catalog_(catalog) {}

    DecodedProfile decode(const ProfileStrings& strings) const;
    // What differs from `older` to `newer`, in the order of the newer version's fields.
    static std::vector<ProfileFieldChange> diff(const DecodedProfile& older, const DecodedProfile& newer);
    // The jewels of a character-information text, nullopt when it does not read.
    static std::optional<int64_t> jewelsOf(const std::string& charInfo);

  private:
    void decodeCharacter(const std::string& text, DecodedProfile& out) const;
    void decodeWeapons(const ProfileStrings& strings, DecodedProfile& out) const;
    void decodePets(const ProfileStrings& strings, DecodedProfile& out) const;
    void decodeItemsAndQuests(const ProfileStrings& strings, DecodedProfile& out) const;

    const GameCatalog& catalog_;
};
