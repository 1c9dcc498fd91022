// The battle music: five looping pieces written by one small composer. Each piece is a tempo, a key
// and mode, a four-chord progression, drum patterns and a melody seed; the form is A A' B B' of four
// bars each (with A once more when the bars are short), so every piece lasts 30-40 s and loops
// seamlessly.
#include <algorithm>
#include <string>

#include "Instruments.h"
#include "Layers.h"
#include "Sounds.h"

namespace synth {
namespace {

struct Piece {
    double bpm;
    int root;                      // midi note of the key's tonic, bass octave
    std::vector<int> scale;        // semitone steps of the mode
    std::vector<int> chords;       // scale degree of each bar's chord, repeated
    std::string kick, snare, hat;  // sixteen steps per bar: 'x' hit, 'o' open hat, '.' rest
    std::string bassRhythm;        // sixteen steps: 'x' root, '5' fifth, '8' octave, '.' rest
    bool arpeggio;
    uint64_t seed;
};

const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

// clang-format off
const Piece kPieces[5] = {
    // bpm, root, mode, chords, kick, snare, hat, bass, arpeggio, melody seed
    {140, 45, kMinor, {0, 5, 2, 6}, "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.xo",
     "x.x.x.x.x.x.x.8.", false, 1001},
    {128, 50, kDorian, {0, 3, 0, 6}, "x..x..x...x.....", "....x.......x..x", "xxx.xxx.xxx.xxxo",
     "x..x..5.x..x.8..", true, 2002},
    {152, 40, kHarmonicMinor, {0, 3, 4, 0}, "x.x.x.x.x.x.x.x.", "....x.......x...", "x.x.x.x.x.x.x.x.",
     "xxxxxxxx55558888", false, 3003},
    {120, 48, kMinor, {0, 6, 5, 4}, "x.......x.......", "........x.......", "x...x...x...x..o",
     "x.......5...8...", true, 4004},
    {136, 43, kPhrygian, {0, 1, 0, 6}, "x..x....x..x..x.", "....x.......x...", ".x.x.x.x.x.x.x.x",
     "x.x..x.x.x..x.8.", true, 5005},
};
// clang-format on

// Midi note of scale degree `degree` (any integer) above the piece's root.
int degreeNote(const Piece& p, int degree) {
    int size = static_cast<int>(p.scale.size());
    int octave = degree >= 0 ? degree / size : -((-degree + size - 1) / size);
    int step = degree - octave * size;
    return p.root + 12 * octave + p.scale[static_cast<size_t>(step)];
}

std::vector<int> triad(const Piece& p, int chordDegree, int octaves) {
    return {degreeNote(p, chordDegree) + 12 * octaves, degreeNote(p, chordDegree + 2) + 12 * octaves,
            degreeNote(p, chordDegree + 4) + 12 * octaves};
}

struct MelodyNote {
    double beat;   // from the phrase start
    double beats;  // held length
    int degree;    // scale degree above the root, two octaves up
};

// A four-bar phrase: rhythms from a small stock, pitches walking the scale and landing on chord tones
// at the start of each bar; the last bar ends on the tonic when `cadence` is set.
std::vector<MelodyNote> phrase(const Piece& p, Noise& noise, int lowest, bool cadence) {
    static const std::vector<std::vector<double>> rhythms = {
        {1, 0.5, 0.5, 1, 1},     {0.5, 0.5, 0.5, 0.5, 1, 1}, {1.5, 0.5, 2},
        {0.75, 0.75, 0.5, 1, 1}, {0.5, 0.5, 1, 0.5, 0.5, 1}, {2, 1, 1},
    };
    std::vector<MelodyNote> notes;
    int degree = lowest + 4;
    for (int bar = 0; bar < 4; ++bar) {
        const auto& rhythm = rhythms[static_cast<size_t>(noise.uniform(0, 5.999))];
        int chord = p.chords[static_cast<size_t>(bar) % p.chords.size()];
        double beat = 0;
        for (size_t k = 0; k < rhythm.size(); ++k) {
            if (k == 0) {
                // Nearest chord tone (root, third or fifth of the bar's chord) at the downbeat.
                int best = degree, bestGap = 99;
                for (int tone = chord - 14; tone < chord + 21; tone += 2) {
                    if ((tone - chord) % 7 != 0 && (tone - chord - 2) % 7 != 0 && (tone - chord - 4) % 7 != 0)
                        continue;
                    if (std::abs(tone - degree) < bestGap) bestGap = std::abs(tone - degree), best = tone;
                }
                degree = best;
            } else {
                static const int steps[] = {-2, -1, -1, 1, 1, 2, 3};
                degree += steps[static_cast<size_t>(noise.uniform(0, 6.999))];
            }
            degree = std::clamp(degree, lowest, lowest + 9);
            bool last = cadence && bar == 3 && k + 1 == rhythm.size();
            notes.push_back({bar * 4 + beat, rhythm[k], last ? 7 : degree});
            beat += rhythm[k];
        }
    }
    return notes;
}

// The same phrase with its last bar written anew, so the repeat answers the first statement.
std::vector<MelodyNote> answer(const Piece& p, Noise& noise, std::vector<MelodyNote> first, int lowest) {
    std::vector<MelodyNote> ending = phrase(p, noise, lowest, true);
    first.erase(std::remove_if(first.begin(), first.end(), [](const MelodyNote& n) { return n.beat >= 12; }),
                first.end());
    for (const MelodyNote& n : ending)
        if (n.beat >= 12) first.push_back(n);
    return first;
}

class Arranger {
  public:
    Arranger(const Piece& p, int bars) : p_(p), beat_(60.0 / p.bpm), bars_(bars) {
        mix_ = Buffer(samplesFor(bars * 4 * beat_), 0.0);
    }

