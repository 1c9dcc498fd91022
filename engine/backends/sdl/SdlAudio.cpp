/*
 * Plays music and effects as mixer chunks on separate channels. create() starts SDL audio and the
 * mixer before it builds an object, and the destructor shuts both down again. Both kinds of sound
 * get their chunk from clip(), which decodes a file on first use; effects pass through
 * pitchedClip(), which adds resampled copies to the same map, clips_, under keys of their own.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannelCount = 16;
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 10.f;
// Rounding to this step limits the copies per clip: 0.1 to 10 covers steps 2 to 200, so at most
// 199 pitches exist.
constexpr float kPitchStep = 0.05f;

// Maps 0..1 to the mixer's integer range, so 0.5 becomes 64 of 128. Infinity and NaN mean full
// volume, and are caught first because NaN would pass through the clamp.
int mixerVolume(float volume) {
    if (!std::isfinite(volume)) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The key holds the number of pitch steps, so 1.5 is stored as 30 and tiny float differences do
// not create extra copies.
std::string pitchKey(std::string_view name, float pitch) {
    // A newline cannot appear in a sound's file name, so pitched keys never meet real names.
    return std::string(name) + "\n" + std::to_string(std::lround(pitch / kPitchStep));
}
}  // namespace

// Each failure undoes the steps that had already succeeded, so a null result leaves neither the
// mixer nor the audio subsystem held by this call.
std::unique_ptr<SdlAudio> SdlAudio::create(Resources* resources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("SdlAudio: no audio device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("SdlAudio: Mix_OpenAudio failed, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // resample() reads the decoded bytes as native 16-bit samples, so any other device format is
    // refused here.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        Log::warning("SdlAudio: the device is not 16-bit; playing silently");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    Mix_ReserveChannels(1);  // effects (channel -1) never take the music channel
    // Passes on the channel count the mixer reports, not the 2 requested, because the frame size
    // in pitchedClip() depends on it.
    return std::unique_ptr<SdlAudio>(new SdlAudio(resources, channels));
}

SdlAudio::SdlAudio(Resources* resources, int channels) : resources_(resources), deviceChannels_(channels) {}

SdlAudio::~SdlAudio() {
    // Playback must stop before the chunks are freed, since a playing channel still reads from
    // them. The sample vectors behind resampled chunks go later, when clips_ itself is destroyed.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Resources* SdlAudio::resources() const {
    if (resources_) return resources_;
    return Engine::hasCurrent() ? &Engine::current().resources() : nullptr;
}

// A clip already looked up answers by whether it loaded; otherwise only the file's presence is
// checked, and nothing is decoded.
bool SdlAudio::hasClip(std::string_view name) const {
    if (auto it = clips_.find(std::string(name)); it != clips_.end()) return it->second.chunk != nullptr;
    Resources* r = resources();
    return r && r->soundFile(name).has_value();
}

Mix_Chunk* SdlAudio::clip(std::string_view name) {
    std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.chunk;
    Clip& entry = clips_[key];  // a failed lookup is remembered too, so it is reported once
    Resources* r = resources();
    if (!r) {
        Log::warnOnce("sdl-audio-resources", "SdlAudio: no resources to find sounds in; nothing plays");
        return nullptr;
    }
    auto file = r->soundFile(name);  // a missing sound is logged once by Resources
    if (!file) return nullptr;
    entry.chunk = Mix_LoadWAV(file->c_str());
    if (!entry.chunk)
        Log::warnOnce("sdl-audio-load:" + key, "SdlAudio: cannot decode '" + *file + "': " + Mix_GetError());
    return entry.chunk;
}

Mix_Chunk* SdlAudio::pitchedClip(std::string_view name, float pitch) {
    Mix_Chunk* base = clip(name);
    // The exact comparison works for playEffect(), because quantizePitch() turns 20 steps of 0.05
    // back into exactly 1.
    if (!base || pitch == 1.f) return base;
    std::string key = pitchKey(name, pitch);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.chunk;
    Clip& entry = clips_[key];
    // alen counts bytes: with two channels a frame takes 4, so 176400 bytes are 44100 frames.
    size_t frames = base->alen / (sizeof(int16_t) * static_cast<size_t>(deviceChannels_));
    entry.samples = resample(reinterpret_cast<const int16_t*>(base->abuf), frames, deviceChannels_, pitch);
    if (entry.samples.empty()) return nullptr;
    // The chunk points into entry.samples without copying, so that vector must not be changed or
    // freed while the chunk is in use. Map entries keep their address when clips_ grows.
    entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                    static_cast<Uint32>(entry.samples.size() * sizeof(int16_t)));
    return entry.chunk;
}

void SdlAudio::setMusic(std::string_view name, float volume) {
    stopMusic();
    musicName_ = std::string(name);
    musicVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
    if (!name.empty()) clip(name);  // decode now so starting the music later does not stall a frame
}

void SdlAudio::playMusic() {
    // Restarts from the beginning even if the music is already playing. The flag stays false on
    // each early return below and is set only once the mixer has accepted the clip.
    Mix_HaltChannel(kMusicChannel);
    musicPlaying_ = false;
    if (musicName_.empty()) return;
    Mix_Chunk* chunk = clip(musicName_);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, mixerVolume(musicVolume_));
    if (Mix_PlayChannel(kMusicChannel, chunk, -1) < 0) {
        Log::warnOnce("sdl-audio-music:" + musicName_,
                      std::string("SdlAudio: cannot play music: ") + Mix_GetError());
        return;
    }
    musicPlaying_ = true;
}

void SdlAudio::stopMusic() {
    Mix_HaltChannel(kMusicChannel);
    musicPlaying_ = false;
}

bool SdlAudio::isMusicPlaying() const {
    return musicPlaying_ && Mix_Playing(kMusicChannel) != 0;
}

void SdlAudio::playEffect(std::string_view name, float volume, float pitch) {
    float p = std::isfinite(pitch) ? quantizePitch(pitch) : 1.f;
    Mix_Chunk* chunk = pitchedClip(name, p);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every effect channel is busy: dropping one effect is fine
    // The channel is known only after playback starts, and it keeps the volume of its previous
    // effect, so the volume is set every time.
    Mix_Volume(channel, mixerVolume(volume));
}

// For example 1.23 is 24.6 steps, which rounds to 25 and gives 1.25.
float SdlAudio::quantizePitch(float pitch) {
    float clamped = std::clamp(pitch, kMinPitch, kMaxPitch);
    return std::round(clamped / kPitchStep) * kPitchStep;
}

std::vector<int16_t> SdlAudio::resample(const int16_t* samples, size_t frames, int channels, float pitch) {
    if (!samples || frames == 0 || channels <= 0 || !std::isfinite(pitch)) return {};
    double step = std::clamp(pitch, kMinPitch, kMaxPitch);
    // 100 frames at pitch 2 give 50. A clip too short for the pitch, such as 3 frames at pitch 10,
    // would give 0 and is raised to one frame below.
    auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames) / step));
    auto ch = static_cast<size_t>(channels);
    std::vector<int16_t> out(std::max<size_t>(outFrames, 1) * ch);
    for (size_t i = 0; i < out.size() / ch; ++i) {
        double position = static_cast<double>(i) * step;
        // Output frame 1 at pitch 1.5 sits at position 1.5, halfway between input frames 1 and 2.
        // Both indices stop at the last frame, so a slowed clip repeats its final frame instead of
        // reading past the end.
        auto left = std::min(static_cast<size_t>(position), frames - 1);
        size_t right = std::min(left + 1, frames - 1);
        double frac = position - static_cast<double>(left);
        for (size_t c = 0; c < ch; ++c) {
            double a = samples[left * ch + c], b = samples[right * ch + c];
            out[i * ch + c] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

}  // namespace engine
