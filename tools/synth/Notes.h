#pragma once
// Simple enveloped oscillator notes mixed into a buffer; the menu sounds are made of these.
#include "Dsp.h"

namespace synth {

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

// Mixes notes into a buffer of `seconds`; with `wrap`, tails past the end continue from the start so
// the result loops without a click.
Buffer render(const std::vector<Note>& notes, double seconds, bool wrap);

}  // namespace synth
