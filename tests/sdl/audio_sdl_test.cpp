// The SDL_mixer audio backend on the dummy driver: music channel state, unknown clips, pitch caching
// and the resampler behind pitched effects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlAudio.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

using engine::SdlAudio;

// The output length is the frame count divided by the pitch, so pitch 2 halves 1000 frames to 500
// and pitch 0.5 doubles them to 2000.
TEST(AudioResample, ChangesTheLengthByThePitch) {
    struct Case {
        size_t frames;
        int channels;
        float pitch;
        size_t expectedFrames;
    } cases[] = {
        {1000, 1, 2.f, 500},  {1000, 1, 0.5f, 2000}, {1000, 2, 2.f, 500}, {1000, 2, 0.5f, 2000},
        {1000, 1, 1.f, 1000}, {3, 1, 100.f, 1},  // pitch clamps to 10, and at least one frame comes out
    };
    for (const auto& c : cases) {
        // Buffers hold interleaved samples, so their size is frames times channels: 500 stereo
        // frames are 1000 samples.
        std::vector<int16_t> in(c.frames * static_cast<size_t>(c.channels), 7);
        auto out = SdlAudio::resample(in.data(), c.frames, c.channels, c.pitch);
        EXPECT_EQ(out.size(), c.expectedFrames * static_cast<size_t>(c.channels))
            << c.frames << " frames, " << c.channels << " channels, pitch " << c.pitch;
    }
    // A null input or a channel count of zero gives an empty result.
    EXPECT_TRUE(SdlAudio::resample(nullptr, 10, 1, 2).empty());
    int16_t one = 5;
    EXPECT_TRUE(SdlAudio::resample(&one, 1, 0, 2).empty());
}

TEST(AudioResample, InterpolatesEachChannelOnItsOwn) {
    // Stereo: the left channel ramps, the right stays at -300.
    std::vector<int16_t> in = {0, -300, 100, -300, 200, -300, 300, -300};
    // Output frame i reads the source at i times the pitch. At 0.5, frame 1 falls halfway between
    // 0 and 100 and gives 50; frame 7 falls at 3.5, past the last source frame, and holds 300.
    auto slow = SdlAudio::resample(in.data(), 4, 2, 0.5f);
    std::vector<int16_t> expected = {0,   -300, 50,  -300, 100, -300, 150, -300,
                                     200, -300, 250, -300, 300, -300, 300, -300};
    EXPECT_EQ(slow, expected);
    auto fast = SdlAudio::resample(in.data(), 4, 2, 2.f);
    EXPECT_EQ(fast, (std::vector<int16_t>{0, -300, 200, -300}));
}

TEST(AudioResample, PitchIsQuantisedForTheCache) {
    // Pitches round to steps of 0.05 and stay within 0.1 to 10: 1.02 is 20.4 steps and goes down
    // to 1, 1.03 is 20.6 steps and goes up to 1.05.
    const std::pair<float, float> cases[] = {{1.f, 1.f}, {1.02f, 1.f},  {1.03f, 1.05f},
                                             {2.f, 2.f}, {0.01f, 0.1f}, {50.f, 10.f}};
    for (auto [in, expected] : cases) EXPECT_NEAR(SdlAudio::quantizePitch(in), expected, 1e-5f) << in;
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. This has to come
        // before create(), since SDL reads the variable when it opens audio.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = SdlAudio::create(&resources);
        if (!audio) GTEST_SKIP() << "no audio device, even the dummy one";
    }
    // Declared before audio, which is created with its address: members are destroyed in reverse
    // order, so resources outlives audio.
    engine::Resources resources{PB_TEST_DATA_DIR, PB_TEST_ASSET_DIR};
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, MusicIsSetThenStartedAndStopped) {
    audio->setMusic("Casual Theme #3", 0.5f);
    EXPECT_EQ(audio->musicClip(), "Casual Theme #3");
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->playMusic();  // restarting from the beginning keeps it playing
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());

    audio->playMusic();
    audio->setMusic("DM-CGS-01", 1.f);  // replacing the clip stops the old one
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->musicClip(), "DM-CGS-01");
    // An empty name leaves no clip set, so playMusic() has nothing to start.
    audio->setMusic("", 1.f);
    audio->playMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SdlAudioTest, UnknownClipIsLoggedOnceAndPlaysNothing) {
    int warnings = 0;
    // The sink captures a local counter, so the previous sink is put back before the test returns.
    auto previous = engine::Log::setSink([&](engine::LogLevel level, std::string_view) {
        if (level >= engine::LogLevel::Warning) ++warnings;
    });
    EXPECT_FALSE(audio->hasClip("no such sound"));
    audio->playEffect("no such sound", 1, 1);
    audio->playEffect("no such sound", 1, 1.5f);
    audio->setMusic("no such sound", 1);
    audio->playMusic();
    engine::Log::setSink(previous);
    EXPECT_FALSE(audio->isMusicPlaying());
    // Five calls name the same missing clip, yet only one warning may appear.
    EXPECT_EQ(warnings, 1);
}

TEST_F(SdlAudioTest, PitchedEffectsAreCachedPerPitchStep) {
    ASSERT_TRUE(audio->hasClip("ui_click"));
    audio->playEffect("ui_click", 0.8f, 1.f);
    // The unpitched clip is one entry; each new pitch step then adds one, with 2 and 2.01 sharing
    // theirs.
    EXPECT_EQ(audio->cachedClipCount(), 1u);
    audio->playEffect("ui_click", 0.8f, 2.f);
    audio->playEffect("ui_click", 0.8f, 2.01f);  // same step as 2
    EXPECT_EQ(audio->cachedClipCount(), 2u);
    audio->playEffect("ui_click", 0.8f, 0.5f);
    EXPECT_EQ(audio->cachedClipCount(), 3u);
    for (int i = 0; i < 40; ++i) audio->playEffect("ui_click", 1.f, 1.f);  // more than there are channels
}

}  // namespace
