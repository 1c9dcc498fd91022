#include "engine/ui/LabelLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LabelMarkup.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
// Shrinking on one line goes at most this far down for a multi-line label before it wraps.
constexpr float kMultiLineShrink = 0.8f;
// A text of at most this many characters without a space is one word: it shrinks to the floor on
// one line before it wraps, in every script ("ジュエル" is not split into "ジュ" and "エル").
constexpr size_t kShortWordLength = 8;
// Rounding slack when comparing measured text with its box.
constexpr float kSlack = 0.5f;

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

size_t trimTrailingSpaces(std::string_view s, size_t start, size_t end) {
    while (end > start && isSpace(s[end - 1])) --end;
    return end;
}

size_t skipSpaces(std::string_view s, size_t pos, size_t end) {
    while (pos < end && isSpace(s[pos])) ++pos;
    return pos;
}

bool isShortWord(std::string_view s) {
    return s.find_first_of(" \t\n") == std::string_view::npos && utf8::length(s) <= kShortWordLength;
}

struct ColorSpan {
    size_t start;
    Color color;
};

// The sizes tried from the font size down to the floor, one canvas unit apart, the floor last.
std::vector<float> sizesDown(float from, float to) {
    std::vector<float> sizes;
    for (float s = from; s > to + 0.01f; s -= 1.f) sizes.push_back(s);
    sizes.push_back(to);
    return sizes;
}
}  // namespace

float LabelLayout::measure(std::string_view text, float fontSize) {
    if (text.empty()) return 0;
    return measurer_.measure(text, fontSize, label_.face(), label_.bold()).x;
}

float LabelLayout::lineHeightAt(float fontSize) {
    float h = measurer_.measure("Ag", fontSize, label_.face(), label_.bold()).y;
    return h > 0 ? h : fontSize * 1.25f;
}

// The height the lines take: every line but the last at its line height, the last at the font
// size (the space under the last line's glyphs is not part of the text).
float LabelLayout::blockHeight(size_t lines, float fontSize) {
    if (lines == 0) return 0;
    const float lineHeight = lineHeightAt(fontSize);
    return lineHeight * static_cast<float>(lines - 1) + std::min(fontSize, lineHeight);
}

void LabelLayout::wrapParagraph(std::string_view s, size_t start, size_t end, float width, Attempt& attempt) {
    size_t lineStart = start;
    while (lineStart < end) {
        // The furthest allowed break whose line still fits; without one, the first (the word stays
        // whole and the line is too wide).
        size_t fitEnd = 0, firstBreak = 0;
        for (size_t i = lineStart; i < end; ++i) {
            bool breakHere = i + 1 == end || breaks_[i] != LineBreaker::Break::None;
            if (!breakHere) continue;
            size_t visible = trimTrailingSpaces(s, lineStart, i + 1);
            if (firstBreak == 0) firstBreak = i + 1;
            if (measure(s.substr(lineStart, visible - lineStart), attempt.fontSize) > width + kSlack) break;
            fitEnd = i + 1;
        }
        size_t lineEnd = fitEnd ? fitEnd : firstBreak;
        size_t visible = trimTrailingSpaces(s, lineStart, lineEnd);
        if (!fitEnd) attempt.tooWide = true;
        attempt.lines.push_back({lineStart, visible});
        lineStart = skipSpaces(s, lineEnd, end);
    }
}

