// Toggles, sliders, grids and input fields.
#include <gtest/gtest.h>

#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "ui_support.h"

using namespace engine;

namespace {

class UiControls : public uitest::UiFixture {
  protected:
    // Builds a 50 by 50 target that can be tapped. The tests place toggles 100 apart so that a tap
    // hits only one. Group 0 leaves a toggle on its own, while toggles that share group 1 switch
    // each other off.
    Toggle& toggle(const std::string& name, Vec3 position, int group) {
        auto& o = child(name, position);
        o.addComponent<SolidRect>().setSize({50, 50});
        o.addComponent<Button>();
        auto& t = o.addComponent<Toggle>();
        t.setGroup(group);
        return t;
    }
};

TEST_F(UiControls, RadioGroupKeepsExactlyOneOn) {
    Toggle& a = toggle("A", {-100, 0, 0}, 1);
    Toggle& b = toggle("B", {0, 0, 0}, 1);
    Toggle& loose = toggle("Loose", {100, 0, 0}, 0);
    auto& mark = child("Mark", {}, &a.gameObject());
    a.setCheckMark(&mark);
    std::vector<bool> changesOfA;
    a.addOnChange([&](bool on) { changesOfA.push_back(on); });

    tap({-100, 0});
    EXPECT_TRUE(a.value());
    EXPECT_TRUE(mark.activeSelf());
    // A second tap on the chosen option must change nothing and call no listener.
    tap({-100, 0});
    EXPECT_TRUE(a.value()) << "a radio option cannot be clicked off";
    tap({0, 0});
    EXPECT_TRUE(b.value());
    EXPECT_FALSE(a.value());
    EXPECT_FALSE(mark.activeSelf());
    // Three taps give only two changes for A: on by its own first tap, and off when B is chosen.
    EXPECT_EQ(changesOfA, (std::vector<bool>{true, false}));

    // Two taps switch the loose toggle on and off again, and B stays on because it is not in the
    // same group.
    tap({100, 0});
    tap({100, 0});
    EXPECT_FALSE(loose.value()) << "a toggle outside a group flips";
    EXPECT_TRUE(b.value());
}

TEST_F(UiControls, SliderClampsAndDrivesItsBar) {
    auto& o = child("Hp");
    auto& bar = o.addComponent<Sprite>();
    bar.setSize({200, 20});
    auto& slider = o.addComponent<Slider>();
    slider.setForeground(&bar);
    std::vector<float> seen;
    slider.addOnChange([&](float v) { seen.push_back(v); });
    // Values are clamped to 0..1 and the listener runs only on a real change. The first 2 is seen
    // as 1, the second 2 adds nothing, -1 is seen as 0, and NaN is ignored.
    for (float v : {0.5f, 2.f, 2.f, -1.f, std::nanf("")}) slider.setValue(v);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.f, 0.f}));
    // The bar was last at 0, so 50 shows that the width is taken from the full 200 and not from
    // the current width.
    slider.setValue(0.25f);
    EXPECT_FLOAT_EQ(bar.size().x, 50.f) << "a simple sprite shows the value by its width";
}

struct GridCase {
    // This becomes part of the test's name, where GoogleTest accepts no spaces or punctuation.
    const char* name;
    Grid::Arrangement arrangement;
    // 0 means no limit, so everything stays on one line.
    int maxPerLine;
    bool sorted;
    std::vector<Vec2> positions;  // of children "c", "a", "b", (inactive "x"), "d" in child order
};

class GridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTest, PlacesActiveChildrenInCells) {
    const GridCase& c = GetParam();
    Engine eng{uitest::configWith(std::make_shared<ManualClock>())};
    auto& o = eng.scene().root().createChild("Grid");
    std::vector<GameObject*> cells;
    // The names are out of alphabetical order, so sorting by name and keeping child order give
    // different results.
    for (const char* name : {"c", "a", "b", "x", "d"}) cells.push_back(&o.createChild(name));
    // An inactive child must take up no cell: "d" moves into the fourth place.
    cells[3]->setActive(false);
    auto& grid = o.addComponent<Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.arrangement = c.arrangement;
    grid.maxPerLine = c.maxPerLine;
    grid.sorted = c.sorted;
    // The settings are plain fields, so the layout is asked for once they are all set.
    grid.reposition();
    std::vector<Vec2> placed;
    // Index 3 is the inactive child, which has no expected position.
    for (size_t i : {0u, 1u, 2u, 4u})
        placed.push_back({cells[i]->localPosition().x, cells[i]->localPosition().y});
    EXPECT_EQ(placed, c.positions);
}

