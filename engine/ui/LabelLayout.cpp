#include "engine/ui/LabelLayout.h"

#include "engine/ui/LabelMarkup.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

size_t trimTrailingSpaces(std::string_view s, size_t start, size_t end) {
    while (end > start && isSpace(s[end - 1])) --end;
    return end;
}

// Chinese and Japanese text may break between any two characters. Korean separates its words with
// spaces, so Hangul wraps at spaces like Latin text and a word never splits across lines.
bool breaksAnywhere(char32_t cp) {
    bool hangul =
        (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF);
    return utf8::isCjk(cp) && !hangul;
}

// Punctuation that may not begin a line: it stays with the character before it.
bool closesLine(char32_t cp) {
    switch (cp) {
        case '.':
        case ',':
        case '!':
        case '?':
        case ':':
        case ';':
        case ')':
        case ']':
        case '}':
        case '%':
        case 0x2026 /* … */:
        case 0x3001 /* 、 */:
        case 0x3002 /* 。 */:
        case 0xFF0C /* ， */:
        case 0xFF0E /* ． */:
        case 0xFF01 /* ！ */:
        case 0xFF1F /* ？ */:
        case 0xFF09 /* ） */:
        case 0x300D /* 」 */:
        case 0x300F /* 』 */:
        case 0x3011 /* 】 */:
        case 0x300B /* 》 */:
        case 0x3009 /* 〉 */:
        case 0x30FC /* ー */:
        case 0x30FB /* ・ */:
        case 0xFF1A /* ： */:
        case 0xFF1B /* ； */:
            return true;
        default:
            return false;
    }
}

// End of the unbreakable piece starting at `pos`: one Chinese or Japanese character or one word,
// with the closing punctuation and the spaces that follow it.
size_t segmentEnd(std::string_view s, size_t pos, size_t end) {
    char32_t cp = 0;
    size_t next = utf8::next(s, pos, &cp);
    if (!breaksAnywhere(cp) && !isSpace(s[pos])) {
        while (next < end) {
            size_t after = utf8::next(s, next, &cp);
            if ((breaksAnywhere(cp) && !closesLine(cp)) || isSpace(s[next])) break;
            next = after;
        }
    }
    while (next < end) {
        size_t after = utf8::next(s, next, &cp);
        if (!closesLine(cp)) break;
        next = after;
    }
    while (next < end && isSpace(s[next])) ++next;
    return std::min(next, end);
}

struct ColorSpan {
    size_t start;
    Color color;
};
}  // namespace

float LabelLayout::measure(std::string_view text) {
    if (text.empty()) return 0;
    return measurer_.measure(text, label_.fontSize(), label_.face(), label_.bold()).x;
}

size_t LabelLayout::fittingPrefix(std::string_view s, size_t start, size_t end, float width) {
    size_t cut = utf8::next(s, start);  // at least one character per line
    while (cut < end) {
        size_t next = std::min(utf8::next(s, cut), end);
        if (measure(s.substr(start, next - start)) > width) break;
        cut = next;
    }
    return std::min(cut, end);
}

void LabelLayout::wrapParagraph(std::string_view s, size_t start, size_t end, float width,
                                std::vector<std::pair<size_t, size_t>>& lines) {
    size_t lineStart = start, pos = start;
    while (pos < end) {
        size_t segEnd = segmentEnd(s, pos, end);
        size_t visibleEnd = trimTrailingSpaces(s, lineStart, segEnd);
        if (measure(s.substr(lineStart, visibleEnd - lineStart)) <= width) {
            pos = segEnd;
            continue;
        }
        if (pos == lineStart) {
            // A single word wider than the line: cut it between characters.
            size_t cut = fittingPrefix(s, lineStart, visibleEnd, width);
            lines.emplace_back(lineStart, cut);
            lineStart = pos = cut;
        } else {
            lines.emplace_back(lineStart, trimTrailingSpaces(s, lineStart, pos));
            lineStart = pos;
        }
        while (lineStart < end && isSpace(s[lineStart])) ++lineStart;
        pos = lineStart;
    }
    if (lineStart < end) lines.emplace_back(lineStart, trimTrailingSpaces(s, lineStart, end));
}

std::vector<std::pair<size_t, size_t>> LabelLayout::breakLines(std::string_view plain, float width) {
    std::vector<std::pair<size_t, size_t>> lines;
    size_t start = 0;
    while (true) {
        size_t newline = plain.find('\n', start);
        size_t end = newline == std::string_view::npos ? plain.size() : newline;
        size_t contentEnd = (end > start && plain[end - 1] == '\r') ? end - 1 : end;
        if (width > 0 && contentEnd > start)
            wrapParagraph(plain, start, contentEnd, width, lines);
        else
            lines.emplace_back(start, contentEnd);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

Label::Layout LabelLayout::build() {
    Label::Layout layout;
    layout.rect = label_.localRect();
    layout.measurer = &measurer_;
    std::string plain;
    std::vector<ColorSpan> spans;
    if (label_.markupEnabled()) {
        for (TextRun& run : LabelMarkup::parse(label_.text())) {
            spans.push_back({plain.size(), run.color});
            plain += run.text;
        }
    } else {
        spans.push_back({0, Color::white()});
        plain = label_.text();
    }
    float lineHeight = measurer_.measure("Ag", label_.fontSize(), label_.face(), label_.bold()).y;
    layout.lineHeight = lineHeight > 0 ? lineHeight : label_.fontSize() * 1.25f;
    auto lines = breakLines(plain, label_.multiLine() ? layout.rect.w : 0);
    layout.lineCount = static_cast<int>(lines.size());

    const Rect& r = layout.rect;
    float total = layout.lineHeight * static_cast<float>(lines.size());
    float top = label_.vAlign() == VAlign::Top      ? r.y + r.h
                : label_.vAlign() == VAlign::Bottom ? r.y + total
                                                    : r.y + r.h / 2 + total / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto [first, last] = lines[i];
        float y = top - layout.lineHeight * static_cast<float>(i + 1);
        size_t firstPiece = layout.pieces.size();
        float x = 0;
        for (size_t s = 0; s < spans.size(); ++s) {
            size_t spanEnd = s + 1 < spans.size() ? spans[s + 1].start : plain.size();
            size_t a = std::max(first, spans[s].start), b = std::min(last, spanEnd);
            if (a >= b) continue;
            std::string_view text = std::string_view(plain).substr(a, b - a);
            float w = measure(text);
            layout.pieces.push_back({std::string(text), spans[s].color, {x, y}, {w, layout.lineHeight}});
            x += w;
        }
        float shift = label_.hAlign() == HAlign::Left    ? r.x
                      : label_.hAlign() == HAlign::Right ? r.x + r.w - x
                                                         : r.x + (r.w - x) / 2;
        for (size_t p = firstPiece; p < layout.pieces.size(); ++p) layout.pieces[p].origin.x += shift;
    }
    return layout;
}

}  // namespace engine
