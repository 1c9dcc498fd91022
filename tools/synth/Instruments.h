#pragma once
// The battle band: drums, bass, pads, lead and arpeggio voices. Each returns one note's samples,
// to be mixed into a piece at its start time.
#include "Dsp.h"

namespace synth {

Buffer kickDrum();
Buffer snareDrum(uint64_t seed);
Buffer hiHat(bool open, uint64_t seed);
Buffer crashCymbal(uint64_t seed);
// A filtered saw bass; `seconds` is the held length.
Buffer bassNote(int midi, double seconds);
// Three detuned saws per pitch under a soft low-pass, swelling in.
Buffer padChord(const std::vector<int>& midis, double seconds);
// A rounded square lead with a delayed vibrato.
Buffer leadNote(int midi, double seconds);
// A short plucked triangle.
Buffer pluckNote(int midi);

}  // namespace synth
