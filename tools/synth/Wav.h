#pragma once
// Level setting and 16-bit mono WAV output.
#include <string>

#include "Dsp.h"

namespace synth {

// Scales the buffer so its largest sample is `peak`.
Buffer peakNormalised(const Buffer& samples, double peak);
// Scales the buffer so its loudest 50 ms stretch has the RMS `windowRms`, never letting a sample pass
// `peakCeiling`: short hits and long explosions come out equally loud.
Buffer loudnessNormalised(const Buffer& samples, double windowRms, double peakCeiling);
// Scales the buffer to the whole-file RMS `rms`, never letting a sample pass `peakCeiling`: pieces of
// music of different density come out equally loud.
Buffer rmsNormalised(const Buffer& samples, double rms, double peakCeiling);
// RMS of the loudest 50 ms stretch.
double loudestWindowRms(const Buffer& samples);

// Writes the samples (clamped to -1..1) as 16-bit mono PCM at kRate; false when the file cannot be
// written.
bool writeWav(const std::string& path, const Buffer& samples);

}  // namespace synth