    Buffer arrange() {
        Noise noise(p_.seed);
        std::vector<MelodyNote> a = phrase(p_, noise, 7, false);
        std::vector<MelodyNote> a2 = answer(p_, noise, a, 7);
        std::vector<MelodyNote> b = phrase(p_, noise, 9, false);
        std::vector<MelodyNote> b2 = answer(p_, noise, b, 9);
        const std::vector<MelodyNote>* form[] = {&a, &a2, &b, &b2};
        for (int bar = 0; bar < bars_; ++bar) {
            int section = (bar / 4) % 4;
            bool lastBarOfSection = bar % 4 == 3;
            drums(bar, section >= 2, lastBarOfSection);
            harmony(bar, section >= 2);
            if (bar % 4 == 0) melody(*form[section], bar, section >= 2);
        }
        softClip(mix_, 1.3);
        return mix_;
    }

  private:
    double stepTime(int bar, int step) const { return (bar * 4 + step / 4.0) * beat_; }

    void drums(int bar, bool busy, bool fill) {
        if (bar % 8 == 0)
            mixInto(mix_, crashCymbal(900 + static_cast<uint64_t>(bar)), stepTime(bar, 0), 0.16, true);
        for (int step = 0; step < 16; ++step) {
            double t = stepTime(bar, step);
            uint64_t seed = static_cast<uint64_t>(bar * 16 + step + 1);
            if (p_.kick[static_cast<size_t>(step)] == 'x') mixInto(mix_, kickDrum(), t, 0.9, true);
            bool snare = p_.snare[static_cast<size_t>(step)] == 'x' || (fill && step >= 12 && step % 2 == 0);
            if (snare) mixInto(mix_, snareDrum(seed), t, fill && step >= 12 ? 0.4 : 0.55, true);
            char hat = p_.hat[static_cast<size_t>(step)];
            if (hat != '.' || (busy && step % 2 == 1))
                mixInto(mix_, hiHat(hat == 'o', seed + 7777), t, step % 4 == 0 ? 0.16 : 0.11, true);
        }
    }

    void harmony(int bar, bool lifted) {
        int chord = p_.chords[static_cast<size_t>(bar) % p_.chords.size()];
        mixInto(mix_, padChord(triad(p_, chord, 1), 4 * beat_), stepTime(bar, 0), lifted ? 0.2 : 0.15, true);
        for (int step = 0; step < 16; ++step) {
            char b = p_.bassRhythm[static_cast<size_t>(step)];
            if (b == '.') continue;
            int midi = degreeNote(p_, chord) + (b == '5' ? 7 : b == '8' ? 12 : 0);
            if (midi > p_.root + 14) midi -= 12;
            int len = 1;
            while (step + len < 16 && p_.bassRhythm[static_cast<size_t>(step + len)] == '.') ++len;
            mixInto(mix_, bassNote(midi, std::min(len, 2) * beat_ / 4 * 0.9), stepTime(bar, step), 0.45,
                    true);
        }
        if (p_.arpeggio || lifted) {
            std::vector<int> tones = triad(p_, chord, 2);
            for (int step = 0; step < 16; step += 2) {
                int midi = tones[static_cast<size_t>((step / 2) % 3)] + (step >= 8 ? 12 : 0);
                mixInto(mix_, pluckNote(midi), stepTime(bar, step), 0.12, true);
            }
        }
    }

    void melody(const std::vector<MelodyNote>& notes, int firstBar, bool lifted) {
        for (const MelodyNote& n : notes) {
            int midi = degreeNote(p_, n.degree) + 12;
            double t = (firstBar * 4 + n.beat) * beat_;
            double held = n.beats * beat_ * 0.92;
            mixInto(mix_, leadNote(midi, held), t, 0.26, true);
            if (lifted) mixInto(mix_, leadNote(midi + 12, held), t, 0.08, true);
        }
    }

    const Piece& p_;
    double beat_;
    int bars_;
    Buffer mix_;
};

}  // namespace

Buffer battleMusic(int number) {
    const Piece& p = kPieces[std::clamp(number, 1, 5) - 1];
    double barSeconds = 4 * 60.0 / p.bpm;
    int bars = 16;
    while (bars * barSeconds < 30) bars += 4;  // past the form, A comes round again
    return Arranger(p, bars).arrange();
}

}  // namespace synth
