// Synthesises the game's placeholder sounds (clicks, jingles, a looping theme) into 16-bit mono WAV
// files, so the sound folder can be rebuilt from source: `pb_synth <output folder>`.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
    Wave wave = Wave::Sine;
    double frequency = 440;  // Hz; ignored for noise
    double start = 0;        // seconds
    double length = 0.2;     // seconds from the start to the end of the release
    double volume = 0.5;
    double attack = 0.005;
    double decay = 0.05;    // time constant of the exponential fall after the attack
    double sustain = 0.6;   // level the decay falls toward
    double release = 0.05;  // linear fade at the end of the note
    double vibrato = 0;     // depth in semitones, at 5 Hz
};

double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double envelope(const Note& n, double t) {
    if (t < n.attack) return t / n.attack;
    double level = n.sustain + (1 - n.sustain) * std::exp(-(t - n.attack) / n.decay);
    double releaseStart = n.length - n.release;
    if (t > releaseStart) level *= std::max(0.0, (n.length - t) / n.release);
    return level;
}

double oscillator(Wave wave, double phase, std::mt19937& rng) {
    double frac = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * frac);
        // A square softened by its first harmonics only: bright but not harsh.
        case Wave::Square:
            return (std::sin(2 * kPi * frac) + std::sin(6 * kPi * frac) / 3 + std::sin(10 * kPi * frac) / 5) *
                   0.8;
        case Wave::Triangle:
            return 4 * std::fabs(frac - 0.5) - 1;
        case Wave::Noise:
            return std::uniform_real_distribution<double>(-1, 1)(rng);
    }
    return 0;
}

// Mixes notes into a buffer; with `wrap`, tails past the end continue from the start so the
// result loops without a click.
std::vector<double> render(const std::vector<Note>& notes, double seconds, bool wrap) {
    std::vector<double> mix(static_cast<size_t>(seconds * kRate), 0.0);
    std::mt19937 rng(7);
    for (const Note& n : notes) {
        double phase = 0;
        size_t first = static_cast<size_t>(n.start * kRate);
        size_t count = static_cast<size_t>(n.length * kRate);
        for (size_t i = 0; i < count; ++i) {
            size_t at = first + i;
            if (at >= mix.size()) {
                if (!wrap) break;
                at %= mix.size();
            }
            double t = static_cast<double>(i) / kRate;
            double hz = n.frequency * std::pow(2.0, n.vibrato * std::sin(2 * kPi * 5 * t) / 12);
            mix[at] += oscillator(n.wave, phase, rng) * envelope(n, t) * n.volume;
            phase += hz / kRate;
        }
    }
    return mix;
}

bool writeWav(const std::string& path, const std::vector<double>& samples, double peak) {
    double maxAbs = 1e-9;
    for (double s : samples) maxAbs = std::max(maxAbs, std::fabs(s));
    double gain = peak / maxAbs;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));

    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    return static_cast<bool>(out);
}

std::vector<double> click() {
    std::vector<Note> notes = {
        {Wave::Sine, 1750, 0, 0.05, 0.8, 0.001, 0.008, 0, 0.01, 0},
        {Wave::Sine, 900, 0, 0.05, 0.4, 0.001, 0.012, 0, 0.01, 0},
        {Wave::Noise, 0, 0, 0.012, 0.15, 0.0005, 0.002, 0, 0.004, 0},
    };
    return render(notes, 0.06, false);
}

std::vector<double> startJingle() {
    std::vector<Note> notes;
    const int arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        double t = i * 0.09;
        notes.push_back({Wave::Square, noteHz(arpeggio[i]), t, 0.28, 0.35, 0.004, 0.08, 0.3, 0.08, 0});
        notes.push_back({Wave::Sine, noteHz(arpeggio[i] + 12), t, 0.22, 0.15, 0.002, 0.05, 0.1, 0.06, 0});
    }
    for (int pitch : {72, 76, 79, 84, 88}) {
        notes.push_back({Wave::Sine, noteHz(pitch), 0.38, 0.9, 0.22, 0.01, 0.25, 0.35, 0.4, 0.1});
        notes.push_back({Wave::Triangle, noteHz(pitch - 12), 0.38, 0.9, 0.12, 0.01, 0.3, 0.3, 0.4, 0});
    }
    notes.push_back({Wave::Noise, 0, 0.38, 0.25, 0.06, 0.002, 0.05, 0, 0.1, 0});
    return render(notes, 1.35, false);
}

// 120 bpm, six bars of C, Am, F, G, F, G: twelve seconds that loop back to C.
std::vector<double> casualTheme() {
    constexpr double beat = 0.5;
    const int chords[6][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60},
                              {55, 59, 62}, {53, 57, 60}, {55, 59, 62}};
    const int bass[6] = {36, 33, 29, 31, 29, 31};
    // Melody: (beat offset, midi, beats) per note.
    struct M {
        double at;
        int midi;
        double beats;
    };
    const M melody[] = {
        {0, 76, 1},  {1, 79, 1},    {2, 81, 0.5},    {2.5, 79, 0.5}, {3, 76, 1},      {4, 72, 1},
        {5, 76, 1},  {6, 74, 2},    {8, 72, 1},      {9, 74, 0.5},   {9.5, 76, 0.5},  {10, 77, 1},
        {11, 81, 1}, {12, 79, 1.5}, {13.5, 77, 0.5}, {14, 74, 2},    {16, 77, 1},     {17, 76, 1},
        {18, 74, 1}, {19, 72, 1},   {20, 74, 1},     {21, 76, 0.5},  {21.5, 77, 0.5}, {22, 79, 2},
    };
    std::vector<Note> notes;
    for (int bar = 0; bar < 6; ++bar) {
        double t = bar * 4 * beat;
        notes.push_back({Wave::Triangle, noteHz(bass[bar]), t, 1.0, 0.5, 0.01, 0.3, 0.5, 0.1, 0});
        notes.push_back(
            {Wave::Triangle, noteHz(bass[bar] + 7), t + 2 * beat, 1.0, 0.4, 0.01, 0.3, 0.5, 0.1, 0});
        for (int half = 0; half < 4; ++half)
            for (int pitch : chords[bar])
                notes.push_back({Wave::Sine, noteHz(pitch), t + half * beat + beat / 2, 0.4, 0.08, 0.01, 0.1,
                                 0.3, 0.15, 0});
        for (int b = 0; b < 8; ++b)
            notes.push_back(
                {Wave::Noise, 0, t + b * beat / 2, 0.04, b % 2 ? 0.03 : 0.05, 0.001, 0.008, 0, 0.02, 0});
    }
    for (const M& m : melody) {
        notes.push_back({Wave::Sine, noteHz(m.midi), m.at * beat, m.beats * beat + 0.15, 0.3, 0.01, 0.2, 0.55,
                         0.15, 0.08});
        notes.push_back(
            {Wave::Square, noteHz(m.midi), m.at * beat, m.beats * beat * 0.8, 0.06, 0.01, 0.1, 0.3, 0.1, 0});
    }
    return render(notes, 24 * beat, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    struct Output {
        const char* name;
        std::vector<double> samples;
        double peak;
    } outputs[] = {
        {"ui_click.wav", click(), 0.5},
        {"DM-CGS-01.wav", startJingle(), 0.8},
        {"Casual Theme #3.wav", casualTheme(), 0.7},
    };
    for (const auto& o : outputs) {
        std::string path = dir + "/" + o.name;
        if (!writeWav(path, o.samples, o.peak)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %.2f s\n", path.c_str(), static_cast<double>(o.samples.size()) / kRate);
    }
    return 0;
}
