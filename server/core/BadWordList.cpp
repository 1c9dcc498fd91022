/*
 * Folds the listed words once, at construction, so a lookup only folds the text it is given and
 * searches that for each stored key.
 */
#include "server/core/BadWordList.h"

#include "server/core/FileText.h"
#include "server/core/NicknameFolding.h"

BadWordList::BadWordList(std::vector<std::string> words) {
    for (std::string& word : words) {
        std::string folded = NicknameFolding::foldedKey(word);
        // A word that folds to nothing is dropped, because an empty key is found in every string
        // and would make contains() true for any nickname.
        if (!folded.empty()) words_.push_back(std::move(folded));
    }
}

BadWordList BadWordList::parse(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(start, end - start);
        if (!word.empty() && word.back() == '\r') word.remove_suffix(1);
        words.emplace_back(word);
        // Steps over the newline. A last line without one has end equal to text.size(), so start
        // passes the size and the loop ends.
        start = end + 1;
    }
    return BadWordList(std::move(words));
}

std::optional<BadWordList> BadWordList::load(const std::string& dataDir, std::string& error) {
    const std::string path = dataDir + "/Text/Badment";
    std::optional<std::string> text = FileText::read(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return parse(*text);
}

bool BadWordList::contains(std::string_view text) const {
    const std::string folded = NicknameFolding::foldedKey(text);
    for (const std::string& word : words_)
        if (folded.find(word) != std::string::npos) return true;
    return false;
}
