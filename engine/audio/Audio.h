#pragma once
// Sound output: one looped music channel and one-shot effects with volume and pitch. Clips are
// found by name among the game's sounds; an unknown name plays nothing and is logged once.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Audio {
  public:
    virtual ~Audio() = default;
    virtual bool hasClip(std::string_view name) const = 0;
    // Puts a clip on the music channel (looped) without starting it; replaces what was there.
    virtual void setMusic(std::string_view name, float volume) = 0;
    virtual void playMusic() = 0;  // starts the clip on the channel from its beginning
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual std::string musicClip() const = 0;
    // Plays a clip once; pitch 1 is normal speed.
    virtual void playEffect(std::string_view name, float volume, float pitch) = 0;
};

// The headless backend: plays nothing but remembers what it was asked, for tests.
class SilentAudio final : public Audio {
  public:
    struct Effect {
        std::string name;
        float volume;
        float pitch;
    };
    // Names the backend claims to have; empty means every name exists.
    std::vector<std::string> knownClips;

    bool hasClip(std::string_view name) const override;
    void setMusic(std::string_view name, float /*volume*/) override { music_ = std::string(name); }
    void playMusic() override {
        playing_ = !music_.empty();
        ++musicStarts_;
    }
    void stopMusic() override { playing_ = false; }
    bool isMusicPlaying() const override { return playing_; }
    std::string musicClip() const override { return music_; }
    void playEffect(std::string_view name, float volume, float pitch) override {
        effects_.push_back({std::string(name), volume, pitch});
    }

    const std::vector<Effect>& effects() const { return effects_; }
    int musicStarts() const { return musicStarts_; }

  private:
    std::string music_;
    bool playing_ = false;
    int musicStarts_ = 0;
    std::vector<Effect> effects_;
};

}  // namespace engine
