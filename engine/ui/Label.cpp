/*
 * Holds a text and its style and draws it from a cached layout. Setters that affect the layout
 * only mark it stale; layoutFor() rebuilds it when a line count, the fit or a draw next asks for
 * it, so several changes in a row cost one layout.
 */
#include "engine/ui/Label.h"

#include "engine/ui/DrawContext.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/LabelMarkup.h"

namespace engine {

namespace {
constexpr Vec2 kShadowOffset{2, -2};
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    // A size of zero or less becomes 1, so layout works with a positive font size.
    fontSize_ = size > 0 ? size : 1;
    invalidate();
}

void Label::setMinFontSize(float size) {
    if (size == minFontSize_) return;
    minFontSize_ = size > 0 ? size : 0;
    invalidate();
}

void Label::setAlignment(HAlign h, VAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    invalidate();
}

void Label::setMultiLine(bool multiLine) {
    if (multiLine == multiLine_) return;
    multiLine_ = multiLine;
    invalidate();
}

void Label::setBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    invalidate();
}

void Label::setMarkupEnabled(bool enabled) {
    if (enabled == markup_) return;
    markup_ = enabled;
    invalidate();
}

// Shadow settings are read only while drawing, so the cached layout stays valid.
void Label::setShadow(bool on, Color color) {
    shadow_ = on;
    shadowColor_ = color;
}

void Label::setFace(FontFace face) {
    // Set before the comparison, so choosing the face already in use still shields the label from
    // later setDefaultFace() calls.
    faceExplicit_ = true;
    if (face == face_) return;
    face_ = face;
    invalidate();
}

void Label::setDefaultFace(FontFace face) {
    if (faceExplicit_ || face == face_) return;
    face_ = face;
    invalidate();
}

std::string Label::plainText() const {
    return markup_ ? LabelMarkup::strip(text_) : text_;
}

const Label::Layout& Label::layoutFor(TextMeasurer& measurer) {
    // The box and the measurer are compared as well, because either can change without a call to
    // invalidate().
    if (!layoutDirty_ && layout_ && layout_->measurer == &measurer && layout_->rect == localRect())
        return *layout_;
    layout_ = std::make_shared<Layout>(LabelLayout(*this, measurer).build());
    layoutDirty_ = false;
    return *layout_;
}

int Label::lineCount(TextMeasurer& measurer) {
    return layoutFor(measurer).lineCount;
}

const Label::Fit& Label::fit(TextMeasurer& measurer) {
    return layoutFor(measurer).fit;
}

void Label::drawPieces(DrawContext& context, const Layout& layout, Vec2 offset, Color tint,
                       bool useRunColors) {
    DrawBatch batch;
    batch.source = DrawSource::Text;
    batch.fontSize = layout.fit.fontSize;
    batch.face = face_;
    batch.bold = bold_;
    for (const Layout::Piece& piece : layout.pieces) {
        if (piece.text.empty()) continue;
        batch.name = piece.text;
        batch.nominalSize = piece.size;
        // The shadow pass ignores the colours of the runs, so multicoloured text casts a shadow of
        // one colour.
        Color c = useRunColors ? piece.color * tint : tint;
        context.addRect(
            batch, {piece.origin.x + offset.x, piece.origin.y + offset.y, piece.size.x, piece.size.y}, c);
    }
}

void Label::draw(DrawContext& context) {
    if (text_.empty()) return;
    const Layout& layout = layoutFor(context.measurer());
    // Drawn first, so the shadow precedes the text in the draw list. A shadow alpha of 0.6 on a
    // label at 0.5 gives 0.3.
    if (shadow_) {
        // The shadow fades with the label: its alpha times the label's own.
        drawPieces(context, layout, kShadowOffset, shadowColor_.withAlpha(shadowColor_.a * color().a), false);
    }
    drawPieces(context, layout, {0, 0}, color(), true);
}

}  // namespace engine
