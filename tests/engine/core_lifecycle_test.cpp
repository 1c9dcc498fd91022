// Component lifecycle order, activity propagation, pause, destruction and deferred frees.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core_test_support.h"
#include "engine/core/Log.h"

namespace {

using coretest::Journal;
using coretest::Recorder;

// Records the lifecycle calls of components and compares them with the expected order. Recorder
// components write "name.Call" entries to the shared journal and can run a callback inside a call,
// which lets a test change the tree while the engine is walking it. Setup and tree changes write
// their entries at once, while Start and Update need a frame. Destroyed objects stay in memory
// until the end of the step, and several tests rely on this. The last tests cover lookup by name
// and path, world transforms and changes of parent.
class CoreLifecycle : public ::testing::Test {
  protected:
    coretest::ManualEngine m;
    Journal journal;
    Recorder& add(engine::GameObject& o, const std::string& name) {
        return o.addComponent<Recorder>(journal, name);
    }
    // Hands over the entries and leaves the journal empty, so each check sees just what happened
    // since the previous take.
    Journal take() { return std::exchange(journal, {}); }
};

TEST_F(CoreLifecycle, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
    auto& obj = m.root().createChild("obj");
    add(obj, "a");
    // Both calls happen inside addComponent; Start waits for the next frame.
    EXPECT_EQ(take(), (Journal{"a.Awake", "a.OnEnable"}));
    m.frame();
    EXPECT_EQ(take(), (Journal{"a.Start", "a.Update"}));
    m.frame();
    EXPECT_EQ(take(), (Journal{"a.Update"}));
}

TEST_F(CoreLifecycle, InactiveObjectDefersAwakeAndStartUntilActivated) {
    auto& parent = m.root().createChild("parent");
    parent.setActive(false);
    auto& child = parent.createChild("child");
    add(child, "c");
    m.frame(3);
    EXPECT_TRUE(journal.empty());

    // Activating the parent wakes the child's component within this call, without waiting for a
    // frame.
    parent.setActive(true);
    EXPECT_EQ(take(), (Journal{"c.Awake", "c.OnEnable"}));
    m.frame();
    EXPECT_EQ(take(), (Journal{"c.Start", "c.Update"}));
}

TEST_F(CoreLifecycle, AncestorActivityTogglesEnableWithoutRepeatingAwakeOrStart) {
    auto& top = m.root().createChild("top");
    auto& mid = top.createChild("mid");
    auto& leaf = mid.createChild("leaf");
    add(leaf, "l");
    m.frame();
    take();

    top.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    // The object's own flag is untouched; the ancestor alone makes it inactive in the hierarchy.
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_EQ(take(), (Journal{"l.OnDisable"}));
    m.frame(2);
    EXPECT_TRUE(take().empty()) << "no Update while an ancestor is inactive";

    mid.setActive(false);  // already inactive through top: no second OnDisable
    top.setActive(true);
    // Top is active again but mid is not, and a component is enabled only when its whole chain of
    // ancestors is active.
    EXPECT_TRUE(take().empty());
    mid.setActive(true);
    EXPECT_EQ(take(), (Journal{"l.OnEnable"}));
    m.frame();
    EXPECT_EQ(take(), (Journal{"l.Update"}));
}

TEST_F(CoreLifecycle, DisabledComponentSkipsUpdateAndStart) {
    auto& obj = m.root().createChild("obj");
    auto& a = add(obj, "a");
    // Disabled after it woke but before its first frame, so Start stays due and comes once it is
    // enabled again.
    a.setEnabled(false);
    m.frame(2);
    EXPECT_EQ(take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    a.setEnabled(true);
    m.frame();
    EXPECT_EQ(take(), (Journal{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(CoreLifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    auto& obj = m.root().createChild("obj");
    auto& spawner = add(obj, "s");
    m.frame();
    take();
    bool spawned = false;
    spawner.onUpdate = [&] {
        // The exchange lets this spawn once; otherwise each Update would add another child.
        if (!std::exchange(spawned, true)) add(obj.createChild("late"), "late");
    };
    m.frame();
    EXPECT_EQ(take(), (Journal{"s.Update", "late.Awake", "late.OnEnable"}));
    m.frame();
    // Starts run ahead of the whole update pass, so late.Start precedes even s.Update.
    EXPECT_EQ(take(), (Journal{"late.Start", "s.Update", "late.Update"}));
}

TEST_F(CoreLifecycle, PauseNotifiesActiveComponentsOncePerChange) {
    auto& shown = m.root().createChild("shown");
    auto& hidden = m.root().createChild("hidden");
    add(shown, "on");
    add(hidden, "off");
    hidden.setActive(false);
    take();

    m.eng.setPaused(true);
    // Repeats the current state, so it must not notify again.
    m.eng.setPaused(true);
    EXPECT_TRUE(m.eng.paused());
    m.eng.setPaused(false);
    m.eng.setPaused(false);
    EXPECT_EQ(take(), (Journal{"on.Pause", "on.Resume"}));
}

// A pause requested from inside Update, after the tree grew, must not disturb the running pass.
TEST_F(CoreLifecycle, PausingFromUpdateKeepsTheUpdatePassIntact) {
    auto& obj = m.root().createChild("obj");
    auto& pauser = add(obj, "p");
    auto& after = add(m.root().createChild("after"), "after");
    m.frame();
    take();
    bool paused = false;
    pauser.onUpdate = [&] {
        if (std::exchange(paused, true)) return;
        auto& extra = m.root().createChild("extra");
        // Adds enough components to make a list grow in the middle of the pass. A pass holding on
        // to old storage or positions would go wrong here.
        for (int i = 0; i < 64; ++i) extra.addComponent<engine::Component>();
        m.eng.setPaused(true);
    };
    m.frame();
    // One update from the first frame and one from the frame that requested the pause: the running
    // pass is completed.
    EXPECT_EQ(after.updates, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.Pause"), 1);
}

TEST_F(CoreLifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    auto& bad = add(m.root().createChild("bad"), "bad");
    auto& good = add(m.root().createChild("good"), "good");
    bad.onStart = [] { throw std::runtime_error("start failed"); };
    bad.onUpdate = [] { throw std::runtime_error("update failed"); };
    int errors = engine::Log::errorCount();
    m.frame(2);
    EXPECT_EQ(good.updates, 2);
    EXPECT_EQ(bad.updates, 2) << "a Start that threw still counts as started";
    // One error from Start and two from Update, one in each of the two frames.
    EXPECT_EQ(engine::Log::errorCount(), errors + 3);
    // The message must name the failing object so that the log leads to it.
    EXPECT_NE(engine::Log::lastMessage().find("'bad'"), std::string::npos);
}

TEST_F(CoreLifecycle, DestroyRunsDisableAndDestroyOnceThenFreesAtFrameEnd) {
    auto& obj = m.root().createChild("obj");
    auto& a = add(obj, "a");
    bool freed = false;
    a.freed = &freed;
    m.frame();
    take();

    obj.destroy();
    // The second call must do nothing, or the entries below would appear twice.
    obj.destroy();
    EXPECT_EQ(take(), (Journal{"a.OnDisable", "a.OnDestroy"}));
    // The object leaves the scene and its parent's children at once, although its memory stays
    // until the step ends.
    EXPECT_EQ(m.eng.scene().find("obj"), nullptr);
    EXPECT_EQ(m.root().childCount(), 0u);
    EXPECT_TRUE(obj.isDestroyed());
    EXPECT_FALSE(freed) << "freed only at the end of the frame";
    m.eng.step();
    EXPECT_TRUE(freed);
    EXPECT_TRUE(take().empty());
}

TEST_F(CoreLifecycle, DestroyComponentCallsOnDestroyOnce) {
    auto& obj = m.root().createChild("obj");
    auto& a = add(obj, "a");
    add(obj, "b");
    take();
    obj.destroyComponent(a);
    // The lookup must pass over the destroyed component, which may still be in memory until the
    // end of the frame.
    EXPECT_EQ(obj.getComponent<Recorder>() != &a, true);
    obj.destroy();
    // Destroying the object afterwards reaches b alone; a had its calls already.
    EXPECT_EQ(take(), (Journal{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

// OnDestroying comes to every destroyed component, before its OnDestroy, and also to one on an object
// that never was active (which never woke and so gets no OnDestroy).
class DestroyNotes : public engine::Component {
  public:
    explicit DestroyNotes(Journal& journal) : journal_(&journal) {}

  protected:
    // The component can still reach its object and the object's name at this point.
    void OnDestroying() override { journal_->push_back(gameObject().name() + ".OnDestroying"); }
    void OnDestroy() override { journal_->push_back(gameObject().name() + ".OnDestroy"); }

  private:
    // Borrowed: the journal has to outlive the component.
    Journal* journal_;
};

TEST_F(CoreLifecycle, OnDestroyingRunsOnceAlsoForAComponentThatNeverWoke) {
    auto& awake = m.root().createChild("awake");
    auto& asleep = m.root().createChild("asleep");
    asleep.setActive(false);
    awake.addComponent<DestroyNotes>(journal);
    asleep.addComponent<DestroyNotes>(journal);
    awake.destroy();
    asleep.destroy();
    // A repeated destroy must not bring a second OnDestroying, even for an object that never woke.
    asleep.destroy();
    EXPECT_EQ(take(), (Journal{"awake.OnDestroying", "awake.OnDestroy", "asleep.OnDestroying"}));
}

// A pointer taken before a destroy stays usable for the rest of the frame (ASan checks the reads).
TEST_F(CoreLifecycle, DestroyedObjectStaysValidUntilFrameEnd) {
    auto& victim = m.root().createChild("victim");
    auto& v = add(victim.createChild("inner"), "v");
    // Created before the reader so that it updates first. The reader then looks at the victim
    // after its destruction but within the same pass.
    auto& killer = add(m.root().createChild("killer"), "k");
    auto& reader = add(m.root().createChild("reader"), "r");
    engine::GameObject* held = &victim;
    std::string seenInUpdate, seenInDraw;
    m.frame();
    killer.onUpdate = [&] { victim.destroy(); };
    reader.onUpdate = [&] { seenInUpdate = held->child(0).name(); };
    m.eng.addHook(engine::FramePhase::Draw, [&] {
        // The flag of the inner component prints as 1, so "victim1" also shows that destruction
        // reaches the components of child objects.
        if (held) seenInDraw = held->name() + std::to_string(v.isDestroyed());
        // The object is freed at the end of this frame, so a later Draw must not touch it.
        held = nullptr;
    });
    m.frame();
    EXPECT_EQ(seenInUpdate, "inner");
    EXPECT_EQ(seenInDraw, "victim1");
}

TEST_F(CoreLifecycle, ObjectDestroyingItselfInUpdateStopsItsOtherComponents) {
    auto& obj = m.root().createChild("obj");
    auto& first = add(obj, "first");
    add(obj, "second");
    add(m.root().createChild("sibling"), "sib");
    m.frame();
    take();
    // The object goes while its own components are being updated: second never gets its Update,
    // but the sibling's still comes.
    first.onUpdate = [&] { obj.destroy(); };
    m.frame();
    EXPECT_EQ(take(), (Journal{"first.Update", "first.OnDisable", "first.OnDestroy", "second.OnDisable",
                               "second.OnDestroy", "sib.Update"}));
    m.frame();
    EXPECT_EQ(take(), (Journal{"sib.Update"}));
}

// Hooks that grow the tree while it is being destroyed or deactivated.
TEST_F(CoreLifecycle, HooksMayAddComponentsAndChildrenWhileTheTreeChanges) {
    auto& parent = m.root().createChild("parent");
    for (int i = 0; i < 4; ++i) {
        auto& child = parent.createChild("c" + std::to_string(i));
        auto& r = add(child, "r" + std::to_string(i));
        // Adds to the dying child and to its dying parent while the engine walks both.
        r.onDestroy = [&parent, &child] {
            child.addComponent<engine::Component>();
            parent.createChild("spawned");
        };
        r.onDisable = [&child] { child.addComponent<engine::Component>(); };
    }
    parent.setActive(false);
    // Shown again so that the destroy below runs OnDisable as well as OnDestroy, each of which
    // adds something.
    parent.setActive(true);
    parent.destroy();
    // r3 is on the last of the original children. Exactly one call means the growing lists neither
    // cut the walk short nor made it repeat.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r3.OnDestroy"), 1);
    // The free at the end of this frame has to cope with the additions too.
    m.frame();
}

// Each destroyed child spawns a replacement: destroyChildren takes the children of the moment.
TEST_F(CoreLifecycle, DestroyChildrenEndsEvenWhenOnDestroySpawnsSiblings) {
    auto& list = m.root().createChild("list");
    // Captures itself by reference, so a replacement row carries the same hook and would spawn yet
    // another when destroyed. A loop running until the list is empty would never end.
    std::function<void(engine::GameObject&)> addRow = [&](engine::GameObject& parent) {
        auto& row = add(parent.createChild("row"), "row");
        row.onDestroy = [&] { addRow(list); };
    };
    for (int i = 0; i < 3; ++i) addRow(list);
    list.destroyChildren();
    // Three rows destroyed, three replacements left standing.
    EXPECT_EQ(list.childCount(), 3u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "row.OnDestroy"), 3);
    // The hooks refer to local variables of this test. They are cleared because the engine
    // outlives those locals, and a row destroyed at teardown would call into them.
    for (auto& c : list.children()) c->getComponent<Recorder>()->onDestroy = nullptr;
    m.frame();
}

// A hook that shows the parent again while it is being hidden: the tree must end consistent.
TEST_F(CoreLifecycle, ReactivationFromOnDisableLeavesAConsistentTree) {
    auto& parent = m.root().createChild("parent");
    auto& first = parent.createChild("first");
    auto& second = parent.createChild("second");
    auto& f = add(first, "first");
    auto& s = add(second, "second");
    bool reshown = false;
    // Runs inside the setActive(false) below, before that call has finished with the second child.
    f.onDisable = [&] {
        if (!std::exchange(reshown, true)) parent.setActive(true);
    };
    parent.setActive(false);
    EXPECT_TRUE(parent.activeSelf());
    EXPECT_TRUE(parent.activeInHierarchy());
    // The later request wins for the whole tree. The second child must not be left hidden by the
    // rest of the outer call.
    EXPECT_TRUE(second.activeInHierarchy());
    EXPECT_TRUE(s.isActiveAndEnabled());
    m.frame();
    EXPECT_EQ(s.updates, 1);
    EXPECT_EQ(f.updates, 1);
}

// A child that destroys itself when hidden must not leave its next sibling marked active.
TEST_F(CoreLifecycle, SelfDestroyOnDisableDoesNotSkipSiblings) {
    auto& parent = m.root().createChild("parent");
    auto& popup = parent.createChild("popup");
    auto& next = parent.createChild("next");
    auto& p = add(popup, "popup");
    auto& n = add(next, "next");
    // Takes the popup out of the parent's children while the parent is still hiding them, which
    // moves the next sibling up one place.
    p.onDisable = [&] { popup.destroy(); };
    m.frame();
    // The first frame has already counted an update, so the check needs a fresh start.
    n.updates = 0;
    parent.setActive(false);
    EXPECT_FALSE(next.activeInHierarchy());
    m.frame();
    EXPECT_EQ(n.updates, 0);
}

// Whatever is made on a destroyed object goes with it: nothing wakes up or outlives the free.
TEST_F(CoreLifecycle, ObjectsAndComponentsAddedToADestroyedObjectAreDestroyedToo) {
    auto& doomed = m.root().createChild("doomed");
    auto& keeper = m.root().createChild("keeper");
    auto& d = add(doomed, "d");
    d.onDestroy = [&] {
        auto& late = doomed.createChild("late");
        add(late, "late");
        add(doomed, "extra");
    };
    doomed.destroy();
    // No entry from late or extra: neither woke, though both were added during the destruction.
    EXPECT_EQ(take(), (Journal{"d.Awake", "d.OnEnable", "d.OnDisable", "d.OnDestroy"}));
    // Still readable, as no frame has ended since the destroy.
    engine::GameObject& late = doomed.child(0);
    EXPECT_TRUE(late.isDestroyed());
    EXPECT_EQ(late.getComponent<Recorder>(), nullptr);

    int warnings = engine::Log::warningCount();
    // A living object may not move under a destroyed one; otherwise it would be freed along with
    // it.
    keeper.setParent(doomed);
    // The other direction is refused too: a destroyed object cannot be brought back through a
    // living parent. Each refusal logs one warning and changes nothing.
    late.setParent(keeper);
    EXPECT_EQ(keeper.parent(), &m.root());
    EXPECT_EQ(keeper.childCount(), 0u);
    EXPECT_EQ(engine::Log::warningCount(), warnings + 2);
    m.frame(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(CoreLifecycle, FindSearchesInactiveObjectsAndTheRoot) {
    auto& a = m.root().createChild("A");
    auto& b = a.createChild("B");
    auto& c = b.createChild("C");
    // Makes the whole branch inactive; the lookups below must find it regardless.
    a.setActive(false);
    EXPECT_EQ(m.eng.scene().find("C"), &c);
    EXPECT_EQ(m.eng.scene().find(m.root().name()), &m.root());
    EXPECT_EQ(m.eng.scene().find("missing"), nullptr);

    struct Case {
        const char* path;
        engine::GameObject* expected;
    };
    // A path starts at the children of the object asked, so "B" alone fails from the root. Each
    // part must name a direct child: skipping B, leaving a part empty or going on past C gives
    // null.
    for (const Case& k : {Case{"A/B/C", &c}, Case{"A/B", &b}, Case{"A/C", nullptr}, Case{"B", nullptr},
                          Case{"A//B", nullptr}, Case{"A/B/C/D", nullptr}})
        EXPECT_EQ(m.root().findPath(k.path), k.expected) << k.path;
    EXPECT_EQ(a.findPath("B/C"), &c);
}

// Turning by 90 degrees in floating point leaves tiny remainders, so exact comparison would fail.
constexpr float kTol = 1e-4f;

TEST_F(CoreLifecycle, WorldTransformComposesRotationAndScale) {
    auto& parent = m.root().createChild("parent");
    parent.setLocalPosition({10, 20, 0});
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 3, 1});
    auto& child = parent.createChild("child");
    child.setLocalPosition({1, 1, 0});  // scaled to (2, 3), turned 90 degrees to (-3, 2)
    // The parent's position comes on top of the turned offset: (10, 20) + (-3, 2) = (7, 22).
    engine::Vec3 w = child.worldPosition();
    EXPECT_NEAR(w.x, 7, kTol);
    EXPECT_NEAR(w.y, 22, kTol);

    child.setLocalScale({0.5f, 2, 1});
    auto& grandchild = child.createChild("gc");
    grandchild.setLocalPosition({2, 0, 0});  // (1, 0) by child scale, (2, 0) by parent, (0, 2) turned
    // Again on top of the child's world position: (7, 22) + (0, 2) = (7, 24).
    w = grandchild.worldPosition();
    EXPECT_NEAR(w.x, 7, kTol);
    EXPECT_NEAR(w.y, 24, kTol);
    // The scales multiply down the chain: 2 * 0.5 = 1 for x and 3 * 2 = 6 for y.
    engine::Vec3 s = grandchild.lossyScale();
    EXPECT_NEAR(s.x, 1, kTol);
    EXPECT_NEAR(s.y, 6, kTol);

    // Needs the inverse of both ancestors' transforms; reading the position back shows that the
    // two directions agree.
    grandchild.setWorldPosition({0, 0, 5});
    w = grandchild.worldPosition();
    EXPECT_NEAR(w.x, 0, kTol);
    EXPECT_NEAR(w.y, 0, kTol);
}

TEST_F(CoreLifecycle, SetParentKeepsWorldPositionOnRequest) {
    auto& turned = m.root().createChild("turned");
    turned.setLocalPosition({100, 0, 0});
    turned.setLocalRotation(90);
    turned.setLocalScale({2, 2, 1});
    auto& kept = m.root().createChild("kept");
    kept.setLocalPosition({100, 50, 0});
    auto& moved = m.root().createChild("moved");
    moved.setLocalPosition({100, 50, 0});

    // Kept lies (0, 50) away from the new parent. Turning that back by 90 degrees gives (50, 0),
    // and dividing by the scale of 2 gives the local position (25, 0).
    kept.setParent(turned, true);
    // Without the request the local values stay as they are, so the object itself moves in the
    // world: (100, 50) is scaled to (200, 100), turned to (-100, 200) and ends at (0, 200).
    moved.setParent(turned, false);
    EXPECT_EQ(kept.parent(), &turned);
    EXPECT_NEAR(kept.worldPosition().x, 100, kTol);
    EXPECT_NEAR(kept.worldPosition().y, 50, kTol);
    EXPECT_NEAR(kept.localPosition().x, 25, kTol);
    EXPECT_NEAR(kept.localPosition().y, 0, kTol);
    EXPECT_EQ(moved.localPosition(), (engine::Vec3{100, 50, 0}));
    EXPECT_EQ(turned.childCount(), 2u);
    // Of the three objects created under the root, turned alone is left there.
    EXPECT_EQ(m.root().childCount(), 1u);
}

TEST_F(CoreLifecycle, SetParentRefusesCyclesAndFollowsNewParentActivity) {
    auto& a = m.root().createChild("a");
    auto& b = a.createChild("b");
    // Allowing this would cut both objects off from the root in a loop, and any walk up the
    // parents would never end.
    a.setParent(b);  // b is below a: refused
    EXPECT_EQ(a.parent(), &m.root());
    EXPECT_EQ(b.parent(), &a);

    auto& hidden = m.root().createChild("hidden");
    hidden.setActive(false);
    add(b, "b");
    take();
    // The move takes effect on activity at once: b keeps its own flag but is now below a hidden
    // parent, so its component is disabled without waiting for a frame.
    b.setParent(hidden);
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_EQ(take(), (Journal{"b.OnDisable"}));
}

}  // namespace
