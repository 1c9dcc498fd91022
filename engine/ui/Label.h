#pragma once
// Text. Supports the colour markup "[RRGGBB]text[-]" (nested, "[-]" returns to the previous
// colour), alignment, a font size in canvas units, wrapping to the widget's width when
// multi-line, and an optional shadow for readability on busy backgrounds.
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
    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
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

    // Text with the markup removed.
    std::string plainText() const;

    void draw(DrawContext& context) override;

  private:
    friend class LabelLayout;
    void invalidate() { layoutDirty_ = true; }
    struct Layout;
    const Layout& layoutFor(TextMeasurer& measurer);
    void drawPieces(DrawContext& context, const Layout& layout, Vec2 offset, Color tint, bool useRunColors);

    std::string text_;
    float fontSize_ = 28;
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
