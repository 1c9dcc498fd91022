// Pointer routing: which target takes a press, clicks versus drags, blockers, several roots.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "ui_support.h"

using namespace engine;

namespace {

class UiPointer : public uitest::UiFixture {};

TEST_F(UiPointer, TopmostButtonTakesTheTap) {
    int below = 0, above = 0, otherPanel = 0;
    // Same panel: the higher widget depth is on top even though it comes first in the tree.
    auto& top = child("Top");
    button<SolidRect>(top, {100, 100}, above).hitWidget()->setDepth(5);
    button<SolidRect>(child("Below"), {100, 100}, below);
    tap({0, 0});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // A panel of higher depth is above every widget of a lower panel, whatever their depths.
    auto& panel = child("Dialog");
    panel.addComponent<Panel>().setDepth(1);
    button<SolidRect>(child("Ok", {}, &panel), {100, 100}, otherPanel);
    tap({0, 0});
    EXPECT_EQ(otherPanel, 1);
    EXPECT_EQ(above, 1);
}

TEST_F(UiPointer, HitAreaFollowsRotationAndScale) {
    int clicks = 0;
    auto& o = child("Bar", {100, 0, 0});
    o.setLocalRotation(90);
    o.setLocalScale({2, 1, 1});
    button<SolidRect>(o, {100, 20}, clicks);  // drawn 20 wide and 200 tall after the transform
    const std::pair<Vec2, int> taps[] = {{{100, 90}, 1}, {{100, -90}, 1}, {{140, 0}, 0}, {{100, 110}, 0}};
    int expected = 0;
    for (auto [point, gain] : taps) {
        tap(point);
        expected += gain;
        EXPECT_EQ(clicks, expected) << point.x << "," << point.y;
    }
}

TEST_F(UiPointer, DisabledOrHiddenButtonsDoNotClick) {
    int disabledClicks = 0, hiddenClicks = 0, below = 0;
    button<SolidRect>(child("Below"), {300, 300}, below);
    auto& disabled = child("Disabled", {-100, 0, 0});
    Button& d = button<SolidRect>(disabled, {50, 50}, disabledClicks);
    d.setIsEnabled(false);
    auto& parent = child("Hidden", {100, 0, 0});
    parent.setActive(false);
    button<SolidRect>(child("Inside", {}, &parent), {50, 50}, hiddenClicks);

    tap({-100, 0});
    EXPECT_EQ(disabledClicks, 0);
    EXPECT_EQ(below, 0) << "a disabled button on top still blocks";
    tap({100, 0});
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(below, 1) << "an inactive object takes nothing";
}

TEST_F(UiPointer, TransparentBlockerStopsClicksBelow) {
    int below = 0, blocked = 0;
    button<SolidRect>(child("Menu"), {100, 100}, below);
    auto& modal = child("Modal");
    modal.addComponent<Panel>().setDepth(10);
    auto& blocker = child("Blocker", {}, &modal);
    button<SolidRect>(blocker, {640, 1136}, blocked).hitWidget()->setAlpha(0);
    tap({0, 0});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(blocked, 1);
    modal.setActive(false);
    tap({0, 0});
    EXPECT_EQ(below, 1);
}

TEST_F(UiPointer, ReleaseOutsideDoesNotClick) {
    int clicks = 0, releases = 0;
    Button& b = button<SolidRect>(child("B"), {100, 100}, clicks);
    b.addOnRelease([&] { ++releases; });
    pointer(PointerPhase::Down, {0, 0});
    eng.step();
    EXPECT_TRUE(b.isPressed());
    pointer(PointerPhase::Up, {200, 0});
    eng.step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(b.isPressed());
}

class UiScrollDrag : public UiPointer {
  protected:
    UiScrollDrag() {
        auto& view = child("List");
        view.addComponent<Panel>().setClipRect(Rect{-100, -100, 200, 200});
        scroll = &view.addComponent<ScrollView>();
        for (int i = 0; i < 10; ++i)
            button<SolidRect>(child("Row" + std::to_string(i), {0, 80.f - 40.f * i, 0}, &view), {200, 40},
                              clicks);
        scroll->resetPosition();
    }
    ScrollView* scroll;
    int clicks = 0;
};

TEST_F(UiScrollDrag, SmallMovesStillClick) {
    pointer(PointerPhase::Down, {0, 80});
    pointer(PointerPhase::Move, {5, 85});
    pointer(PointerPhase::Up, {5, 85});
    eng.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll->scroll(), scroll->minScroll());
}

TEST_F(UiScrollDrag, DragBeyondThresholdScrollsAndCancelsTheClick) {
    pointer(PointerPhase::Down, {0, 0});
    eng.step();
    pointer(PointerPhase::Move, {0, 30});
    eng.step();
    EXPECT_TRUE(scroll->isDragging());
    pointer(PointerPhase::Move, {0, 60});
    pointer(PointerPhase::Up, {0, 60});
    eng.step();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->scroll() - scroll->minScroll(), 60, 0.01);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(UiPointer, DraggableSliderFollowsThePointer) {
    auto& bar = child("Volume");
    auto& fg = bar.addComponent<Sprite>();
    fg.setSize({200, 20});
    fg.setType(SpriteType::Filled);
    auto& slider = bar.addComponent<Slider>();
    slider.setForeground(&fg);
    slider.setDraggable(true);
    pointer(PointerPhase::Down, {-50, 0});
    eng.step();
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
    pointer(PointerPhase::Move, {500, 0});
    eng.step();
    EXPECT_FLOAT_EQ(slider.value(), 1.f);
    EXPECT_FLOAT_EQ(fg.fillAmount(), 1.f);
}

