// Window events into engine input and app state.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/app/Engine.h"
#include "engine/backends/sdl/SdlEventRouter.h"
#include "engine/time/Clock.h"

using engine::Key;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::sdl::SdlEventRouter;

namespace {

// The which field names the device. SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from
// a touch; the default 0 stands for a real mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels. The default touch id only
// has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.touchId = touch;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed array, so longer text is cut; strncpy fills the rest with zeros when
    // the text is shorter.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    return e;
}

class EventRouting : public ::testing::Test {
  protected:
    // Gives the router a size to scale finger positions by: 0.5 across and 0.25 down become pixel
    // (200, 200).
    EventRouting() { router_.setWindowSize(400, 800); }

    // Static because it runs in the initialiser of engine_, before the fixture is fully built.
    static engine::EngineConfig manualConfig() {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        return config;
    }

    // Handled events reach the readable input state at beginFrame(), so the frame starts after the
    // whole list is sent. The result is a copy and stays valid when a later frame begins.
    std::vector<PointerEvent> pointersAfter(std::initializer_list<SDL_Event> events) {
        for (const auto& e : events) router_.handle(e);
        engine_.input().beginFrame();
        return engine_.input().pointerEvents();
    }

    // Must stay above router_, which is built from it and has to be destroyed first.
    engine::Engine engine_{manualConfig()};
    SdlEventRouter router_{engine_};
};

void expectPointer(const PointerEvent& e, PointerPhase phase, float x, float y, int id) {
    EXPECT_EQ(e.phase, phase);
    EXPECT_FLOAT_EQ(e.position.x, x);
    EXPECT_FLOAT_EQ(e.position.y, y);
    EXPECT_EQ(e.pointerId, id);
}

TEST_F(EventRouting, LeftMouseButtonAndMotionBecomePointerZero) {
    auto events = pointersAfter({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(15, 25),
                                 mouseButton(SDL_MOUSEBUTTONUP, 16, 26),
                                 mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)});
    // Four events go in and three come out, because the right button makes no pointer event.
    ASSERT_EQ(events.size(), 3u);
    expectPointer(events[0], PointerPhase::Down, 10, 20, 0);
    expectPointer(events[1], PointerPhase::Move, 15, 25, 0);
    expectPointer(events[2], PointerPhase::Up, 16, 26, 0);
}

TEST_F(EventRouting, FingersBecomeWindowPixelsWithSmallIds) {
    // SDL's finger ids can be large numbers, so each finger down gets a small id from 1 up,
    // leaving 0 to the mouse. Finger 1001 gets 1 and 2002 gets 2; once 1001 is lifted, 3003 takes
    // over 1.
    auto events =
        pointersAfter({finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 2002, 0.1f, 0.1f),
                       finger(SDL_FINGERMOTION, 1001, 0.5f, 0.5f), finger(SDL_FINGERUP, 1001, 0.5f, 0.5f),
                       finger(SDL_FINGERDOWN, 3003, 1.f, 1.f)});
    ASSERT_EQ(events.size(), 5u);
    expectPointer(events[0], PointerPhase::Down, 200, 200, 1);
    expectPointer(events[1], PointerPhase::Down, 40, 80, 2);
    expectPointer(events[2], PointerPhase::Move, 200, 400, 1);
    expectPointer(events[3], PointerPhase::Up, 200, 400, 1);
    expectPointer(events[4], PointerPhase::Down, 400, 800, 1);  // id 1 is free again
}

TEST_F(EventRouting, SdlCopiesBetweenMouseAndTouchAreDropped) {
    // SDL can report one touch as a mouse event as well, and one click as a touch. Passing on both
    // copies would press everything twice.
    auto events = pointersAfter({mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                 mouseMotion(6, 6, SDL_TOUCH_MOUSEID),
                                 finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                                 finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f)});  // never went down
    EXPECT_TRUE(events.empty());
}

TEST_F(EventRouting, KeysAndTextReachTheInput) {
    // The letter key alone adds no text: characters come from the text events, and two of those in
    // one frame are joined in order.
    for (const auto& e : {key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_BACKSPACE), key(SDLK_RETURN),
                          key(SDLK_LEFT), key(SDLK_a), text("가나"), text("é")})
        router_.handle(e);
    engine_.input().beginFrame();
    const auto& input = engine_.input();
    EXPECT_TRUE(input.backKeyDown());
    for (Key k : {Key::Backspace, Key::Enter, Key::Left}) EXPECT_TRUE(input.keyDown(k));
    EXPECT_FALSE(input.keyDown(Key::Right));
    EXPECT_EQ(input.text(), "가나é");
}

TEST_F(EventRouting, AndroidBackKeyIsTheBackKey) {
    router_.handle(key(SDLK_AC_BACK));
    engine_.input().beginFrame();
    EXPECT_TRUE(engine_.input().backKeyDown());
}

// Two separate conditions hold the pause, so the order of the steps matters. Restoring the window
// clears only the minimised one; the pause lasts until focus is gained as well. An unrelated event
// such as a move changes neither.
TEST_F(EventRouting, MinimisingOrLosingFocusPausesUntilBothAreBack) {
    struct Step {
        Uint8 event;
        bool paused;
    };
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},     {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_RESTORED, true},  // restored but not yet focused
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_MOVED, false},
    };
    for (const auto& s : steps) {
        router_.handle(window(s.event));
        EXPECT_EQ(engine_.paused(), s.paused) << "after window event " << int(s.event);
    }
}

