/*
 * Drives the UI controls in a small scene and checks what they do to scales, positions, texts,
 * colours and sprites. A test builds game objects, adds a control, fills in its public references,
 * and then calls its handlers or sends pointer events to the engine button. References must be set
 * before the first frame runs, because the controls start in that frame and several begin to
 * animate at once. Time moves only through runFor and runTo, so animations are checked at chosen
 * moments, often one frame before or after an expected change.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/ButtonSelect.h"
#include "game/ui/Checkbox.h"
#include "game/ui/Element_Btn_Next.h"
#include "game/ui/Element_Btn_Prev.h"
#include "game/ui/InputFieldControl.h"
#include "game/ui/InputText.h"
#include "game/ui/PageNavi.h"
#include "game/ui/PopupControl.h"
#include "game/ui/SliderControl.h"
#include "game/ui/StagePopupControl.h"
#include "game/ui/SwitchOnOff.h"

namespace {

class ControlsTest : public UiTest {
  protected:
    // Objects go directly under the scene root, so names can repeat between cases as long as the
    // earlier object is destroyed.
    engine::GameObject& object(const std::string& name) { return eng.scene().root().createChild(name); }
    static float scaleOf(const engine::GameObject* o) { return o->localScale().x; }
};

// _isOn is set before the first frame, and starting the control then flips it, so a box configured
// off ends up on. Users of the control have to configure the opposite of the state they want to
// see.
TEST_F(ControlsTest, CheckboxFlipsToTheOppositeOfItsConfiguredStateWhenCreated) {
    for (bool configuredOn : {false, true}) {
        SCOPED_TRACE(configuredOn ? "configured on" : "configured off");
        engine::GameObject& box = object("Check");
        engine::GameObject& on = box.createChild("On");
        engine::GameObject& off = box.createChild("Off");
        auto& check = box.addComponent<Checkbox>();
        check.onPoint = &on;
        check.offPoint = &off;
        check._isOn = configuredOn;
        // 0.15 s is the longer of the two animations; the extra frame covers the one in which the
        // control starts.
        runFor(0.15 + kFrame);
        EXPECT_EQ(check._isOn, !configuredOn);
        EXPECT_FLOAT_EQ(scaleOf(configuredOn ? &off : &on), 1);
        EXPECT_NEAR(scaleOf(configuredOn ? &on : &off), 0, 1e-5);
        // Clears the box so that the second pass starts from a new object of the same name.
        box.destroy();
    }
}

TEST_F(ControlsTest, CheckboxIgnoresASwitchToTheStateItIsIn) {
    engine::GameObject& box = object("Check");
    engine::GameObject& on = box.createChild("On");
    engine::GameObject& off = box.createChild("Off");
    auto& check = box.addComponent<Checkbox>();
    check.onPoint = &on;
    check.offPoint = &off;
    runFor(0.15 + kFrame);  // now on
    // Clicking the state the box is already in must not start any animation, or the mark would pop
    // again without a change.
    check.ClickOn();
    EXPECT_FALSE(eng.tweens().isTweening(on));
    EXPECT_FALSE(eng.tweens().isTweening(off));
    check.ClickOff();
    // Stops in the middle of both animations to show that they run side by side and not one after
    // the other.
    runFor(0.05);
    EXPECT_LT(scaleOf(&on), 1);   // shrinking, 0.1 s
    EXPECT_GT(scaleOf(&off), 0);  // popping up, 0.15 s
    runFor(0.1 + kFrame);
    EXPECT_NEAR(scaleOf(&on), 0, 1e-5);
    EXPECT_FLOAT_EQ(scaleOf(&off), 1);
}

// The first click comes before any frame has run, so the switch must already work from its
// configured state. Knob and text sit on opposite sides and swap: -62 and 24.9 when off, 62 and
// -24.9 when on.
TEST_F(ControlsTest, SwitchPressedTwiceReturnsToItsFirstState) {
    engine::GameObject& sw = object("Switch");
    auto& text = sw.createChild("Text").addComponent<engine::Label>();
    auto& knob = sw.createChild("Knob").addComponent<engine::Sprite>();
    auto& control = sw.addComponent<SwitchOnOff>();
    control.onoffText = &text;
    control.buttonImage = &knob;
    control.sprite_OnButton = "knob_on";
    control.sprite_OffButton = "knob_off";
    control.color_On = engine::Color{0, 1, 0, 1};
    control.color_Off = engine::Color{1, 0, 0, 1};
    control._isOn = true;

    control.ButtonClick();
    runFor(0.1 + kFrame);
    EXPECT_FALSE(control._isOn);
    EXPECT_EQ(text.text(), "OFF");
    EXPECT_EQ(text.color(), control.color_Off);
    EXPECT_EQ(knob.spriteName(), "knob_off");
    EXPECT_FLOAT_EQ(knob.gameObject().localPosition().x, -62);
    EXPECT_FLOAT_EQ(text.gameObject().localPosition().x, 24.9f);

    control.ButtonClick();
    runFor(0.1 + kFrame);
    EXPECT_TRUE(control._isOn);
    EXPECT_EQ(text.text(), "ON");
    EXPECT_EQ(text.color(), control.color_On);
    EXPECT_EQ(knob.spriteName(), "knob_on");
    EXPECT_FLOAT_EQ(knob.gameObject().localPosition().x, 62);
    EXPECT_FLOAT_EQ(text.gameObject().localPosition().x, -24.9f);
}

// The control starts in the first frame (t0 = 1/30 s): full at t0 + 2, emptying from t0 + 2.2 to
// t0 + 4.2, filling again from there.
TEST_F(ControlsTest, SliderControlFillsAndEmptiesItsBarOnA4Point2SecondCycle) {
    engine::GameObject& bar = object("Loading");
    auto& slider = bar.addComponent<engine::Slider>();
    auto& percent = bar.createChild("Percent").addComponent<engine::Label>();
    auto& control = bar.addComponent<SliderControl>();
    control.mySlider = &slider;
    control.perText = &percent;
    control._isLoadingBar = true;
    // Later times are counted from the frame in which the control starts, not from the creation of
    // the object.
    const double t0 = kFrame;
    runTo(t0 + 1.0);
    // Halfway through the 2 s fill. One frame moves the bar by 1/60, about 0.017, so the tolerance
    // of 0.02 allows for being one frame off.
    EXPECT_NEAR(slider.value(), 0.5f, 0.02f);
    runTo(t0 + 2.1);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_EQ(percent.text(), "100%");
    // The last frame of the 0.2 s pause: the bar must still be full just before it starts to
    // empty.
    runTo(t0 + 2.2 - kFrame);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    runTo(t0 + 3.2);
    EXPECT_NEAR(slider.value(), 0.5f, 0.02f);
    const std::string shown = percent.text();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), '%');
    // stoi reads the leading digits and stops at the percent sign, so the shown number can be
    // compared with the bar, which is half empty at this moment.
    EXPECT_NEAR(std::stoi(shown), 50, 3);
    runTo(t0 + 4.2 - kFrame);
    EXPECT_LT(slider.value(), 0.05f);
    // Half a second into the second fill a quarter of the bar is expected. The range of 0.23 to
    // 0.29 leaves room for the frame in which the cycle restarts.
    runTo(t0 + 4.7);
    EXPECT_NEAR(slider.value(), 0.26f, 0.03f);
}

// _isLoadingBar keeps its default here. The bar still moves, but the label it was given must keep
// its own text.
TEST_F(ControlsTest, SliderControlWithoutLoadingBarLeavesTheTextAlone) {
    engine::GameObject& bar = object("Bar");
    auto& slider = bar.addComponent<engine::Slider>();
    auto& text = bar.addComponent<engine::Label>();
    text.setText("title");
    auto& control = bar.addComponent<SliderControl>();
    control.mySlider = &slider;
    control.perText = &text;
    runFor(0.5);
    EXPECT_EQ(text.text(), "title");
    EXPECT_GT(slider.value(), 0);
}

// The order is fixed in time: the dim starts at once, the body grows from 0.25 to 0.5 s, and the
// close button from 1.25 to 1.5 s. Without _isCloseOn the first two steps are the same and the
// button stays at scale 0.
TEST_F(ControlsTest, PopupOpensDimThenPopupThenCloseButton) {
    struct Case {
        bool closeOn;
        float closeScaleAtEnd;
    };
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.closeOn ? "with close button" : "without close button");
        engine::GameObject& root = object("Popup");
        auto& dim = root.createChild("Dim").addComponent<engine::SolidRect>();
        engine::GameObject& popup = root.createChild("Body");
        engine::GameObject& close = root.createChild("Close");
        auto& control = root.addComponent<PopupControl>();
        control.dim = &dim;
        control.popupPanel = &popup;
        control.buttonClose = &close;
        control._isCloseOn = c.closeOn;
        const double t0 = now() + kFrame;  // created and started in the next frame
        runTo(t0);
        EXPECT_LT(dim.alpha(), 0.2f);
        EXPECT_FLOAT_EQ(scaleOf(&popup), 0);
        EXPECT_FLOAT_EQ(scaleOf(&close), 0);
        // One frame before a step is due the part must still be hidden; this catches a step that
        // starts too early.
        runTo(t0 + 0.25 - kFrame);
        EXPECT_FLOAT_EQ(scaleOf(&popup), 0);  // waits 0.25 s
        runTo(t0 + 0.5 + kFrame);
        EXPECT_FLOAT_EQ(dim.alpha(), 1);
        EXPECT_FLOAT_EQ(scaleOf(&popup), 1);
        EXPECT_FLOAT_EQ(scaleOf(&close), 0);
        runTo(t0 + 1.25 - kFrame);
        EXPECT_FLOAT_EQ(scaleOf(&close), 0);
        runTo(t0 + 1.5 + kFrame);
        EXPECT_FLOAT_EQ(scaleOf(&close), c.closeScaleAtEnd);
        // The second case builds its own popup, so the finished one must not stay in the scene.
        root.destroy();
    }
}

// Growing to 1.03 and shrinking back take 0.1 s each. Both ways of ending a press, a release and
// leaving the button, must bring the scale back to 1.
TEST_F(ControlsTest, ButtonScaleGrowsWhilePressed) {
    engine::GameObject& go = object("Button");
    auto& button = go.addComponent<engine::Button>();
    go.addComponent<ButtonScale>();
    // Lets the control start before the first press reaches it.
    runFor(kFrame);
    button.pointerDown();
    runFor(0.1 + kFrame);
    EXPECT_FLOAT_EQ(go.localScale().x, 1.03f);
    button.pointerUp(true);
    runFor(0.1 + kFrame);
    EXPECT_FLOAT_EQ(go.localScale().x, 1);

    // Dragged off the button: the press ends without a release.
    button.pointerDown();
    runFor(0.1 + kFrame);
    button.pointerExit();
    // Two extra frames instead of one, because leaving the button is not handled at the moment of
    // pointerExit but in a following frame.
    runFor(0.1 + 2 * kFrame);
    EXPECT_FLOAT_EQ(go.localScale().x, 1);
}

// Press and release swap both pictures at once, without a frame in between. Leaving the button
// needs one frame before the normal pictures are back.
TEST_F(ControlsTest, ButtonSelectShowsPressPicturesWhilePressed) {
    engine::GameObject& go = object("Tab");
    auto& button = go.addComponent<engine::Button>();
    auto& face = go.addComponent<engine::Sprite>();
    auto& back = go.createChild("Bg").addComponent<engine::Sprite>();
    auto& select = go.addComponent<ButtonSelect>();
    select.button = &face;
    select.bg = &back;
    select.buttonNormal = "btn";
    select.buttonPress = "btn_down";
    select.bgNormal = "bg";
    select.bgPress = "bg_down";
    runFor(kFrame);
    button.pointerDown();
    EXPECT_EQ(face.spriteName(), "btn_down");
    EXPECT_EQ(back.spriteName(), "bg_down");
    button.pointerUp(false);
    EXPECT_EQ(face.spriteName(), "btn");
    EXPECT_EQ(back.spriteName(), "bg");
    button.pointerDown();
    button.pointerExit();
    runFor(kFrame);
    EXPECT_EQ(face.spriteName(), "btn");
    EXPECT_EQ(back.spriteName(), "bg");
}

// Each field hides only its own hint, so hint1 must stay visible while field 2 is edited. No frame
// is run: the handlers change visibility and colour directly.
TEST_F(ControlsTest, HintTextsHideWhileEditingAndHoverRecolours) {
    engine::GameObject& form = object("Form");
    auto& hint1 = form.createChild("Hint1").addComponent<engine::Label>();
    auto& hint2 = form.createChild("Hint2").addComponent<engine::Label>();
    auto& fields = form.addComponent<InputFieldControl>();
    fields.inputText_01 = &hint1;
    fields.inputText_02 = &hint2;
    fields.Input_02_Change();
    EXPECT_FALSE(hint2.gameObject().activeSelf());
    EXPECT_TRUE(hint1.gameObject().activeSelf());
    EXPECT_EQ(hint2.color(), fields.enterColor);
    fields.Input_02_End();
    EXPECT_TRUE(hint2.gameObject().activeSelf());
    EXPECT_EQ(hint2.color(), fields.exitColor);

    // Hovering is a separate control that recolours whichever label it is given, here the first
    // hint.
    auto& hover = form.addComponent<InputText>();
    hover.myText = &hint1;
    hover.OnHover(true);
    EXPECT_EQ(hint1.color(), hover.enterColor);
    hover.OnHover(false);
    EXPECT_EQ(hint1.color(), hover.exitColor);
}

TEST_F(ControlsTest, PageNaviAndTabsMarkTheChosenPage) {
    engine::GameObject& nav = object("Navi");
    engine::GameObject& icon = nav.createChild("Icon");
    // The icon's height of 9 differs from the anchors' 50 on purpose, to show that choosing a page
    // copies only the x position of its anchor.
    icon.setLocalPosition({0, 9, 0});
    auto& pages = nav.addComponent<PageNavi>();
    pages.naviIcon = &icon;
    engine::GameObject* anchors[3];
    for (int i = 0; i < 3; ++i) {
        anchors[i] = &nav.createChild("Anchor" + std::to_string(i));
        // The anchors stand at x = -100, 0 and 100, all at height 50.
        anchors[i]->setLocalPosition({-100.f + 100.f * i, 50, 0});
    }
    pages.navi_01 = anchors[0];
    pages.navi_02 = anchors[1];
    pages.navi_03 = anchors[2];
    pages.PageNavi_03();
    EXPECT_EQ(icon.localPosition(), (engine::Vec3{100, 9, 0}));
    pages.PageNavi_01();
    EXPECT_FLOAT_EQ(icon.localPosition().x, -100);

    // Choosing a tab gives it the active background and resets the others, so at most one is
    // marked.
    auto& tabs = nav.addComponent<StagePopupControl>();
    tabs.activeBg = "tab_on";
    tabs.normalBg = "tab_off";
    for (int i = 0; i < 3; ++i)
        tabs.buttons.push_back(&nav.createChild("Tab").addComponent<engine::Sprite>());
    tabs.Button_02();
    EXPECT_EQ(tabs.buttons[0]->spriteName(), "tab_off");
    EXPECT_EQ(tabs.buttons[1]->spriteName(), "tab_on");
    EXPECT_EQ(tabs.buttons[2]->spriteName(), "tab_off");
    // With two tabs left the third has nothing to mark, but the reset still runs, so the tab that
    // was active goes back to normal.
    tabs.buttons.pop_back();
    tabs.Button_03();  // no third tab: all normal, a warning, no crash
    EXPECT_EQ(tabs.buttons[1]->spriteName(), "tab_off");
    EXPECT_GE(engine::Log::warningCount(), 1);
}

// Stands in for a real page control and counts the clicks that arrive through the virtual
// NaviControl methods.
class CountingNavigator : public NaviControl {
  public:
    int next = 0, previous = 0;
    void ButtonRightClick() override { ++next; }
    void ButtonLeftClick() override { ++previous; }
};

// The buttons hold no reference to the navigator; they look it up by the tag "NaviControl" when
// they start, so it must be tagged before the first frame. Next is clicked through the engine
// button and Prev by calling OnClick directly, which covers both ways in.
TEST_F(ControlsTest, NavigationButtonsFindTheTaggedNavigatorAndForwardClicks) {
    engine::GameObject& holder = object("Pages");
    holder.setTag("NaviControl");
    auto& navigator = holder.addComponent<CountingNavigator>();
    engine::GameObject& nextButton = object("Next");
    auto& nextClick = nextButton.addComponent<engine::Button>();
    nextButton.addComponent<Element_Btn_Next>();
    auto& prev = object("Prev").addComponent<Element_Btn_Prev>();
    runFor(kFrame);
    EXPECT_EQ(prev._NaviControl, &navigator);
    nextClick.pointerDown();
    nextClick.pointerUp(true);
    prev.OnClick();
    prev.OnClick();
    EXPECT_EQ(navigator.next, 1);
    EXPECT_EQ(navigator.previous, 2);
}

// With no tagged object in the scene the pointer stays null, and OnClick must check it before
// forwarding. The problem is reported as a warning and the button simply does nothing.
TEST_F(ControlsTest, NavigationButtonWithoutNavigatorWarnsAndIgnoresClicks) {
    auto& lonely = object("Next").addComponent<Element_Btn_Next>();
    runFor(kFrame);
    EXPECT_EQ(lonely._NaviControl, nullptr);
    lonely.OnClick();
    EXPECT_GE(engine::Log::warningCount(), 1);
}

}  // namespace
