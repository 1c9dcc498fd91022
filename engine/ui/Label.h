#pragma once
// Text. Supports the colour markup "[RRGGBB]text[-]" (nested, "[-]" returns to the previous
// colour), alignment, a font size in canvas units, wrapping to the widget's width when
// multi-line, and an optional shadow for readability on busy backgrounds. Text that does not fit
// the label's box is shrunk (not below the label's minimum size), wrapped when multi-line, and
// cut with an ellipsis as a last resort (LabelLayout); a label without a width never fits.
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Label : public Widget {
  public:
    // The smallest font size, in canvas units, that still reads on the smallest supported screen
    // (about 11 pixels on a 450-pixel-wide phone): labels shrink no further unless told to.
    static constexpr float kReadableFontSize = 16;

    // How the current text was fitted into the box.
    struct Fit {
        float fontSize = 0;      // the size drawn
        bool truncated = false;  // cut with an ellipsis: even the smallest size did not fit
        Rect textBounds;         // the laid-out text in the label's local space (lines times their height)
    };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    // The floor of shrinking; 0 (the default) means kReadableFontSize, or the font size when that
    // is smaller.
    float minFontSize() const { return minFontSize_; }
    void setMinFontSize(float size);
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setAlignment(HAlign h, VAlign v = VAlign::Middle);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    bool markupEnabled() const { return markup_; }
    void setMarkupEnabled(bool enabled);
    void setShadow(bool on, Color color = Color{0, 0, 0, 0.6f});
    // Regional glyph forms for CJK text; the UI root sets it from the chosen language.
    void setFace(FontFace face);
    FontFace face() const { return face_; }
    // The face of the UI root's language; ignored once setFace was called on this label.
    void setDefaultFace(FontFace face);

    // Lines of the current layout (laid out with the given measurer when needed).
    int lineCount(TextMeasurer& measurer);
    // The laid-out lines (LabelLayout.h).
    struct Layout;
    // The fitting of the current layout (laid out with the given measurer when needed).
    const Fit& fit(TextMeasurer& measurer);

    // Text with the markup removed.
    std::string plainText() const;

    void draw(DrawContext& context) override;

  private:
    friend class LabelLayout;
    void invalidate() { layoutDirty_ = true; }
    const Layout& layoutFor(TextMeasurer& measurer);
    void drawPieces(DrawContext& context, const Layout& layout, Vec2 offset, Color tint, bool useRunColors);

    std::string text_;
    float fontSize_ = 28;
    float minFontSize_ = 0;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Middle;
    bool multiLine_ = false;
    bool bold_ = false;
    bool markup_ = true;
    bool shadow_ = false;
    Color shadowColor_{0, 0, 0, 0.6f};
    FontFace face_ = FontFace::Korean;
    bool faceExplicit_ = false;
    bool layoutDirty_ = true;
    // Cached layout: owned by the implementation.
    std::shared_ptr<Layout> layout_;
};

}  // namespace engine
