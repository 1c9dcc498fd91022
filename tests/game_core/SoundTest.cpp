// SFXManager: music against effects by the sound table, option gating and the last-music rules.
#include <set>

#include "CoreTestFixture.h"
#include "game/core/OptionWindow.h"
#include "game/core/SFXManager.h"
#include "game/tables/SoundDataTable.h"

namespace {

using coretest::CoreTest;

class Sound : public CoreTest {
  protected:
    Sound() {
        tables = &addTables();
        options = &eng.scene().root().createChild("Options").addComponent<OptionWindow>();
        Main::m_OptionWindow = options;
        sfx = &eng.scene().root().createChild("SFX").addComponent<SFXManager>();
        Main::m_SFXManager = sfx;
        // Filled before the first frame, because the manager fills an empty list from the sound
        // assets. Playing needs a name in this list, and a table row with isBGM set to 1 makes it
        // music.
        sfx->m_AudioSource = {"Lobby",    "Boss",     "Hit",      "Battle01",
                              "Battle02", "Battle03", "Battle04", "Battle05"};
        eng.step();  // the table manager loads the shipped tables on its first frame
        tables->m_SDT.clear();
        addRow("Lobby", 1, 0.5f);
        addRow("Boss", 1, 0.8f);
        addRow("Hit", 0, 1.f);
        for (int i = 1; i <= 5; ++i) addRow("Battle0" + std::to_string(i), 1, 0.7f);
    }
    void addRow(const std::string& name, int isBGM, float volume) {
        auto row = std::make_unique<SoundDataTable>();
        row->m_SoundFileName = name;
        row->m_isBGM = isBGM;
        row->m_fDefaultVolume = volume;
        tables->m_SDT.push_back(std::move(row));
    }
    // Changes the state only. Nothing is written and the music does not react, so a test that
    // needs a reaction calls ActiveBGM itself.
    void setOption(OptionTypeIndex index, int state) {
        options->m_OptionState[static_cast<size_t>(index)] = state;
    }

    GameTableManager* tables = nullptr;
    OptionWindow* options = nullptr;
    SFXManager* sfx = nullptr;
};

TEST_F(Sound, MusicGoesOnTheChannelAndEffectsPlayOnceAtATenth) {
    sfx->PlaySound("Lobby");
    sfx->PlaySound("Hit", false, 1.5f);
    sfx->PlaySound("Unlisted");  // no table row: an effect, but there is no clip
    EXPECT_EQ(audio->musicClip(), "Lobby");
    EXPECT_TRUE(audio->isMusicPlaying());
    ASSERT_EQ(audio->effects().size(), 1u);
    EXPECT_EQ(audio->effects()[0].name, "Hit");
    // The row's volume is 1, yet the effect plays at 0.1. The pitch of 1.5 passes through
    // unchanged.
    EXPECT_FLOAT_EQ(audio->effects()[0].volume, 0.1f);
    EXPECT_FLOAT_EQ(audio->effects()[0].pitch, 1.5f);
}

TEST_F(Sound, TheSameMusicTwiceKeepsPlayingWithoutARestart) {
    sfx->PlaySound("Lobby");
    sfx->PlaySound("Lobby");
    EXPECT_TRUE(audio->isMusicPlaying());
    // Counts the starts, because a restarted track would also report that it is playing.
    EXPECT_EQ(audio->musicStarts(), 1);
    sfx->PlaySound("Boss");
    EXPECT_EQ(audio->musicClip(), "Boss");
    EXPECT_EQ(audio->musicStarts(), 2);
}

TEST_F(Sound, AfterTheMusicIsStoppedTheSameNameStartsAgain) {
    sfx->PlaySound("Lobby");
    sfx->ActiveBGM(false);
    EXPECT_FALSE(audio->isMusicPlaying());
    // Stopping must forget the name. Otherwise the rule that ignores a repeated name would swallow
    // the next request and leave silence.
    EXPECT_EQ(sfx->m_LastPlayBGMFileName, "");
    sfx->PlaySound("Lobby");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->musicStarts(), 2);
}

