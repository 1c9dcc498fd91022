#include "LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Measures may differ by rounding; a unit of canvas is well under a pixel at every shape.
constexpr float kTolerance = 1.f;
// Overlaps smaller than this on either axis are anti-aliased edges touching, not text on text.
constexpr float kOverlapSlack = 2.f;

Rect bounds(const engine::Affine2& t, const Rect& local) {
    const Vec2 corners[4] = {t.apply({local.x, local.y}), t.apply({local.x + local.w, local.y}),
                             t.apply({local.x, local.y + local.h}),
                             t.apply({local.x + local.w, local.y + local.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool inside(const Rect& inner, const Rect& outer, bool vertical = true) {
    bool h = inner.x >= outer.x - kTolerance && inner.x + inner.w <= outer.x + outer.w + kTolerance;
    bool v = inner.y >= outer.y - kTolerance && inner.y + inner.h <= outer.y + outer.h + kTolerance;
    return h && (v || !vertical);
}

bool overlap(const Rect& a, const Rect& b) {
    Rect i = a.intersect(b);
    return i.w > kOverlapSlack && i.h > kOverlapSlack;
}

bool isAncestor(const engine::GameObject* ancestor, const engine::GameObject* object) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* o = object.parent(); o && o->parent(); o = o->parent()) {
        if (o->getComponent<engine::UiRoot>()) break;
        path = o->name() + "/" + path;
    }
    return path;
}

std::string describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%.0fx%.0f at (%.0f, %.0f)", r.w, r.h, r.x, r.y);
    return text;
}

struct DrawnLabel {
    engine::Label* label;
    Rect text;
};

struct DrawnButton {
    engine::GameObject* object;
    Rect rect;
};

class Inspector {
  public:
    Inspector(engine::TextMeasurer& measurer, const Rect& visible) : measurer_(measurer), visible_(visible) {}

    void add(const engine::UiDrawItem& item) {
        engine::GameObject& object = item.widget->gameObject();
        Rect rect = bounds(item.transform, item.widget->localRect());
        bool clipped = item.clip && !inside(rect, *item.clip);
        Rect shown = item.clip ? rect.intersect(*item.clip) : rect;
        auto* label = dynamic_cast<engine::Label*>(item.widget);
        // A label's box may be wider than its text; what is drawn is the text.
        if (label) shown = bounds(item.transform, label->fit(measurer_).textBounds);
        if (item.clip) shown = shown.intersect(*item.clip);
        // A background or a backdrop covers the whole window and reaches past its edges by design.
        bool covers = inside(visible_, rect);
        if (!covers && shown.w > 0 && !inside(shown, visible_))
            problem(object, label ? label->plainText() : "",
                    "lies outside the window: " + describe(shown) + " in " + describe(visible_));
        if (label) {
            // A label scrolled partly out of its list is seen whole once scrolled back.
            if (!clipped && !label->plainText().empty()) checkLabel(*label, item, rect);
        } else if (auto* button = object.getComponent<engine::Button>();
                   button && button->hitWidget() == item.widget && item.alpha > 0.05f && !clipped) {
            buttons_.push_back({&object, rect});
        }
    }

    std::vector<LayoutProblem> finish() {
        for (size_t i = 0; i < labels_.size(); ++i) {
            for (size_t j = i + 1; j < labels_.size(); ++j)
                if (overlap(labels_[i].text, labels_[j].text))
                    problem(labels_[i].label->gameObject(), labels_[i].label->plainText(),
                            "overlaps label " + pathOf(labels_[j].label->gameObject()) + " \"" +
                                labels_[j].label->plainText() + "\"");
            for (const DrawnButton& b : buttons_) {
                const engine::GameObject* labelObject = &labels_[i].label->gameObject();
                if (isAncestor(b.object, labelObject) || isAncestor(labelObject, b.object)) continue;
                if (overlap(labels_[i].text, b.rect) && !inside(labels_[i].text, b.rect))
                    problem(*labelObject, labels_[i].label->plainText(),
                            "runs across the edge of button " + pathOf(*b.object));
            }
        }
        return std::move(problems_);
    }

  private:
    void checkLabel(engine::Label& label, const engine::UiDrawItem& item, const Rect& box) {
        const engine::Label::Fit& fit = label.fit(measurer_);
        Rect text = bounds(item.transform, fit.textBounds);
        std::string plain = label.plainText();
        bool hasWidth = label.size().x > 0;
        if (hasWidth && !inside(text, box, label.size().y > 0))
            problem(label.gameObject(), plain,
                    "text " + describe(text) + " outside its box " + describe(box));
        if (fit.truncated)
            problem(label.gameObject(), plain, "cut with an ellipsis in its box " + describe(box));
        if (fit.fontSize < engine::Label::kReadableFontSize - 0.01f) {
            char size[64];
            std::snprintf(size, sizeof size, "font size %.1f below the readable %.0f", fit.fontSize,
                          engine::Label::kReadableFontSize);
            problem(label.gameObject(), plain, size);
        }
        labels_.push_back({&label, text});
    }

    void problem(const engine::GameObject& object, std::string text, std::string what) {
        problems_.push_back({pathOf(object), std::move(text), std::move(what)});
    }

    engine::TextMeasurer& measurer_;
    Rect visible_;
    std::vector<DrawnLabel> labels_;
    std::vector<DrawnButton> buttons_;
    std::vector<LayoutProblem> problems_;
};

}  // namespace

std::vector<LayoutProblem> LayoutCheck::Inspect(engine::UiRoot& root, engine::TextMeasurer& measurer,
                                                const Rect& visible) {
    Inspector inspector(measurer, visible);
    for (const engine::UiDrawItem& item : root.drawnItems()) inspector.add(item);
    return inspector.finish();
}

std::string LayoutCheck::Report(const std::vector<LayoutProblem>& problems) {
    std::string report;
    for (const LayoutProblem& p : problems) {
        report += "  " + p.id;
        if (!p.text.empty()) report += " \"" + p.text + "\"";
        report += ": " + p.what + "\n";
    }
    return report;
}
