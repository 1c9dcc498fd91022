/*
 * Renders one note per call into a new buffer that starts at sample 0. The drums stack noise,
 * thump and click layers, while the pitched voices run their own loop: advance a phase counted in
 * cycles, turn it into a waveform and shape that with an envelope. bassNote, padChord and leadNote
 * also filter the wave, and they make the buffer longer than `seconds` to leave room for the
 * release.
 */
#include "Instruments.h"

#include <algorithm>

#include "Layers.h"

namespace synth {
namespace {

double saw(double phase) {
    return 2.0 * (phase - std::floor(phase)) - 1.0;
}

double roundedSquare(double phase) {
    double p = 2 * kPi * phase;
    // The first four odd harmonics at 1/n, the start of a square wave's series; stopping at the
    // seventh keeps the edges round.
    return std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 5 + std::sin(7 * p) / 7;
}

}  // namespace

Buffer kickDrum() {
    Buffer out = silence(0.35);
    addThump(out, 0, 160, 44, 0.045, 0.085, 1.0);
    addClick(out, 0, 0.25, 5);
    return out;
}

Buffer snareDrum(uint64_t seed) {
    Buffer out = silence(0.25);
    addNoiseSweep(out, {0, 0.24, 2600, 1500, Filter::Mode::BandPass, 0.25, 0.001, 0.06, 1.0, seed});
    addThump(out, 0, 240, 170, 0.03, 0.04, 0.6);
    return out;
}

Buffer hiHat(bool open, uint64_t seed) {
    double length = open ? 0.22 : 0.06;
    Buffer out = silence(length);
    addNoiseSweep(
        out, {0, length, 8000, 7000, Filter::Mode::HighPass, 0.3, 0.001, open ? 0.07 : 0.015, 1.0, seed});
    return out;
}

Buffer crashCymbal(uint64_t seed) {
    Buffer out = silence(1.6);
    addNoiseSweep(out, {0, 1.6, 6000, 4000, Filter::Mode::HighPass, 0.2, 0.002, 0.45, 1.0, seed});
    return out;
}

Buffer bassNote(int midi, double seconds) {
    double hz = noteHz(midi);
    Buffer out = silence(seconds + 0.03);
    Filter filter(Filter::Mode::LowPass, 0.45);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        phase += hz / kRate;
        // Starts at 1760 Hz and closes toward 260 Hz, passing about 812 Hz after 0.07 s, so the
        // note begins bright and darkens.
        double cutoff = 260 + 1500 * std::exp(-t / 0.07);
        double env = swellEnvelope(t, seconds + 0.03, 0.004, 0.03);
        // The sine skips the filter, so the fundamental keeps its strength while the cutoff
        // closes.
        double sub = std::sin(2 * kPi * phase) * 0.6;
        out[i] = (filter.process(saw(phase), cutoff) + sub) * env;
    }
    return out;
}

Buffer padChord(const std::vector<int>& midis, double seconds) {
    Buffer out = silence(seconds + 0.3);
    Filter filter(Filter::Mode::LowPass, 0.1);
    // Each saw needs its own running phase; the one for pitch n and detune d sits at n * 3 + d.
    std::vector<double> phases(midis.size() * 3, 0.0);
    const double detune[3] = {-0.006, 0.0, 0.0065};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double sum = 0;
        for (size_t n = 0; n < midis.size(); ++n)
            for (int d = 0; d < 3; ++d) {
                double& ph = phases[n * 3 + static_cast<size_t>(d)];
                ph += noteHz(midis[n]) * (1 + detune[d]) / kRate;
                sum += saw(ph);
            }
        double env = swellEnvelope(t, seconds + 0.3, 0.25, 0.35);
        // Dividing by the number of saws keeps the level in the same range for any chord size, so
        // midis must not be empty.
        out[i] = filter.process(sum / static_cast<double>(midis.size() * 3), 1400) * env;
    }
    return out;
}

Buffer leadNote(int midi, double seconds) {
    double hz = noteHz(midi);
    Buffer out = silence(seconds + 0.06);
    Filter filter(Filter::Mode::LowPass, 0.2);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // No vibrato up to 0.15 s, 0.125 semitones at 0.25 s and the full 0.25 from 0.35 s on.
        double depth = std::clamp((t - 0.15) / 0.2, 0.0, 1.0) * 0.25;  // semitones
        phase += hz * std::pow(2.0, depth * std::sin(2 * kPi * 5.5 * t) / 12) / kRate;
        double env = swellEnvelope(t, seconds + 0.06, 0.01, 0.06) * (0.75 + 0.25 * std::exp(-t / 0.12));
        out[i] = filter.process(roundedSquare(phase) * 0.7, 3200) * env;
    }
    return out;
}

Buffer pluckNote(int midi) {
    double hz = noteHz(midi);
    Buffer out = silence(0.3);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        phase += hz / kRate;
        double frac = phase - std::floor(phase);
        // The triangle is 1 at phase 0, 0 at a quarter and -1 at half a cycle.
        out[i] = (4 * std::fabs(frac - 0.5) - 1) * hitEnvelope(t, 0.002, 0.06);
    }
    return out;
}

}  // namespace synth
