/*
 * Turns a list of notes into one buffer. For each note, render steps through its samples,
 * multiplies the oscillator by the envelope and the volume, and adds the result to the mix. Phase
 * restarts with every note, but a single random generator serves them all, so the order of noise
 * notes affects the output.
 */
#include "Notes.h"

#include <algorithm>
#include <random>

namespace synth {
namespace {

double envelope(const Note& n, double t) {
    if (t < n.attack) return t / n.attack;
    // Falls from 1 toward sustain; with sustain 0.5 the level is about 0.68 one decay after the
    // attack.
    double level = n.sustain + (1 - n.sustain) * std::exp(-(t - n.attack) / n.decay);
    double releaseStart = n.length - n.release;
    // The release scales whatever level the decay has reached, so it joins without a jump.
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

}  // namespace

Buffer render(const std::vector<Note>& notes, double seconds, bool wrap) {
    Buffer mix(static_cast<size_t>(seconds * kRate), 0.0);
    // The fixed seed makes repeated renders draw the same noise.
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
            // Advancing after the sample is taken starts each note at phase 0, and summing keeps
            // the wave continuous under vibrato.
            phase += hz / kRate;
        }
    }
    return mix;
}

}  // namespace synth
