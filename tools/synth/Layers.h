#pragma once
// The layers battle sounds are built from. Each adds into a buffer from `start` seconds and stops at
// the buffer's end.
#include "Dsp.h"

namespace synth {

Buffer silence(double seconds);

struct NoiseSweep {
    double start = 0, length = 0.2;
    double fromHz = 1000, toHz = 4000;  // filter cutoff glides between these
    Filter::Mode mode = Filter::Mode::BandPass;
    double resonance = 0.5;
    double attack = 0.01, decay = 0.08;  // hitEnvelope
    double gain = 1;
    uint64_t seed = 1;
};
// Filtered noise whose cutoff sweeps: swings, whooshes, hisses.
void addNoiseSweep(Buffer& out, const NoiseSweep& s);

// A sine whose pitch falls from fromHz to toHz over `sweep` seconds: the body of a hit or a kick.
void addThump(Buffer& out, double start, double fromHz, double toHz, double sweep, double decay, double gain);
// A few milliseconds of bright noise: the contact of a blade.
void addClick(Buffer& out, double start, double gain, uint64_t seed);
// Inharmonic partials ringing down: struck metal. Ratios multiply baseHz; later partials fade faster.
void addRing(Buffer& out, double start, double baseHz, const std::vector<double>& ratios, double decay,
             double gain);
// Low-passed noise whose cutoff falls while it fades, over a deep sine: the rumble of an explosion.
void addRumble(Buffer& out, double start, double length, double cutoffFrom, double cutoffTo, double gain,
               uint64_t seed);
// Sparse random pops: crackling fire, bubbling acid.
void addCrackle(Buffer& out, double start, double length, double perSecond, double popHz, double gain,
                uint64_t seed);
// Stacked harmonics of `rootHz` with slow detune and tremolo that swell and fade: magic.
// `rise` bends the pitch up by that many semitones over the length.
void addShimmer(Buffer& out, double start, double length, double rootHz, int harmonics, double rise,
                double gain);
// A soft square-ish tone with a quick fall: coins and chimes.
void addChime(Buffer& out, double start, double hz, double decay, double gain);

// Fades the last `seconds` of the buffer to silence, so a tail cut by the buffer's end never clicks.
void fadeOut(Buffer& out, double seconds);

// Gentle saturation that rounds peaks instead of clipping them.
void softClip(Buffer& out, double drive);

}  // namespace synth