TEST_F(Sound, WithMusicOffARequestIsRememberedAndSwitchingOnStartsIt) {
    setOption(OptionTypeIndex::BGM, 0);
    sfx->PlaySound("Boss");
    EXPECT_FALSE(audio->isMusicPlaying());
    // The clip is placed on the channel even though it does not play, so ActiveBGM(true) can start
    // it without a second PlaySound.
    EXPECT_EQ(audio->musicClip(), "Boss");
    EXPECT_EQ(sfx->m_LastPlayBGMFileName, "Boss");
    setOption(OptionTypeIndex::BGM, 1);
    sfx->ActiveBGM(true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->musicClip(), "Boss");
}

struct GateCase {
    const char* name;
    int bgm, fx;
    // Plays both kinds whatever the two states say, as the BothOffIgnored row expects.
    bool ignoreOption;
    bool musicPlays, effectPlays;
};

class SoundGate : public Sound, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SoundGate, OptionsGateEachKindUnlessIgnored) {
    const GateCase& c = GetParam();
    setOption(OptionTypeIndex::BGM, c.bgm);
    setOption(OptionTypeIndex::SoundFx, c.fx);
    sfx->PlaySound("Lobby", c.ignoreOption);
    sfx->PlaySound("Hit", c.ignoreOption);
    EXPECT_EQ(audio->isMusicPlaying(), c.musicPlays);
    EXPECT_EQ(audio->effects().size(), c.effectPlays ? 1u : 0u);
}

// Only the value 1 counts as on. The 2 and 7 in the last row switch both kinds off, which matters
// because the option file loader keeps such numbers.
INSTANTIATE_TEST_SUITE_P(Options, SoundGate,
                         ::testing::Values(GateCase{"BothOn", 1, 1, false, true, true},
                                           GateCase{"MusicOff", 0, 1, false, false, true},
                                           GateCase{"EffectsOff", 1, 0, false, true, false},
                                           GateCase{"BothOffIgnored", 0, 0, true, true, true},
                                           GateCase{"OddStateIsOff", 2, 7, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sound, BattlePicksOneOfFiveTracksAtRandom) {
    // A fixed seed makes the picks the same on every run, so this test cannot fail by chance now
    // and then.
    sfx->SeedRandom(7);
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) {
        // Clears the remembered name before each round, so that a track drawn twice in a row is
        // handled like a new one.
        sfx->ActiveBGM(false);
        sfx->PlaySound("Battle");
        picked.insert(sfx->m_LastPlayBGMFileName);
    }
    // Battle has neither a row nor a clip of its own; the request is turned into one of the
    // numbered names. The set must hold all five and nothing else, and 60 rounds leave ample room
    // for each to turn up.
    EXPECT_EQ(picked, (std::set<std::string>{"Battle01", "Battle02", "Battle03", "Battle04", "Battle05"}));
}

TEST_F(Sound, WithoutTablesOrOptionsEverythingIsAnEffectAndOptionsCountAsOn) {
    // Empties the slots only; the components stay in the scene. Lobby has a music row, but without
    // the table it cannot be recognised as music and plays as an effect.
    Main::m_GameTableManager = nullptr;
    Main::m_OptionWindow = nullptr;
    sfx->PlaySound("Lobby");
    EXPECT_FALSE(audio->isMusicPlaying());
    ASSERT_EQ(audio->effects().size(), 1u);
    EXPECT_EQ(audio->effects()[0].name, "Lobby");
}

TEST_F(CoreTest, AnEmptyClipListIsFilledFromTheSoundAssets) {
    auto& sfx = eng.scene().root().createChild("SFX").addComponent<SFXManager>();
    // The list is left empty on purpose and is filled during the first frame, so a lookup has to
    // come after it. An unknown name gives an empty string.
    eng.step();
    EXPECT_EQ(sfx.FindSoundClip("ui_click"), "ui_click");
    EXPECT_EQ(sfx.FindSoundClip("nothing"), "");
}

}  // namespace
