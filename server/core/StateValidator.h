#pragma once
// Checks state strings with the rules the game's readers apply when the login reply delivers them,
// so the server never stores a text the game could not load again. Each check returns nullopt for
// a loadable text, or the reason it is refused. The empty text is always loadable (readers leave
// the profile as it is).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/TableSizes.h"
#include "server/storage/ProfileStrings.h"

class StateValidator {
  public:
    // The longest state string a reader accepts.
    static constexpr size_t kMaxLength = size_t{1} << 20;
    static constexpr size_t kDeckEntries = 25;

    explicit StateValidator(TableSizes tables) : tables_(tables) {}

    // The first refused string of a save, its key named in the reason.
    std::optional<std::string> check(const ProfileStrings& profile) const;

    // 26 comma-separated fields, the first 15 required; numbers of their width and index ranges.
    std::optional<std::string> checkCharInfo(std::string_view text) const;
    // One 32-bit entry per table slot; any count (pet ranks and cards, quest progress).
    std::optional<std::string> checkRecordList(std::string_view text) const;
    // 32-bit entries, at most one per item slot.
    std::optional<std::string> checkItemCounts(std::string_view text) const;
    // At least 25 32-bit weapon ids.
    std::optional<std::string> checkWeaponDecks(std::string_view text) const;
    // "|"-joined records of id, kind, experience and upgrade count; kinds must be weapon slots.
    std::optional<std::string> checkWeaponInven(std::string_view text) const;

  private:
    TableSizes tables_;
};
