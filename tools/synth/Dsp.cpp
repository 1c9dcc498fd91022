/*
 * Supplies the arithmetic the sounds are computed with: pitch and time conversion, noise,
 * filtering, envelopes and mixing. Noise and Filter carry state from one call to the next, so a
 * sound must call them once per sample in time order. The remaining functions depend on their
 * arguments alone.
 */
#include "Dsp.h"

#include <algorithm>

namespace synth {

double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

size_t samplesFor(double seconds) {
    return static_cast<size_t>(seconds * kRate + 0.5);
}

double Noise::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
    // The top 53 bits fit a double exactly; dividing by 2^52 gives [0, 2), which is then shifted
    // to [-1, 1).
    return static_cast<double>(v >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

double Noise::uniform(double lo, double hi) {
    return lo + (next() + 1.0) * 0.5 * (hi - lo);
}

double Filter::process(double in, double cutoffHz) {
    // Two passes at double rate keep the filter stable up to a quarter of the sample rate.
    double f = 2.0 * std::sin(kPi * std::min(cutoffHz, kRate * 0.24) / (2.0 * kRate));
    for (int pass = 0; pass < 2; ++pass) {
        // The order matters: low_ takes the old band_, high takes the new low_, and band_ then
        // takes high. Both passes get the same input, and the second one's output is returned.
        low_ += f * band_;
        double high = in - low_ - damping_ * band_;
        band_ += f * high;
        if (pass == 1) {
            switch (mode_) {
                case Mode::LowPass:
                    return low_;
                case Mode::BandPass:
                    return band_;
                case Mode::HighPass:
                    return high;
            }
        }
    }
    return 0;
}

double glide(double a, double b, double t, double seconds) {
    if (t >= seconds) return b;
    return a * std::pow(b / a, t / seconds);
}

double hitEnvelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double swellEnvelope(double t, double length, double attack, double release) {
    if (t < 0 || t > length) return 0;
    double level = t < attack ? t / attack : 1.0;
    if (t > length - release) level *= (length - t) / release;
    return level;
}

void mixInto(Buffer& mix, const Buffer& source, double start, double gain, bool wrap) {
    if (mix.empty()) return;
    size_t first = samplesFor(start);
    for (size_t i = 0; i < source.size(); ++i) {
        size_t at = first + i;
        if (at >= mix.size()) {
            if (!wrap) break;
            // Modulo lets a source longer than the whole mix wrap more than once.
            at %= mix.size();
        }
        mix[at] += source[i] * gain;
    }
}

}  // namespace synth
