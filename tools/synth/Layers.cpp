/*
 * Builds sounds by adding layers on top of what a buffer already holds. The add functions set up
 * their noise, filter or phase and pass a per-sample function to each(), which places it in time
 * and cuts it at the buffer's end. Because layers sum, samples may pass 1. fadeOut and softClip
 * instead rework the existing samples in place, so they belong after the layers they should
 * affect.
 */
#include "Layers.h"

#include <algorithm>

namespace synth {
namespace {

// Calls fn once per written sample, in order, with the time since the layer's start rather than
// the buffer's. The callers' phases, filters and noise rely on that order. A start beyond the
// buffer adds nothing.
template <typename Fn>
void each(Buffer& out, double start, double length, Fn&& fn) {
    size_t first = samplesFor(start);
    size_t count = samplesFor(length);
    for (size_t i = 0; i < count && first + i < out.size(); ++i)
        out[first + i] += fn(static_cast<double>(i) / kRate);
}

}  // namespace

Buffer silence(double seconds) {
    return Buffer(samplesFor(seconds), 0.0);
}

void addNoiseSweep(Buffer& out, const NoiseSweep& s) {
    Noise noise(s.seed);
    Filter filter(s.mode, s.resonance);
    each(out, s.start, s.length, [&](double t) {
        double cutoff = glide(s.fromHz, s.toHz, t, s.length);
        // Fades over the last 10 ms, since hitEnvelope may still be well above zero when the
        // sweep's length runs out.
        double fade = std::min(1.0, (s.length - t) / 0.01);
        return filter.process(noise.next(), cutoff) * hitEnvelope(t, s.attack, s.decay) * fade * s.gain;
    });
}

void addThump(Buffer& out, double start, double fromHz, double toHz, double sweep, double decay,
              double gain) {
    double phase = 0;
    // After about seven time constants the envelope is down to e^-7, roughly 0.001, so stopping
    // there is not heard as a cut.
    each(out, start, decay * 7, [&](double t) {
        // The pitch moves, so the phase is summed sample by sample; this keeps the sine continuous
        // through the glide.
        phase += glide(fromHz, toHz, t, sweep) / kRate;
        return std::sin(2 * kPi * phase) * hitEnvelope(t, 0.002, decay) * gain;
    });
}

void addClick(Buffer& out, double start, double gain, uint64_t seed) {
    Noise noise(seed);
    Filter filter(Filter::Mode::HighPass, 0.1);
    each(out, start, 0.012, [&](double t) {
        return filter.process(noise.next(), 3500) * hitEnvelope(t, 0.0005, 0.0025) * gain;
    });
}

void addRing(Buffer& out, double start, double baseHz, const std::vector<double>& ratios, double decay,
             double gain) {
    for (size_t k = 0; k < ratios.size(); ++k) {
        double hz = baseHz * ratios[k];
        // For k = 0, 1, 2 the decay is divided by 1, 1.6 and 2.2, and the gain below by 1, 1.5 and
        // 2.
        double partDecay = decay / (1.0 + 0.6 * static_cast<double>(k));
        double partGain = gain / (1.0 + 0.5 * static_cast<double>(k));
        each(out, start, partDecay * 7, [&](double t) {
            return std::sin(2 * kPi * hz * t) * hitEnvelope(t, 0.001, partDecay) * partGain;
        });
    }
}

void addRumble(Buffer& out, double start, double length, double cutoffFrom, double cutoffTo, double gain,
               uint64_t seed) {
    Noise noise(seed);
    Filter filter(Filter::Mode::LowPass, 0.3);
    double phase = 0;
    each(out, start, length, [&](double t) {
        double env = hitEnvelope(t, 0.004, length / 4) * std::min(1.0, (length - t) / 0.05);
        // The cutoff reaches its target at 70% of the length and the sine its lowest pitch at 50%;
        // both then hold while the envelope goes on falling.
        double cutoff = glide(cutoffFrom, cutoffTo, t, length * 0.7);
        phase += glide(75, 38, t, length * 0.5) / kRate;
        double body = std::sin(2 * kPi * phase) * 0.6;
        return (filter.process(noise.next(), cutoff) * 1.6 + body) * env * gain;
    });
}

void addCrackle(Buffer& out, double start, double length, double perSecond, double popHz, double gain,
                uint64_t seed) {
    Noise noise(seed);
    // The huge age makes the exponential zero, so nothing sounds before the first pop.
    double popAge = 1e9, popGain = 0, popPitch = popHz;
    each(out, start, length, [&](double t) {
        // One chance per sample: 40 pops a second gives 40 / 22050, about 0.0018. A new pop
        // replaces one still ringing, and it draws two more numbers, so changing the rate also
        // shifts the random sequence that follows.
        if (noise.uniform(0, 1) < perSecond / kRate) {
            popAge = 0;
            popGain = noise.uniform(0.4, 1.0);
            popPitch = popHz * noise.uniform(0.7, 1.4);
        }
        popAge += 1.0 / kRate;
        double fade = std::min(1.0, (length - t) / 0.05) * std::min(1.0, t / 0.02);
        return std::sin(2 * kPi * popPitch * popAge) * std::exp(-popAge / 0.006) * popGain * fade * gain;
    });
}

void addShimmer(Buffer& out, double start, double length, double rootHz, int harmonics, double rise,
                double gain) {
    for (int h = 1; h <= harmonics; ++h) {
        for (double detune : {-0.004, 0.004}) {
            double phase = 0;
            double tremolo = 5.0 + h * 1.7;
            each(out, start, length, [&](double t) {
                // A rise of 12 semitones reaches a factor of 2 at the end of the length.
                double bend = std::pow(2.0, rise * t / length / 12);
                phase += rootHz * h * (1 + detune) * bend / kRate;
                double env = swellEnvelope(t, length, length * 0.35, length * 0.45);
                double shimmer = 0.6 + 0.4 * std::sin(2 * kPi * tremolo * t + h);
                return std::sin(2 * kPi * phase) * env * shimmer * gain / h;
            });
        }
    }
}

void addChime(Buffer& out, double start, double hz, double decay, double gain) {
    each(out, start, decay * 6, [&](double t) {
        double p = 2 * kPi * hz * t;
        double tone = std::sin(p) + std::sin(3 * p) / 4 + std::sin(5 * p) / 9 + std::sin(2 * p) * 0.3;
        return tone * hitEnvelope(t, 0.002, decay) * gain;
    });
}

void fadeOut(Buffer& out, double seconds) {
    size_t n = std::min(out.size(), samplesFor(seconds));
    // Counts back from the end: the last sample is multiplied by 0 and earlier ones by ever more.
    // An empty buffer gives n = 0 and skips the loop.
    for (size_t i = 0; i < n; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(n);
}

void softClip(Buffer& out, double drive) {
    // Dividing by tanh(drive) maps 1 back to 1. Louder samples level off at 1 / tanh(drive), about
    // 1.13 for a drive of 1.4. drive must not be 0.
    for (double& s : out) s = std::tanh(s * drive) / std::tanh(drive);
}

}  // namespace synth
