// The menu sounds: the button click, the start jingle and the lobby theme.
#include "Notes.h"
#include "Sounds.h"

namespace synth {

Buffer click() {
    // Values follow the field order of Note: wave, frequency, start, length, volume, attack,
    // decay, sustain, release, vibrato. A sustain of 0 lets all three parts die away instead of
    // holding.
    std::vector<Note> notes = {
        {Wave::Sine, 1750, 0, 0.05, 0.8, 0.001, 0.008, 0, 0.01, 0},
        {Wave::Sine, 900, 0, 0.05, 0.4, 0.001, 0.012, 0, 0.01, 0},
        {Wave::Noise, 0, 0, 0.012, 0.15, 0.0005, 0.002, 0, 0.004, 0},
    };
    return render(notes, 0.06, false);
}

Buffer startJingle() {
    std::vector<Note> notes;
    const int arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        double t = i * 0.09;
        notes.push_back({Wave::Square, noteHz(arpeggio[i]), t, 0.28, 0.35, 0.004, 0.08, 0.3, 0.08, 0});
        // Doubles the arpeggio an octave higher, quieter and shorter.
        notes.push_back({Wave::Sine, noteHz(arpeggio[i] + 12), t, 0.22, 0.15, 0.002, 0.05, 0.1, 0.06, 0});
    }
    // The closing chord enters at 0.38 s, while the last arpeggio note, sounding from 0.27 to 0.55
    // s, is still ringing. It ends at 1.28 s, inside the 1.35 s rendered, so no tail is cut.
    for (int pitch : {72, 76, 79, 84, 88}) {
        notes.push_back({Wave::Sine, noteHz(pitch), 0.38, 0.9, 0.22, 0.01, 0.25, 0.35, 0.4, 0.1});
        notes.push_back({Wave::Triangle, noteHz(pitch - 12), 0.38, 0.9, 0.12, 0.01, 0.3, 0.3, 0.4, 0});
    }
    notes.push_back({Wave::Noise, 0, 0.38, 0.25, 0.06, 0.002, 0.05, 0, 0.1, 0});
    return render(notes, 1.35, false);
}

// 120 bpm, six bars of C, Am, F, G, F, G: twelve seconds that loop back to C.
Buffer casualTheme() {
    constexpr double beat = 0.5;
    const int chords[6][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60},
                              {55, 59, 62}, {53, 57, 60}, {55, 59, 62}};
    const int bass[6] = {36, 33, 29, 31, 29, 31};
    // Melody: (beat offset, midi, beats) per note.
    struct M {
        double at;
        int midi;
        double beats;
    };
    // Offsets count beats from the start of the piece, not of the bar; the last note starts at 22
    // and fills the loop up to beat 24.
    const M melody[] = {
        {0, 76, 1},  {1, 79, 1},    {2, 81, 0.5},    {2.5, 79, 0.5}, {3, 76, 1},      {4, 72, 1},
        {5, 76, 1},  {6, 74, 2},    {8, 72, 1},      {9, 74, 0.5},   {9.5, 76, 0.5},  {10, 77, 1},
        {11, 81, 1}, {12, 79, 1.5}, {13.5, 77, 0.5}, {14, 74, 2},    {16, 77, 1},     {17, 76, 1},
        {18, 74, 1}, {19, 72, 1},   {20, 74, 1},     {21, 76, 0.5},  {21.5, 77, 0.5}, {22, 79, 2},
    };
    std::vector<Note> notes;
    for (int bar = 0; bar < 6; ++bar) {
        double t = bar * 4 * beat;
        notes.push_back({Wave::Triangle, noteHz(bass[bar]), t, 1.0, 0.5, 0.01, 0.3, 0.5, 0.1, 0});
        // The fifth above the root, on the third beat of the bar.
        notes.push_back(
            {Wave::Triangle, noteHz(bass[bar] + 7), t + 2 * beat, 1.0, 0.4, 0.01, 0.3, 0.5, 0.1, 0});
        // Counts the bar's four beats; adding beat / 2 puts each chord on the offbeat, at 0.25,
        // 0.75, 1.25 and 1.75 s into the bar.
        for (int half = 0; half < 4; ++half)
            for (int pitch : chords[bar])
                notes.push_back({Wave::Sine, noteHz(pitch), t + half * beat + beat / 2, 0.4, 0.08, 0.01, 0.1,
                                 0.3, 0.15, 0});
        // Eight noise ticks a bar, 0.25 s apart; the even ones fall on the beat and are louder.
        for (int b = 0; b < 8; ++b)
            notes.push_back(
                {Wave::Noise, 0, t + b * beat / 2, 0.04, b % 2 ? 0.03 : 0.05, 0.001, 0.008, 0, 0.02, 0});
    }
    for (const M& m : melody) {
        // The extra 0.15 s equals the release, so the fade starts just where the written note ends
        // and overlaps the next one.
        notes.push_back({Wave::Sine, noteHz(m.midi), m.at * beat, m.beats * beat + 0.15, 0.3, 0.01, 0.2, 0.55,
                         0.15, 0.08});
        notes.push_back(
            {Wave::Square, noteHz(m.midi), m.at * beat, m.beats * beat * 0.8, 0.06, 0.01, 0.1, 0.3, 0.1, 0});
    }
    // 24 beats make 12 s. The last melody note runs to 12.15 s, and wrapping adds that tail to the
    // opening, which keeps the loop seamless.
    return render(notes, 24 * beat, true);
}

}  // namespace synth