TEST_F(UiPointer, HigherRootGetsThePointerFirst) {
    int lower = 0, upper = 0;
    button<SolidRect>(child("Lower"), {100, 100}, lower);
    // A second root, created later but ordered below the first: the first root's button wins.
    auto& worldObject = eng.scene().root().createChild("World Root");
    auto& world = worldObject.addComponent<UiRoot>();
    world.setOrder(-1);
    button<SolidRect>(worldObject.createChild("Upper"), {50, 50}, upper);
    tap({0, 0});
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 0);
    world.setOrder(5);
    tap({0, 0});
    EXPECT_EQ(upper, 1);
    // Draw order follows: the higher root's widget (the 50-unit one) comes last.
    const auto& batches = eng.drawList().batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_FLOAT_EQ(eng.drawList().vertices()[batches[0].firstVertex].position.x, -50);
    EXPECT_FLOAT_EQ(eng.drawList().vertices()[batches[1].firstVertex].position.x, -25);
}

}  // namespace

namespace {

// A wheel turn over the list glides it and it comes to rest inside its ends; a turn away from the
// user (positive) goes back up. Outside the list the wheel does nothing.
TEST_F(UiScrollDrag, WheelFlingsTheListUnderThePointerAndItSettles) {
    eng.input().queueWheel({pixel({0, 0}), -1});
    for (int i = 0; i < 10; ++i) {
        clock->advance(1.0 / 30);
        eng.step();
    }
    const float afterOneNotch = scroll->scroll() - scroll->minScroll();
    EXPECT_GT(afterOneNotch, 40);

    for (int i = 0; i < 20; ++i) eng.input().queueWheel({pixel({0, 0}), -1});
    eng.step();
    clock->advance(3);
    for (int i = 0; i < 90; ++i) {
        clock->advance(1.0 / 30);
        eng.step();
    }
    EXPECT_NEAR(scroll->scroll(), scroll->maxScroll(), 0.5f) << "springs back inside its end";
    EXPECT_EQ(scroll->velocity(), 0);

    eng.input().queueWheel({pixel({0, 0}), 3});
    for (int i = 0; i < 30; ++i) {
        clock->advance(1.0 / 30);
        eng.step();
    }
    EXPECT_LT(scroll->scroll(), scroll->maxScroll() - 40);

    const float before = scroll->scroll();
    eng.input().queueWheel({pixel({250, 0}), -5});
    clock->advance(1.0 / 30);
    eng.step();
    EXPECT_FLOAT_EQ(scroll->scroll(), before);
    EXPECT_EQ(clicks, 0);
}

class UiKeyboardFocus : public UiPointer {
  protected:
    void key(Key k) {
        eng.input().queueKey(k);
        eng.step();
    }
    size_t ringQuads() {
        size_t ring = 0;
        for (const DrawBatch& b : eng.drawList().batches())
            if (b.source == DrawSource::Solid &&
                eng.drawList().vertices()[b.firstVertex].color == KeyboardFocus::kRingColor)
                ++ring;
        return ring;
    }
};

// Tab goes through the buttons in reading order and wraps, Shift+Tab goes back, Enter clicks the
// focused one; a button without listeners (a blocker) that covers the window keeps the focus off
// what lies below it; a pointer press clears the focus.
TEST_F(UiKeyboardFocus, TabMovesEnterClicksAndADialogKeepsTheFocus) {
    installMeasurer();
    int top = 0, left = 0, right = 0;
    button<SolidRect>(child("Right", {100, 0, 0}), {80, 40}, right);
    button<SolidRect>(child("Top", {0, 200, 0}), {80, 40}, top);
    button<SolidRect>(child("Left", {-100, 0, 0}), {80, 40}, left);
    eng.step();
    EXPECT_EQ(ringQuads(), 0u);

    key(Key::Tab);
    key(Key::Enter);
    EXPECT_EQ(top, 1);
    key(Key::Tab);
    key(Key::Tab);
    key(Key::Enter);
    EXPECT_EQ(right, 1) << "left to right within a row";
    EXPECT_EQ(ringQuads(), 4u) << "the ring is drawn";
    key(Key::Tab);
    key(Key::Enter);
    EXPECT_EQ(top, 2) << "wraps to the first";
    key(Key::TabBack);
    key(Key::Enter);
    EXPECT_EQ(right, 2);

    tap({500, 500});
    EXPECT_EQ(ringQuads(), 0u) << "the pointer took over";

    // A dialog over everything: its backdrop blocks, its own button is the only one reached.
    auto& dialog = child("Dialog");
    dialog.addComponent<Panel>().setDepth(10);
    child("Backdrop", {}, &dialog).addComponent<SolidRect>().setSize({4000, 4000});
    dialog.find("Backdrop")->addComponent<Button>();
    int ok = 0;
    button<SolidRect>(child("Ok", {0, -200, 0}, &dialog), {80, 40}, ok);
    eng.step();
    key(Key::Tab);
    key(Key::Tab);
    key(Key::Enter);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(top + left, 2);
}

}  // namespace
