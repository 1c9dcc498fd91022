/*
 * Sets the level of finished samples and writes them to disk. The three normalising functions
 * measure the input, derive a single gain and return a scaled copy, so the shape of the sound is
 * unchanged. writeWav then converts samples to 16-bit integers and puts a 44-byte header before
 * them.
 */
#include "Wav.h"

#include <algorithm>
#include <fstream>

namespace synth {

Buffer peakNormalised(const Buffer& samples, double peak) {
    // The small floor avoids dividing by zero, so a silent buffer stays silent.
    double maxAbs = 1e-9;
    for (double s : samples) maxAbs = std::max(maxAbs, std::fabs(s));
    double gain = peak / maxAbs;
    Buffer out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = samples[i] * gain;
    return out;
}

double loudestWindowRms(const Buffer& samples) {
    const size_t window = samplesFor(0.05);
    double sum = 0, best = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        // Drops the sample that leaves the 1103-sample window, so the sum is updated without
        // adding the window up again.
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        best = std::max(best, sum);
    }
    // A sound shorter than the window is averaged over its own length; an empty one uses 1.
    size_t n = std::min(window, std::max<size_t>(samples.size(), 1));
    return std::sqrt(std::max(best, 0.0) / static_cast<double>(n));
}

Buffer loudnessNormalised(const Buffer& samples, double windowRms, double peakCeiling) {
    double maxAbs = 1e-9;
    for (double s : samples) maxAbs = std::max(maxAbs, std::fabs(s));
    // The smaller gain wins. With a loudest window of 0.18, a target of 0.36 asks for 2, but a
    // peak of 0.6 under a ceiling of 0.95 allows only 1.58.
    double gain = std::min(windowRms / std::max(loudestWindowRms(samples), 1e-9), peakCeiling / maxAbs);
    Buffer out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = samples[i] * gain;
    return out;
}

Buffer rmsNormalised(const Buffer& samples, double rms, double peakCeiling) {
    double maxAbs = 1e-9, sum = 0;
    for (double s : samples) {
        maxAbs = std::max(maxAbs, std::fabs(s));
        sum += s * s;
    }
    double current = std::sqrt(sum / static_cast<double>(std::max<size_t>(samples.size(), 1)));
    double gain = std::min(rms / std::max(current, 1e-9), peakCeiling / maxAbs);
    Buffer out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = samples[i] * gain;
    return out;
}

bool writeWav(const std::string& path, const Buffer& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0, 1.0) * 32767));

    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second: 22050 samples of 2 bytes. Bytes per sample and bits per sample follow.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    return static_cast<bool>(out);
}

}  // namespace synth