// Lines grow downwards, so y falls by the cell height of 50. With two per row the third child
// starts the second row at (0, -50); with three per column the fourth starts a new column at (100,
// 0). Sorted by name, "c" comes third and lands at x = 200 although it is the first child.
INSTANTIATE_TEST_SUITE_P(
    Ui, GridTest,
    ::testing::Values(
        GridCase{"oneRow", Grid::Arrangement::Horizontal, 0, false, {{0, 0}, {100, 0}, {200, 0}, {300, 0}}},
        GridCase{
            "rowsOfTwo", Grid::Arrangement::Horizontal, 2, false, {{0, 0}, {100, 0}, {0, -50}, {100, -50}}},
        GridCase{
            "columnsOfThree", Grid::Arrangement::Vertical, 3, false, {{0, 0}, {0, -50}, {0, -100}, {100, 0}}},
        GridCase{
            "sortedByName", Grid::Arrangement::Horizontal, 0, true, {{200, 0}, {0, 0}, {100, 0}, {300, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

class UiInputField : public uitest::UiFixture {
  protected:
    UiInputField() {
        auto& o = child("Name");
        label = &o.addComponent<Label>();
        label->setSize({300, 40});
        field = &o.addComponent<InputField>();
        field->setHintText("Enter a name");
        field->caretBlinkPeriod = 0;  // no caret blinking: the shown text is stable
    }
    // Text, Backspace and Enter are queued in that order and handled by a single step. An empty
    // text sends just the key.
    void type(const std::string& text, bool backspace = false, bool enter = false) {
        eng.input().queueText(text);
        if (backspace) eng.input().queueKey(Key::Backspace);
        if (enter) eng.input().queueKey(Key::Enter);
        eng.step();
    }
    // Both pointers refer to components created on the game object, so the fixture must not delete
    // them.
    Label* label;
    InputField* field;
};

TEST_F(UiInputField, TapEditsByCodePointAndSubmits) {
    std::string submitted;
    field->addOnSubmit([&](const std::string& t) { submitted = t; });
    EXPECT_EQ(label->text(), "Enter a name");
    tap({0, 0});
    ASSERT_TRUE(field->isSelected());
    EXPECT_TRUE(eng.input().textInputWanted());
    type("가나😀");
    // The emoji takes four bytes in UTF-8, and one Backspace has to remove all of them.
    type("", true);
    EXPECT_EQ(field->text(), "가나");
    type("[ff0000]");
    // The bar at the end is the caret. It is part of what the label shows but not of the field's
    // text, as the submitted string confirms.
    EXPECT_EQ(label->plainText(), "가나[ff0000]|") << "typed markup shows literally";
    type("", false, true);
    EXPECT_EQ(submitted, "가나[ff0000]");
    EXPECT_FALSE(field->isSelected());
    EXPECT_FALSE(eng.input().textInputWanted());
}

TEST_F(UiInputField, MaxCharsCountsCodePointsAndTapElsewhereDeselects) {
    field->setMaxChars(3);
    tap({0, 0});
    // Five characters of three bytes each are typed; the limit of 3 keeps three whole characters,
    // not three bytes.
    type("日本語です");
    EXPECT_EQ(field->text(), "日本語");
    tap({0, 400});
    EXPECT_FALSE(field->isSelected());
    // Once deselected, the label shows the text without a caret.
    EXPECT_EQ(label->text(), "日本語");
    field->setText("");
    // The hint returns because the field is both empty and not being edited.
    EXPECT_EQ(label->text(), "Enter a name");
}

}  // namespace
