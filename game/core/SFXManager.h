#pragma once
// Plays every sound and piece of music of the game through the engine's Audio. The sound table
// (SDT) row of a name decides: music goes on the looped music channel, anything else is a one-shot
// effect. The option switches (Main::m_OptionWindow's, through InstallOptionSwitch; both on when it is
// missing) gate each kind.
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/OptionTypeIndex.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class Audio;
}

class SFXManager : public RegisteredComponent {
  public:
    static constexpr float kEffectVolume = 0.1f;

    // The clip names this manager may play. When it is empty at Start it is filled with every sound in
    // the assets' sound folder.
    std::vector<std::string> m_AudioSource;
    // The music last put on the channel by PlaySound; cleared by ActiveBGM(false).
    std::string m_LastPlayBGMFileName;

    // "Battle" stands for one of "Battle01" .. "Battle05" at random. Music (SDT m_isBGM 1) is put on the
    // channel at the row's volume and started when the music option is on and the name differs from
    // the last one, or when IgnoreOption is set; the name is remembered either way. Music already
    // playing is never restarted or cut by a request for the same clip. Anything else plays once at
    // volume 0.1 and the given pitch when the effect option is on or IgnoreOption is set. A name with no
    // clip plays nothing.
    void PlaySound(std::string_view name, bool IgnoreOption = false, float fPitch = 1.f);
    // true starts the music channel with the clip it holds; false stops it and forgets the last name.
    void ActiveBGM(bool isActive);
    // The first clip of m_AudioSource with that name, or empty.
    std::string FindSoundClip(std::string_view name) const;

    // Seeds the "Battle" pick (tests).
    void SeedRandom(unsigned seed) { m_Random.seed(seed); }

    // What the sound table (game/tables, built on the core) says of a sound name. The table manager
    // installs the lookup when it is created; it gives nothing for a name without a row, and without a
    // lookup every name is an effect.
    struct SoundRow {
        bool isBGM = false;
        float defaultVolume = 0;
    };
    using SoundLookup = std::optional<SoundRow> (*)(std::string_view name);
    static void InstallSoundLookup(SoundLookup lookup) { m_SoundLookup = lookup; }
    // Whether an option switch is on. The option window (built above the core) installs it when it is
    // created; without it both switches count as on.
    using OptionSwitch = bool (*)(OptionTypeIndex option);
    static void InstallOptionSwitch(OptionSwitch optionSwitch) { m_OptionSwitch = optionSwitch; }

  protected:
    void Start() override;

  private:
    engine::Audio& m_BGMAudioAource() const;
    void playMusic(const std::string& name, float volume, bool IgnoreOption);
    void playEffect(const std::string& name, float fPitch, bool IgnoreOption);
    static bool optionOn(OptionTypeIndex option);
    void fillClipsFromAssets();

    std::mt19937 m_Random{std::random_device{}()};
    static inline SoundLookup m_SoundLookup = nullptr;
    static inline OptionSwitch m_OptionSwitch = nullptr;
};
