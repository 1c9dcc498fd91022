#pragma once
// Cell kinds shared by the table records.
#include <array>
#include <string>
#include <vector>

// Six languages in language-index order: Korean, English, Japanese, Chinese simplified,
// Chinese traditional, Spanish.
inline constexpr int kLanguageCount = 6;

// One text per language.
using LanguageSet = std::array<std::string, kLanguageCount>;

// One list of dialogue lines per language.
using TalkLists = std::array<std::vector<std::string>, kLanguageCount>;