TEST_F(EventRouting, ResizeAndQuitAreReportedToTheLoop) {
    router_.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 200, 400));
    // Reading the flag also clears it, so one resize is reported to the loop once.
    EXPECT_TRUE(router_.takeResized());
    EXPECT_FALSE(router_.takeResized());
    auto events = pointersAfter({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    ASSERT_EQ(events.size(), 1u);
    expectPointer(events[0], PointerPhase::Down, 100, 200, 1);  // the new size converts touches
    EXPECT_FALSE(router_.quit());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    router_.handle(quit);
    EXPECT_TRUE(router_.quit());
}

}  // namespace

namespace {

SDL_Event wheel(float y, int mouseX, int mouseY, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // preciseY carries the fraction, which the whole-number y loses: 0.5 is cut to 0 there. The
    // half-notch case therefore passes only if the router reads preciseY.
    e.wheel.preciseY = y;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.mouseX = mouseX;
    e.wheel.mouseY = mouseY;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// A window of 400x800 points drawn with 800x1600 pixels: every position doubles.
TEST_F(EventRouting, HighDpiPositionsBecomeOutputPixels) {
    // Mouse positions are multiplied by the ratio directly. Finger positions are scaled by the
    // window first: 0.5 of 400 is 200 points, which is 400 pixels.
    router_.setPixelRatio(2, 2);
    auto events =
        pointersAfter({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    ASSERT_EQ(events.size(), 2u);
    expectPointer(events[0], PointerPhase::Down, 20, 40, 0);
    expectPointer(events[1], PointerPhase::Down, 400, 800, 1);
}

TEST_F(EventRouting, WheelTurnsAtThePointerAndFlippedWheelsAreUndone) {
    router_.setPixelRatio(2, 2);
    // The flipped half notch must come out as -0.5, and the wheel with no turn must give no event,
    // which leaves two out of three.
    for (const auto& e : {wheel(-1, 10, 30), wheel(0.5f, 4, 4, true), wheel(0, 1, 1)}) router_.handle(e);
    engine_.input().beginFrame();
    const auto& wheels = engine_.input().wheelEvents();
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_FLOAT_EQ(wheels[0].notches, -1);
    EXPECT_FLOAT_EQ(wheels[0].position.x, 20);
    EXPECT_FLOAT_EQ(wheels[0].position.y, 60);
    EXPECT_FLOAT_EQ(wheels[1].notches, -0.5f);
}

TEST_F(EventRouting, TabShiftTabAndTheFullscreenKey) {
    SDL_Event shiftTab = key(SDLK_TAB);
    // Shift is told from the key event's own modifier field, so the same Tab key arrives as Tab or
    // as TabBack.
    shiftTab.key.keysym.mod = KMOD_LSHIFT;
    for (const auto& e : {key(SDLK_TAB), shiftTab, key(SDLK_F11), key(SDLK_F11, true)}) router_.handle(e);
    engine_.input().beginFrame();
    EXPECT_TRUE(engine_.input().keyDown(Key::Tab));
    EXPECT_TRUE(engine_.input().keyDown(Key::TabBack));
    // The toggle is taken once and then cleared. The repeated F11 event must not set off a second
    // one.
    EXPECT_TRUE(router_.takeFullscreenToggle());
    EXPECT_FALSE(router_.takeFullscreenToggle()) << "a held key toggles once";
}

}  // namespace

namespace {

SDL_Event editing(const char* utf8, int start) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8, sizeof(e.edit.text) - 1);
    e.edit.start = start;
    return e;
}

// The input method's composition: shown until typed; typed text ends it unless a new one follows.
TEST_F(EventRouting, CompositionsLastUntilTheTextIsTyped) {
    router_.handle(editing("ㅎ", 1));
    router_.handle(editing("하", 1));
    engine_.input().beginFrame();
    EXPECT_EQ(engine_.input().composition(), (engine::Composition{"하", 1}));
    // A new frame without any editing event must keep the composition.
    engine_.input().beginFrame();
    EXPECT_EQ(engine_.input().composition().text, "하") << "a composition is a state, not an event";
    // The order matters: the typed text ends the old composition, and the editing event after it
    // starts the next one, both within a single frame.
    for (const auto& e : {text("한"), editing("ㄱ", 1)}) router_.handle(e);
    engine_.input().beginFrame();
    EXPECT_EQ(engine_.input().text(), "한");
    EXPECT_EQ(engine_.input().composition().text, "ㄱ");
    router_.handle(text("글"));
    engine_.input().beginFrame();
    EXPECT_EQ(engine_.input().composition().text, "");
}

TEST(EventRoutingClipboard, CtrlVTypesTheClipboardOnOneLineWhileAFieldWantsText) {
    // The clipboard functions need SDL's video subsystem, which the fixture does not start. The
    // quit call at the end balances this one.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::EngineConfig config;
    config.clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine(config);
    SdlEventRouter router(engine);
    ASSERT_EQ(SDL_SetClipboardText("닉네임\nline two\t&`"), 0) << SDL_GetError();
    SDL_Event paste = key(SDLK_v);
    paste.key.keysym.mod = KMOD_LCTRL;
    router.handle(paste);
    engine.input().beginFrame();
    EXPECT_EQ(engine.input().text(), "") << "no field is being edited";
    // The same paste event is ignored until the input wants text, so only this flag differs
    // between the two attempts.
    engine.input().setTextInputWanted(true);
    router.handle(paste);
    engine.input().beginFrame();
    // The line break and the tab each become one space, while the other characters pass through
    // unchanged.
    EXPECT_EQ(engine.input().text(), "닉네임 line two &`");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
