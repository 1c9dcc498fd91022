/*
 * Turns marked-up text into single-colour runs in one left-to-right scan. At each byte parse asks
 * readTag whether a tag starts there; the literal text before a tag goes through appendText in the
 * colour on top of a stack, and the tag then changes that stack. strip joins the runs of the same
 * scan, so both agree on what counts as a tag.
 */
#include "engine/ui/LabelMarkup.h"

namespace engine {

namespace {
enum class TagKind { None, Push, Pop };

struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    Color color;
};

Tag readTag(std::string_view text, size_t pos) {
    if (text[pos] != '[') return {};
    if (text.substr(pos, 3) == "[-]") return {TagKind::Pop, 3, {}};
    for (size_t digits : {6u, 8u}) {
        // For "[FF0000]" the closing bracket must sit at pos + 7. The size test comes first so
        // that index stays inside the text.
        if (pos + digits + 2 > text.size() || text[pos + digits + 1] != ']') continue;
        if (auto color = Color::fromHex(text.substr(pos + 1, digits)))
            return {TagKind::Push, digits + 2, *color};
    }
    return {};
}

void appendText(std::vector<TextRun>& runs, std::string_view piece, Color color) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += piece;
    else
        runs.push_back({std::string(piece), color});
}
}  // namespace

std::vector<TextRun> LabelMarkup::parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    size_t literalStart = 0;
    for (size_t pos = 0; pos < text.size();) {
        Tag tag = readTag(text, pos);
        if (tag.kind == TagKind::None) {
            ++pos;
            continue;
        }
        appendText(runs, text.substr(literalStart, pos - literalStart), stack.back());
        // The base colour is never popped, so stack.back() stays valid after surplus "[-]" tags.
        if (tag.kind == TagKind::Push)
            stack.push_back(tag.color);
        else if (stack.size() > 1)
            stack.pop_back();
        pos += tag.length;
        literalStart = pos;
    }
    appendText(runs, text.substr(literalStart), stack.back());
    return runs;
}

std::string LabelMarkup::strip(std::string_view text) {
    std::string plain;
    for (const TextRun& run : parse(text)) plain += run.text;
    return plain;
}

}  // namespace engine
