/*
 * Checks a drawn UI by comparing boxes in canvas units. Each drawn item is measured once: faults
 * that it shows alone are recorded at once, while labels, button areas, rimmed pictures,
 * window-spanning bands and elements near an edge are put on lists. Comparisons between elements
 * wait until the last item is in, because the picture or band that decides a case may be drawn
 * after the element it concerns. The lists hold raw pointers into the widget tree, so the tree
 * must stay unchanged until the results are returned.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Measures may differ by rounding; a unit of canvas is well under a pixel at every shape.
constexpr float kTolerance = 1.f;
// Overlaps smaller than this on either axis are anti-aliased edges touching, not text on text.
constexpr float kOverlapSlack = 2.f;
// Elements fainter than this are not seen (tap areas, faded-out panels).
constexpr float kSeenAlpha = 0.05f;

// The upright box around a transformed rectangle. All four corners are needed because a rotation
// or mirroring can make any of them the extreme one: {0, 0, 10, 4} turned a quarter
// counter-clockwise becomes {-4, 0, 4, 10}.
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

// Each edge may stick out by kTolerance: against an outer span of 0 to 100, -1 to 101 passes and
// -1.5 to 100 fails. With `vertical` false only the horizontal extent counts.
bool inside(const Rect& inner, const Rect& outer, bool vertical = true) {
    bool h = inner.x >= outer.x - kTolerance && inner.x + inner.w <= outer.x + outer.w + kTolerance;
    bool v = inner.y >= outer.y - kTolerance && inner.y + inner.h <= outer.y + outer.h + kTolerance;
    return h && (v || !vertical);
}

// Both axes must exceed the slack, so a shared strip 50 wide and 2 high is no overlap, while 50 by
// 3 is.
bool overlap(const Rect& a, const Rect& b) {
    Rect i = a.intersect(b);
    return i.w > kOverlapSlack && i.h > kOverlapSlack;
}

// True when from..to covers the whole span, with up to one unit missing at either end.
bool spans(float from, float to, float spanFrom, float spanTo) {
    return from <= spanFrom + kTolerance && to >= spanTo - kTolerance;
}

// The walk starts at the object itself, so an object counts as its own ancestor. finish() relies
// on this for a label that shares its object with a button.
bool isAncestor(const engine::GameObject* ancestor, const engine::GameObject* object) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Stops below the UiRoot's object, or below the topmost object when no UiRoot is met, so neither
// appears in the path: a label in StartBtn in Menu reads "Menu/StartBtn/Label".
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

// Keeps one decimal because edge distances are compared with a small margin: 5.9 printed as 6
// would look as if it met the limit of 6.
std::string units(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// `text` is the box of the fitted text on the canvas, not the label's own box, which may be much
// wider.
struct DrawnLabel {
    engine::Label* label;
    Rect text;
};

struct DrawnButton {
    engine::GameObject* object;
    Rect rect;
};

// A picture with a rim (a button's or a frame's art): the texts on it keep inside its face.
struct DrawnFace {
    engine::Sprite* sprite;
    // The part inside the rim, on the canvas; `whole` includes the rim and decides whether a text
    // lies on the picture.
    Rect face;
    Rect whole;
};

// An element closer to an edge of the window than the margin.
struct NearEdge {
    std::string id;
    std::string text;
    Rect shown;
    int edge;  // left, right, bottom, top
    // Can be slightly negative, down to -1, since an element that far outside still passes as
    // inside the window.
    float distance;
};

// Takes every item through add() and then one call of finish(), which moves the problems out. The
// measurer is held by reference and must outlive the inspector.
class Inspector {
  public:
    Inspector(engine::TextMeasurer& measurer, const engine::Screen& screen)
        : measurer_(measurer), visible_(screen.visibleRect()), safe_(screen.safeRect()) {}

    void add(const engine::UiDrawItem& item) {
        engine::GameObject& object = item.widget->gameObject();
        Rect rect = bounds(item.transform, item.widget->localRect());
        bool clipped = item.clip && !inside(rect, *item.clip);
        Rect shown = item.clip ? rect.intersect(*item.clip) : rect;
        auto* label = dynamic_cast<engine::Label*>(item.widget);
        // A label's box may be wider than its text; what is drawn is the text.
        if (label) shown = bounds(item.transform, label->fit(measurer_).textBounds);
        // The text box that replaced `shown` for a label has not been clipped yet, so the clip is
        // applied again; for other widgets this changes nothing.
        if (item.clip) shown = shown.intersect(*item.clip);
        // A background or a backdrop covers the whole window and reaches past its edges by design.
        bool covers = inside(visible_, rect);
        // Visibility gates the edge margin, the buttons and the faces; the window test and the
        // label checks run at any alpha.
        bool seen = item.alpha > kSeenAlpha;
        if (!covers && shown.w > 0 && !inside(shown, visible_))
            problem(object, label ? label->plainText() : "",
                    "lies outside the window: " + describe(shown) + " in " + describe(visible_));
        else if (!covers && seen && shown.w > 0 && shown.h > 0)
            noteEdges(object, label ? label->plainText() : "", shown);
        // Labels end here and never enter the button or face lists.
        if (label) {
            // A label scrolled partly out of its list is seen whole once scrolled back.
            if (!clipped && !label->plainText().empty()) checkLabel(*label, item, rect);
            return;
        }
        // Only the widget that takes the button's taps stands for it, so other art on the same
        // object does not add a second area.
        if (auto* button = object.getComponent<engine::Button>();
            button && button->hitWidget() == item.widget && seen && !clipped)
            buttons_.push_back({&object, rect});
        if (auto* sprite = dynamic_cast<engine::Sprite*>(item.widget); sprite && seen) {
            Rect face = sprite->faceRect();
            const Rect whole = sprite->localRect();
            // A face as large as the whole sprite means there is no rim to keep clear of. A later
            // rimmed sprite on the same object replaces the earlier entry.
            if (face.w < whole.w || face.h < whole.h)
                faces_[&object] = {sprite, bounds(item.transform, face), rect};
        }
    }

    std::vector<LayoutProblem> finish() {
        for (size_t i = 0; i < labels_.size(); ++i) {
            const DrawnLabel& label = labels_[i];
            const engine::GameObject* labelObject = &label.label->gameObject();
            // Starting at i + 1 reports each pair once, under the label drawn first.
            for (size_t j = i + 1; j < labels_.size(); ++j)
                if (overlap(label.text, labels_[j].text))
                    problem(*labelObject, label.label->plainText(),
                            "overlaps label " + pathOf(labels_[j].label->gameObject()) + " \"" +
                                labels_[j].label->plainText() + "\"");
            for (const DrawnButton& b : buttons_) {
                // A label on its own button is judged by checkFace() instead.
                if (isAncestor(b.object, labelObject) || isAncestor(labelObject, b.object)) continue;
                // Only straddling counts: with a button from x 100 to 200, a text on the same row
                // from 190 to 230 is reported, one from 120 to 180 lies within, and one from 199
                // to 230 shares too little.
                if (overlap(label.text, b.rect) && !inside(label.text, b.rect))
                    problem(*labelObject, label.label->plainText(),
                            "runs across the edge of button " + pathOf(*b.object));
            }
            checkFace(label);
        }
        for (const NearEdge& near : nearEdges_) checkEdge(near);
        return std::move(problems_);
    }

  private:
    void checkLabel(engine::Label& label, const engine::UiDrawItem& item, const Rect& box) {
        const engine::Label::Fit& fit = label.fit(measurer_);
        Rect text = bounds(item.transform, fit.textBounds);
        std::string plain = label.plainText();
        // A zero width or height sets no limit in that direction; without a width the box test is
        // skipped altogether.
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
        // Added even when faults were found above, so the comparisons in finish() still include
        // this label.
        labels_.push_back({&label, text});
    }

    // The text on a button or a framed row stays inside the face of its nearest such picture: one
    // it is drawn on (an ancestor) or a frame drawn beside it under a common parent.
    void checkFace(const DrawnLabel& label) {
        const Vec2 centre{label.text.x + label.text.w / 2, label.text.y + label.text.h / 2};
        const engine::GameObject* below = &label.label->gameObject();
        // Climbs from the label's parent, looking at each level first at the object itself and
        // then at its other children. The first face found decides and ends the search, so rims
        // further out are not tested.
        for (const engine::GameObject* o = below->parent(); o; below = o, o = o->parent()) {
            const DrawnFace* face = faceAt(*o);
            for (size_t i = 0; !face && i < o->childCount(); ++i) {
                const engine::GameObject& sibling = o->child(i);
                // `below` is the branch the climb came from, already looked at one level down.
                const DrawnFace* beside = &sibling != below ? faceAt(sibling) : nullptr;
                // A neighbour counts only when the text's centre lies on it, rim included;
                // otherwise a label would be held to the frame of an unrelated row.
                if (beside && inside({centre.x, centre.y, 0, 0}, beside->whole)) face = beside;
            }
            if (!face) continue;
            if (!inside(label.text, face->face))
                problem(label.label->gameObject(), label.label->plainText(),
                        "text " + describe(label.text) + " over the rim of " +
                            pathOf(face->sprite->gameObject()) + " (face " + describe(face->face) + ")");
            return;
        }
    }

    const DrawnFace* faceAt(const engine::GameObject& object) const {
        auto found = faces_.find(&object);
        return found == faces_.end() ? nullptr : &found->second;
    }

    // An element close to an edge of the window looks cut off, unless it is a band (one spanning the
    // window's height, or the phone's width) or sits on a band that runs along that edge (a button
    // of the menu bar).
    void noteEdges(const engine::GameObject& object, const std::string& text, const Rect& shown) {
        const bool fullHeight = spans(shown.y, shown.y + shown.h, visible_.y, visible_.y + visible_.h);
        const bool fullWidth = spans(shown.x, shown.x + shown.w, safe_.x, safe_.x + safe_.w);
        if (fullHeight || fullWidth) {
            bands_.push_back(shown);
            return;
        }
        // The order matches kEdges in checkEdge(), with y growing upwards. In a window from x 0 to
        // 720, an element at x 4 and 100 wide is 4 from the left and 616 from the right, so only
        // the left is noted; one in a corner gets two entries.
        const float distance[4] = {shown.x - visible_.x, visible_.x + visible_.w - (shown.x + shown.w),
                                   shown.y - visible_.y, visible_.y + visible_.h - (shown.y + shown.h)};
        for (int edge = 0; edge < 4; ++edge)
            if (distance[edge] < LayoutCheck::kEdgeMargin)
                nearEdges_.push_back({pathOf(object), text, shown, edge, distance[edge]});
    }

    void checkEdge(const NearEdge& near) {
        // Lying wholly within any one band excuses the element, whichever edge it is near.
        for (const Rect& band : bands_)
            if (inside(near.shown, band)) return;
        static constexpr const char* kEdges[4] = {"left", "right", "bottom", "top"};
        problems_.push_back({near.id, near.text,
                             describe(near.shown) + " is " + units(near.distance) +
                                 " units from the window's " + kEdges[near.edge] + " edge (keep " +
                                 units(LayoutCheck::kEdgeMargin) + ")"});
    }

    void problem(const engine::GameObject& object, std::string text, std::string what) {
        problems_.push_back({pathOf(object), std::move(text), std::move(what)});
    }

    engine::TextMeasurer& measurer_;
    Rect visible_;
    Rect safe_;
    std::vector<DrawnLabel> labels_;
    std::vector<DrawnButton> buttons_;
    std::unordered_map<const engine::GameObject*, DrawnFace> faces_;
    std::vector<Rect> bands_;
    std::vector<NearEdge> nearEdges_;
    std::vector<LayoutProblem> problems_;
};

}  // namespace

std::vector<LayoutProblem> LayoutCheck::Inspect(engine::UiRoot& root, engine::TextMeasurer& measurer,
                                                const engine::Screen& screen) {
    Inspector inspector(measurer, screen);
    for (const engine::UiDrawItem& item : root.drawnItems()) inspector.add(item);
    return inspector.finish();
}

// Returns an empty string when there are no problems. A line reads like: Menu/StartBtn/Label
// "Play": cut with an ellipsis, followed by the box.
std::string LayoutCheck::Report(const std::vector<LayoutProblem>& problems) {
    std::string report;
    for (const LayoutProblem& p : problems) {
        report += "  " + p.id;
        if (!p.text.empty()) report += " \"" + p.text + "\"";
        report += ": " + p.what + "\n";
    }
    return report;
}
