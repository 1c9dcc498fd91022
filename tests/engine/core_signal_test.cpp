// The typed change signal: order of calls, ending a subscription by its handle (also from inside a
// callback), subscribing during an emit, and subscriptions owned by a component.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/core/Signal.h"

namespace {

TEST(Signal, CallsEverySubscriberInOrderUntilItsConnectionEnds) {
    engine::Signal<int> changed;
    std::vector<std::string> calls;
    engine::Connection a = changed.subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    std::optional<engine::Connection> b =
        changed.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    engine::Connection c = changed.subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    changed.emit(1);
    b.reset();       // destroyed
    c.disconnect();  // by its handle
    changed.emit(2);
    a = changed.subscribe([&](int v) { calls.push_back("d" + std::to_string(v)); });  // overwritten
    changed.emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "d3"}));
    EXPECT_EQ(changed.subscriberCount(), 1u);
}

// A callback may end its own subscription or a later one; the later one is not called any more in
// that emit. A subscription made during an emit starts with the next one.
TEST(Signal, SubscriptionsMayEndOrBeginInsideACallback) {
    engine::Signal<> changed;
    std::vector<std::string> calls;
    engine::Connection self, later, added;
    self = changed.subscribe([&] {
        calls.push_back("self");
        self.disconnect();
        later.disconnect();
        added = changed.subscribe([&] { calls.push_back("added"); });
    });
    later = changed.subscribe([&] { calls.push_back("later"); });
    changed.emit();
    changed.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(Signal, AnOwnersSubscriptionEndsWhenTheOwnerIsDestroyed) {
    coretest::ManualEngine m;
    coretest::Journal journal;
    engine::Signal<int> changed;
    auto& window = m.root().createChild("window");
    auto& hidden = m.root().createChild("hidden");
    hidden.setActive(false);  // an owner that never woke is let go as well
    int windowCalls = 0, hiddenCalls = 0;
    changed.subscribe(window.addComponent<coretest::Recorder>(journal, "w"), [&](int) { ++windowCalls; });
    changed.subscribe(hidden.addComponent<coretest::Recorder>(journal, "h"), [&](int) { ++hiddenCalls; });
    changed.emit(1);
    window.destroy();
    hidden.destroy();
    changed.emit(2);  // before the end of the frame frees them
    EXPECT_EQ(windowCalls, 1);
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_EQ(changed.subscriberCount(), 0u);
}

TEST(Signal, AConnectionMayOutliveItsSignalAndAThrowingCallbackLeavesItUsable) {
    engine::Connection left;
    {
        engine::Signal<int> gone;
        left = gone.subscribe([](int) {});
        EXPECT_TRUE(left.connected());
    }
    EXPECT_FALSE(left.connected());
    left.disconnect();

    engine::Signal<int> changed;
    int calls = 0;
    engine::Connection thrower = changed.subscribe([](int v) {
        if (v == 1) throw std::runtime_error("refused");
    });
    engine::Connection counter = changed.subscribe([&](int) { ++calls; });
    EXPECT_THROW(changed.emit(1), std::runtime_error);
    thrower.disconnect();
    changed.emit(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(changed.subscriberCount(), 1u);
}

}  // namespace
