/*
 * PlaySound resolves a name, asks the installed table lookup which kind it is and hands it to
 * playMusic or playEffect. Both turn the name into a clip through m_AudioSource, which Start fills
 * when it is empty, so a request made before that finds no clip. The lookup and the option switch
 * are static and shared by all managers, while the clip list, the random engine and the last music
 * name belong to one object.
 */
#include "game/core/SFXManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Main.h"

void SFXManager::Start() {
    if (m_AudioSource.empty()) fillClipsFromAssets();
}

void SFXManager::fillClipsFromAssets() {
    std::error_code ec;
    std::filesystem::path folder =
        std::filesystem::path(engine::Engine::current().resources().assetDir()) / "sounds";
    // With ec, a folder that cannot be opened gives an empty loop instead of an exception. The
    // extension test is case-sensitive, so "a.WAV" is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".wav" || ext == ".ogg") m_AudioSource.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the list the same for the same files.
    std::sort(m_AudioSource.begin(), m_AudioSource.end());
}

engine::Audio& SFXManager::m_BGMAudioAource() const {
    return engine::Engine::current().audio();
}

std::string SFXManager::FindSoundClip(std::string_view name) const {
    auto it = std::find(m_AudioSource.begin(), m_AudioSource.end(), name);
    return it == m_AudioSource.end() ? std::string() : *it;
}

bool SFXManager::optionOn(OptionTypeIndex option) {
    return !m_OptionSwitch || m_OptionSwitch(option);
}

void SFXManager::PlaySound(std::string_view name, bool IgnoreOption, float fPitch) {
    std::string resolved(name);
    if (resolved == "Battle") {
        std::uniform_int_distribution<int> pick(1, 5);
        resolved = "Battle0" + std::to_string(pick(m_Random));
    }
    // The lookup comes after the random pick, so it is asked for "Battle03", not for "Battle".
    const std::optional<SoundRow> row = m_SoundLookup ? m_SoundLookup(resolved) : std::nullopt;
    if (row && row->isBGM)
        playMusic(resolved, row->defaultVolume, IgnoreOption);
    else
        playEffect(resolved, fPitch, IgnoreOption);
}

void SFXManager::playMusic(const std::string& name, float volume, bool IgnoreOption) {
    std::string clip = FindSoundClip(name);
    engine::Audio& channel = m_BGMAudioAource();
    bool alreadyPlaying = !clip.empty() && channel.isMusicPlaying() && channel.musicClip() == clip;
    if (clip.empty()) {
        engine::Log::warnOnce("sfx-music:" + name, "no music clip named \"" + name + "\"");
    } else if (!alreadyPlaying) {
        channel.setMusic(clip, volume);
        // A name remembered while the music option was off counts as a repeat: asking again sets
        // the clip without starting it, unless IgnoreOption is set. ActiveBGM(true) starts it too.
        bool start = (optionOn(OptionTypeIndex::BGM) && name != m_LastPlayBGMFileName) || IgnoreOption;
        if (start) channel.playMusic();
    }
    m_LastPlayBGMFileName = name;
}

void SFXManager::playEffect(const std::string& name, float fPitch, bool IgnoreOption) {
    if (!optionOn(OptionTypeIndex::SoundFx) && !IgnoreOption) return;
    std::string clip = FindSoundClip(name);
    if (clip.empty()) {
        engine::Log::warnOnce("sfx-effect:" + name, "no sound clip named \"" + name + "\"");
        return;
    }
    m_BGMAudioAource().playEffect(clip, kEffectVolume, fPitch);
}

void SFXManager::ActiveBGM(bool isActive) {
    if (isActive) {
        m_BGMAudioAource().playMusic();
        return;
    }
    m_BGMAudioAource().stopMusic();
    // With the name forgotten, the next request for the same music can start it again.
    m_LastPlayBGMFileName.clear();
}
