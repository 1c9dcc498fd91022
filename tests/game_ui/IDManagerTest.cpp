/*
 * Checks IDManager's lookup by number and its helpers for child objects and buttons. Tests build
 * widgets below a "UI Root (2D)" object, call Init to scan that subtree, and then query the static
 * functions. The registry is static and outlives single calls, so Init has to follow the creation
 * of the widgets a test wants to find. Marker serves as the component to look up, which lets
 * pointer comparisons show exactly which object was found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "game/ui/IDManager.h"
#include "game/ui/WidgetID.h"

namespace {

// Stands in for whatever a window looks up by id.
class Marker : public engine::Component {};

// The UiTest base is constructed before the members, so eng exists by the time the root object is
// created from its scene. The name matters: after a rename, Init registers nothing.
class IDManagerTest : public UiTest {
  protected:
    IDManagerTest() : uiRoot(eng.scene().root().createChild("UI Root (2D)")) {}

    // Builds the usual subject: a named child carrying both an id and a Marker. The Marker is what
    // FindInID<Marker> returns, so a test can tell which of several widgets was hit.
    engine::GameObject& widget(engine::GameObject& parent, const std::string& name, int id) {
        engine::GameObject& o = parent.createChild(name);
        o.addComponent<WidgetID>(id);
        o.addComponent<Marker>();
        return o;
    }

    engine::GameObject& uiRoot;
};

TEST_F(IDManagerTest, InitNamesAndRegistersNumberedWidgetsIncludingInactiveOnes) {
    engine::GameObject& window = uiRoot.createChild("Window");
    engine::GameObject& ok = widget(window, "OkButton", 5);
    engine::GameObject& hidden = widget(window, "HiddenLabel", 7);
    // Deactivating the parent also hides both numbered children from an active-only search, so the
    // lookups of 5 and 7 below pass only if the scan visits inactive objects.
    window.setActive(false);
    // An id of -1 means unnumbered: the widget keeps its name and cannot be found, not even by
    // asking for -1.
    engine::GameObject& unnumbered = widget(uiRoot, "Plain", -1);
    engine::GameObject& outside = eng.scene().root().createChild("Outside");
    // Id 9 sits beside the UI root, not under it, so it is neither renamed nor registered. That
    // leaves 5 and 7, hence the count of 2.
    outside.addComponent<WidgetID>(9);

    IDManager::Init();
    EXPECT_TRUE(IDManager::IsInitialised());
    EXPECT_EQ(ok.name(), "OkButton  5");
    EXPECT_EQ(hidden.name(), "HiddenLabel  7");
    EXPECT_EQ(unnumbered.name(), "Plain");
    EXPECT_EQ(outside.name(), "Outside");
    EXPECT_EQ(IDManager::FindInID<Marker>(5), ok.getComponent<Marker>());
    EXPECT_EQ(IDManager::FindInID<Marker>(7), hidden.getComponent<Marker>());
    EXPECT_EQ(IDManager::FindInID<Marker>(-1), nullptr);
    EXPECT_EQ(IDManager::FindInID<Marker>(9), nullptr);
    EXPECT_EQ(IDManager::RegisteredCount(), 2u);
}

// Renaming and registration are separate: both objects get the suffix, but the id stays with the
// first child created, so the count is 1.
TEST_F(IDManagerTest, DuplicateIdsAreBothNamedButOnlyTheFirstIsFound) {
    engine::GameObject& first = widget(uiRoot, "First", 3);
    engine::GameObject& second = widget(uiRoot, "Second", 3);
    IDManager::Init();
    EXPECT_EQ(first.name(), "First  3");
    EXPECT_EQ(second.name(), "Second  3");
    EXPECT_EQ(IDManager::FindInID<Marker>(3), first.getComponent<Marker>());
    EXPECT_EQ(IDManager::RegisteredCount(), 1u);
}

TEST_F(IDManagerTest, InitAgainDoesNotAppendTheIdTwice) {
    engine::GameObject& ok = widget(uiRoot, "Ok", 1);
    IDManager::Init();
    IDManager::Init();
    EXPECT_EQ(ok.name(), "Ok  1");
    EXPECT_EQ(IDManager::RegisteredCount(), 1u);
}

TEST_F(IDManagerTest, WithoutUiRootNothingIsRegisteredAndAWarningIsLogged) {
    // The object still exists and still has a numbered child; only its name no longer matches.
    uiRoot.setName("Something else");
    widget(uiRoot, "Ok", 1);
    IDManager::Init();
    EXPECT_EQ(IDManager::RegisteredCount(), 0u);
    EXPECT_EQ(IDManager::FindInID<Marker>(1), nullptr);
    EXPECT_GE(engine::Log::warningCount(), 1);
}

TEST_F(IDManagerTest, DestroyedWidgetsAndEnginesLeaveNothingBehind) {
    engine::GameObject& gone = widget(uiRoot, "Gone", 4);
    widget(uiRoot, "Stays", 6);
    IDManager::Init();
    gone.destroy();
    // Checked before any frame runs: a lookup must already miss once destroy() has been called,
    // while the count is only read after the next frame.
    EXPECT_EQ(IDManager::FindInID<Marker>(4), nullptr);
    runFor(kFrame);
    EXPECT_EQ(IDManager::RegisteredCount(), 1u);

    {
        // Init now works on the newer engine and starts its registry afresh: the count is 1 for
        // widget 8, although widget 6 is still alive in the fixture's engine.
        engine::Engine other{manualConfig(std::make_shared<engine::ManualClock>())};
        other.scene().root().createChild("UI Root (2D)").createChild("Temp").addComponent<WidgetID>(8);
        IDManager::Init();
        ASSERT_EQ(IDManager::RegisteredCount(), 1u);
    }
    // The engine that owned widget 8 is gone, and with it the registration.
    EXPECT_EQ(IDManager::RegisteredCount(), 0u);
    EXPECT_EQ(IDManager::FindInID<Marker>(8), nullptr);
}

TEST_F(IDManagerTest, FindInChildLooksThroughInactiveDescendantsAndTheRootItself) {
    engine::GameObject& list = uiRoot.createChild("List");
    engine::GameObject& row = list.createChild("Row");
    row.addComponent<Marker>();
    row.setActive(false);
    list.addComponent<Marker>();
    EXPECT_EQ(IDManager::FindInChild<Marker>(&list, "Row"), row.getComponent<Marker>());
    EXPECT_EQ(IDManager::FindInChild<Marker>(&list, "List"), list.getComponent<Marker>());
    EXPECT_EQ(IDManager::FindInChild<Marker>(&list, "Missing"), nullptr);
    EXPECT_EQ(IDManager::FindInChild<Marker>(nullptr, "Row"), nullptr);
    // Row is found by name but has no WidgetID, so a matching name without the requested component
    // also gives null.
    EXPECT_EQ(IDManager::FindInChild<WidgetID>(&list, "Row"), nullptr);
}

TEST_F(IDManagerTest, ClearSubObjDestroysEveryChildButKeepsTheRoot) {
    engine::GameObject& slot = uiRoot.createChild("ModelSlot");
    slot.createChild("OldModel").createChild("Part");
    slot.createChild("Shadow");
    IDManager::ClearSubObj(&slot);
    EXPECT_EQ(slot.childCount(), 0u);
    EXPECT_FALSE(slot.isDestroyed());
    IDManager::ClearSubObj(nullptr);
    runFor(kFrame);
    // A frame has to pass first, so that errors raised while the destroyed children are being
    // removed would show up too.
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(IDManagerTest, SetButtonEventAddsAClickHandlerToTheNumberedButton) {
    engine::GameObject& ok = widget(uiRoot, "Ok", 12);
    auto& button = ok.addComponent<engine::Button>();
    IDManager::Init();
    int clicks = 0;
    ASSERT_TRUE(IDManager::SetButtonEvent(12, [&] { ++clicks; }));
    button.pointerDown();
    // A press followed by a release with true makes one click. The handler captures clicks by
    // reference, so both must live in this test body.
    button.pointerUp(true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(IDManagerTest, SetButtonEventWithoutAButtonReportsFailure) {
    widget(uiRoot, "NotAButton", 2);
    IDManager::Init();
    // Two different reasons for false: id 2 is registered but its object has no Button, and id 99
    // is not registered at all.
    EXPECT_FALSE(IDManager::SetButtonEvent(2, [] {}));
    EXPECT_FALSE(IDManager::SetButtonEvent(99, [] {}));
}

}  // namespace