LabelLayout::Attempt LabelLayout::lay(std::string_view plain, float width, float fontSize, bool wrap) {
    Attempt attempt;
    attempt.fontSize = fontSize;
    size_t start = 0;
    while (true) {
        size_t newline = plain.find('\n', start);
        size_t end = newline == std::string_view::npos ? plain.size() : newline;
        size_t contentEnd = (end > start && plain[end - 1] == '\r') ? end - 1 : end;
        if (wrap && width > 0 && contentEnd > start) {
            wrapParagraph(plain, start, contentEnd, width, attempt);
        } else {
            size_t visible = trimTrailingSpaces(plain, start, contentEnd);
            attempt.lines.push_back({start, visible});
            if (width > 0 && measure(plain.substr(start, visible - start), fontSize) > width + kSlack)
                attempt.tooWide = true;
        }
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return attempt;
}

bool LabelLayout::fits(const Attempt& attempt, float boxHeight) {
    if (attempt.tooWide) return false;
    return boxHeight <= 0 || blockHeight(attempt.lines.size(), attempt.fontSize) <= boxHeight + kSlack;
}

size_t LabelLayout::ellipsisCut(std::string_view s, const Line& line, float width, float fontSize) {
    size_t cut = line.last;
    while (cut > line.first) {
        std::string candidate(s.substr(line.first, cut - line.first));
        candidate += kEllipsis;
        if (measure(candidate, fontSize) <= width + kSlack) break;
        cut = trimTrailingSpaces(s, line.first, utf8::previous(s, cut));
    }
    return cut;
}

// Keeps the lines the box holds and cuts every line that is still too wide, and the last kept
// line when some were dropped, with an ellipsis.
void LabelLayout::truncate(std::string_view s, Attempt& attempt, float width, float boxHeight) {
    size_t maxLines = attempt.lines.size();
    if (boxHeight > 0) {
        const float lineHeight = lineHeightAt(attempt.fontSize);
        float extra = (boxHeight + kSlack - std::min(attempt.fontSize, lineHeight)) / lineHeight;
        maxLines = std::min(maxLines, static_cast<size_t>(std::max(0.f, std::floor(extra))) + 1);
    }
    bool dropped = maxLines < attempt.lines.size();
    attempt.lines.resize(maxLines);
    for (size_t i = 0; i < attempt.lines.size(); ++i) {
        Line& line = attempt.lines[i];
        bool last = i + 1 == attempt.lines.size();
        bool wide = measure(s.substr(line.first, line.last - line.first), attempt.fontSize) > width + kSlack;
        if (!wide && !(last && dropped)) continue;
        line.last = ellipsisCut(s, line, width, attempt.fontSize);
        line.ellipsis = true;
    }
}

LabelLayout::Attempt LabelLayout::fitText(std::string_view plain) {
    const Rect r = label_.localRect();
    const float nominal = label_.fontSize();
    const bool multiLine = label_.multiLine();
    if (r.w <= 0 || plain.empty()) return lay(plain, 0, nominal, false);

    float floor = label_.minFontSize() > 0 ? label_.minFontSize() : Label::kReadableFontSize;
    floor = std::min(floor, nominal);
    const bool shrinkFully = !multiLine || isShortWord(plain);
    const float shrinkFirstFloor = shrinkFully ? floor : std::max(floor, nominal * kMultiLineShrink);
    for (float size : sizesDown(nominal, shrinkFirstFloor)) {
        Attempt attempt = lay(plain, r.w, size, false);
        if (fits(attempt, r.h)) return attempt;
    }
    if (multiLine) {
        for (float size : sizesDown(nominal, floor)) {
            Attempt attempt = lay(plain, r.w, size, true);
            if (fits(attempt, r.h)) return attempt;
        }
    }
    Attempt last = lay(plain, r.w, floor, multiLine);
    truncate(plain, last, r.w, r.h);
    return last;
}

std::vector<std::pair<size_t, size_t>> LabelLayout::breakLines(std::string_view plain, float width) {
    breaks_ = LineBreaker::opportunities(plain, label_.face());
    std::vector<std::pair<size_t, size_t>> lines;
    for (const Line& line : lay(plain, width, label_.fontSize(), width > 0).lines)
        lines.emplace_back(line.first, line.last);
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
    breaks_ = LineBreaker::opportunities(plain, label_.face());
    const Attempt fitted = fitText(plain);
    const float fontSize = fitted.fontSize;
    layout.fit.fontSize = fontSize;
    layout.fit.truncated =
        std::any_of(fitted.lines.begin(), fitted.lines.end(), [](const Line& l) { return l.ellipsis; });
    layout.lineHeight = lineHeightAt(fontSize);
    layout.lineCount = static_cast<int>(fitted.lines.size());

    const Rect& r = layout.rect;
    // The glyphs fill about the font size of each line's height: a top-aligned text puts its first
    // glyphs, not the space above them, at the box's top (and a bottom-aligned one its last at the
    // bottom), so text that fits the box is drawn inside it.
    float total = layout.lineHeight * static_cast<float>(fitted.lines.size());
    float gap = std::max(0.f, layout.lineHeight - fontSize) / 2;
    float top = label_.vAlign() == VAlign::Top      ? r.y + r.h + gap
                : label_.vAlign() == VAlign::Bottom ? r.y + total - gap
                                                    : r.y + r.h / 2 + total / 2;
    float left = r.x + r.w, right = r.x;
    for (size_t i = 0; i < fitted.lines.size(); ++i) {
        const Line& line = fitted.lines[i];
        float y = top - layout.lineHeight * static_cast<float>(i + 1);
        size_t firstPiece = layout.pieces.size();
        float x = 0;
        for (size_t s = 0; s < spans.size(); ++s) {
            size_t spanEnd = s + 1 < spans.size() ? spans[s + 1].start : plain.size();
            size_t a = std::max(line.first, spans[s].start), b = std::min(line.last, spanEnd);
            bool endsLine = line.ellipsis && spanEnd >= line.last && spans[s].start <= line.last;
            if (a >= b && !endsLine) continue;
            std::string text = a < b ? plain.substr(a, b - a) : std::string();
            if (endsLine) text += kEllipsis;
            float w = measure(text, fontSize);
            layout.pieces.push_back({text, spans[s].color, {x, y}, {w, layout.lineHeight}});
            x += w;
            if (endsLine) break;
        }
        float shift = label_.hAlign() == HAlign::Left    ? r.x
                      : label_.hAlign() == HAlign::Right ? r.x + r.w - x
                                                         : r.x + (r.w - x) / 2;
        for (size_t p = firstPiece; p < layout.pieces.size(); ++p) layout.pieces[p].origin.x += shift;
        left = std::min(left, shift);
        right = std::max(right, shift + x);
    }
    // The glyphs of the lines: from the top of the first line to the baseline area of the last.
    float blockTop = top - gap;
    float height = fitted.lines.empty() ? 0 : blockHeight(fitted.lines.size(), fontSize);
    layout.fit.textBounds = {std::min(left, right), blockTop - height, std::max(0.f, right - left), height};
    return layout;
}

}  // namespace engine
