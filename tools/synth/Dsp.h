#pragma once
// Building blocks of the synthesiser: a deterministic noise source, a state-variable filter whose
// cutoff may change every sample, envelopes and mixing into a sample buffer. Every sound is a pure
// function of its code, so the shipped WAV files can be rebuilt byte for byte.
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

double noteHz(int midi);
size_t samplesFor(double seconds);

// xorshift64*: the same sequence on every platform and standard library.
class Noise {
  public:
    explicit Noise(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double next();                         // uniform in [-1, 1)
    double uniform(double lo, double hi);  // uniform in [lo, hi)

  private:
    uint64_t state_;
};

// Chamberlin state-variable filter; cutoff in Hz, resonance 0 (none) .. ~0.95.
class Filter {
  public:
    enum class Mode { LowPass, BandPass, HighPass };
    explicit Filter(Mode mode, double resonance = 0.2) : mode_(mode), damping_(2.0 * (1.0 - resonance)) {}
    double process(double in, double cutoffHz);

  private:
    Mode mode_;
    double damping_;
    double low_ = 0, band_ = 0;
};

// Exponential glide from a to b over `seconds` (a and b > 0), held at b afterwards.
double glide(double a, double b, double t, double seconds);
// A percussive envelope: linear attack, then exponential fall with time constant `decay`.
double hitEnvelope(double t, double attack, double decay);
// Rises over `attack`, holds, then fades linearly over the last `release` seconds of `length`.
double swellEnvelope(double t, double length, double attack, double release);

// Adds `source` into `mix` starting at `start` seconds; with `wrap` the part past the end continues
// at the beginning (loops without a click).
void mixInto(Buffer& mix, const Buffer& source, double start, double gain, bool wrap);

}  // namespace synth
