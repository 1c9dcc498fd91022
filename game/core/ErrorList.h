#pragma once
// The numbered texts of the interface in six languages, one list per process. It is empty until the
// login reply loads "GameTable/ErrorList"; until then every text is the empty text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ErrorListStruct.h"

class ErrorList {
  public:
    static constexpr int kFirstFixedLabelId = 20000;
    static constexpr int kLastFixedLabelId = 20700;

    static inline std::vector<ErrorListStruct> m_ErrorList;

    // Appends the rows of a numbered-text resource (table text format: header row and the piece after
    // the last row end dropped; rows with an empty cell 0 or 1 skipped; cell 0 the number, cells 1-6
    // the six languages). A missing resource or a row whose number is not a decimal 32-bit integer is
    // logged and adds nothing. Returns how many rows were added.
    static size_t Load_ErrorListFile(std::string_view path);
    // Same, from the text itself (name is only used in log messages).
    static size_t LoadFromText(std::string_view text, std::string_view name);

    // Text number n in the current language: the first entry with that number wins. Empty when the
    // number is not in the list.
    static std::string GetErrorText(int n);

    // Sets every label registered in IDManager under an id from 20000 through 20700 to the text of
    // that number.
    static void InitVoidDefaultText();

    // The profile's language index (0-5); 1 (English) when there is no profile or its index is out of
    // range (logged once).
    static int CurrentLanguageIndex();
    // Makes index the profile's language; false (and nothing kept) without a profile.
    static bool SetCurrentLanguageIndex(int32_t index);

    // Where the current language is kept: in the profile (game/profile), which is built on the core and
    // installs this when it is created. Without a profile get gives nothing and set returns false.
    struct LanguageSource {
        std::optional<int32_t> (*get)() = nullptr;
        bool (*set)(int32_t index) = nullptr;
    };
    static void InstallLanguageSource(LanguageSource source) { m_LanguageSource = source; }

    // Empties the list (tests, and a restart of the scene).
    static void Clear() { m_ErrorList.clear(); }

  private:
    static LanguageSource m_LanguageSource;
};
