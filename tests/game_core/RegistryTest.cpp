// The registry's slots are filled by Main::Register and emptied by the registered component itself
// when it goes, but only while the slot still holds it.
#include "CoreTestFixture.h"
#include "game/core/FileIO.h"

namespace {

using coretest::CoreTest;

FileIO& AddRegisteredFileIO(engine::GameObject& parent, const char* name) {
    auto& files = parent.createChild(name).addComponent<FileIO>();
    Main::Register(Main::m_FileIO, files);
    return files;
}

TEST_F(CoreTest, ADestroyedComponentEmptiesItsSlotAtOnce) {
    FileIO& files = AddRegisteredFileIO(eng.scene().root(), "FileIO");
    ASSERT_EQ(Main::m_FileIO, &files);
    files.gameObject().destroy();
    // Not only when it is freed at the end of the frame: readers later in this frame find it gone.
    EXPECT_EQ(Main::m_FileIO, nullptr);
}

TEST_F(CoreTest, ASlotGivenToAnotherComponentStaysWithIt) {
    FileIO& first = AddRegisteredFileIO(eng.scene().root(), "First");
    FileIO& second = AddRegisteredFileIO(eng.scene().root(), "Second");
    first.gameObject().destroy();
    eng.step();
    EXPECT_EQ(Main::m_FileIO, &second);
    second.gameObject().destroy();
    EXPECT_EQ(Main::m_FileIO, nullptr);
}

// A component on an object that was never active never wakes (the battle field's managers until the
// first fight), so it gets no OnDestroy; it empties its slot all the same.
TEST_F(CoreTest, AComponentThatNeverWokeEmptiesItsSlotToo) {
    engine::GameObject& hidden = eng.scene().root().createChild("Hidden");
    hidden.setActive(false);
    AddRegisteredFileIO(hidden, "FileIO");
    hidden.destroy();
    EXPECT_EQ(Main::m_FileIO, nullptr);
}

// A scene torn down whole frees its objects without destroying them one by one.
TEST(Registry, AComponentFreedWithItsEngineEmptiesItsSlot) {
    Main::ClearSlots();
    {
        engine::Engine eng{engine::EngineConfig{}};
        AddRegisteredFileIO(eng.scene().root(), "FileIO");
        ASSERT_NE(Main::m_FileIO, nullptr);
    }
    EXPECT_EQ(Main::m_FileIO, nullptr);
}

}  // namespace
