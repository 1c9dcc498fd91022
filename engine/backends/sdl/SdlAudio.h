#pragma once
// engine::Audio on SDL_mixer. Channel 0 is reserved for music (a clip looped forever); effects play
// on the other 15 channels. Clips are found by name through Resources and decoded once; SDL_mixer
// has no pitch control, so a pitched effect plays a resampled copy, cached per 0.05 of pitch.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine {

class Resources;

class SdlAudio final : public Audio {
  public:
    // Opens the audio device. Returns null, with the reason logged, when SDL audio or the mixer
    // cannot start, so the caller can fall back to SilentAudio. Without `resources` clips are looked
    // up through Engine::current().resources(); the Resources must outlive the SdlAudio.
    static std::unique_ptr<SdlAudio> create(Resources* resources = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasClip(std::string_view name) const override;
    void setMusic(std::string_view name, float volume) override;
    void playMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    std::string musicClip() const override { return musicName_; }
    void playEffect(std::string_view name, float volume, float pitch) override;

    // Resamples interleaved signed 16-bit frames by linear interpolation so that they play `pitch`
    // times faster: about frames / pitch frames come out. Pitch is clamped to 0.1..10.
    static std::vector<int16_t> resample(const int16_t* samples, size_t frames, int channels, float pitch);
    // Pitch as the cache sees it: clamped to 0.1..10 and rounded to the nearest 0.05.
    static float quantizePitch(float pitch);

    // Decoded clips and pitched copies held in the cache (for tests and diagnostics).
    size_t cachedClipCount() const { return clips_.size(); }

  private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;    // null when the clip is missing or failed to load
        std::vector<int16_t> samples;  // owns the audio of resampled chunks
    };
    SdlAudio(Resources* resources, int channels);
    Resources* resources() const;
    Mix_Chunk* clip(std::string_view name);
    Mix_Chunk* pitchedClip(std::string_view name, float pitch);

    Resources* resources_;
    int deviceChannels_;
    std::unordered_map<std::string, Clip> clips_;
    std::string musicName_;
    float musicVolume_ = 1;
    bool musicPlaying_ = false;
};

}  // namespace engine
