// The battle's sound effects: sword swings and hits, explosions, magic, pick-ups and the dialogue tap.
#include "Layers.h"
#include "Sounds.h"

namespace synth {

using Mode = Filter::Mode;

// A quick light swing: a narrow band of noise rising fast through the treble.
Buffer swordSlashLight() {
    Buffer out = silence(0.26);
    addNoiseSweep(out, {0, 0.24, 900, 5200, Mode::BandPass, 0.9, 0.03, 0.07, 1.0, 11});
    addNoiseSweep(out, {0.02, 0.2, 3000, 5200, Mode::HighPass, 0.2, 0.02, 0.04, 0.12, 12});
    return out;
}

// A heavy swing: a wider, lower sweep with a body of air under it.
Buffer swordSlashHeavy() {
    Buffer out = silence(0.42);
    addNoiseSweep(out, {0, 0.4, 300, 3600, Mode::BandPass, 0.88, 0.07, 0.12, 1.0, 21});
    addNoiseSweep(out, {0, 0.36, 150, 700, Mode::LowPass, 0.4, 0.08, 0.1, 0.35, 22});
    addNoiseSweep(out, {0.06, 0.28, 4000, 5200, Mode::HighPass, 0.2, 0.03, 0.05, 0.1, 23});
    return out;
}

// A blade landing: a thump, a click and a short metallic ring.
Buffer swordHit() {
    Buffer out = silence(0.3);
    addThump(out, 0, 180, 55, 0.06, 0.045, 1.0);
    addClick(out, 0, 0.9, 31);
    addNoiseSweep(out, {0, 0.09, 2500, 600, Mode::BandPass, 0.3, 0.001, 0.02, 0.6, 32});
    addRing(out, 0.002, 1850, {1.0, 1.52, 2.31}, 0.05, 0.18);
    softClip(out, 1.5);
    return out;
}

// A heavier hit: deeper thump, crunchier body, less ring.
Buffer swordHitHeavy() {
    Buffer out = silence(0.36);
    addThump(out, 0, 140, 42, 0.08, 0.06, 1.1);
    addClick(out, 0, 0.8, 41);
    addNoiseSweep(out, {0, 0.16, 1800, 300, Mode::LowPass, 0.5, 0.001, 0.04, 0.9, 42});
    addRing(out, 0.003, 1300, {1.0, 1.71, 2.63}, 0.06, 0.12);
    softClip(out, 1.8);
    return out;
}

// A critical hit: a hard thump and a bright clang that rings out.
Buffer swordHitCritical() {
    Buffer out = silence(0.65);
    addThump(out, 0, 220, 48, 0.07, 0.07, 1.1);
    addClick(out, 0, 1.0, 51);
    addNoiseSweep(out, {0, 0.14, 5000, 900, Mode::BandPass, 0.4, 0.001, 0.03, 0.7, 52});
    addRing(out, 0.001, 1240, {1.0, 2.37, 3.56, 5.11}, 0.16, 0.4);
    addRing(out, 0.001, 2960, {1.0, 1.43}, 0.09, 0.15);
    softClip(out, 2.0);
    return out;
}

// A poison ball bursting: a rumble with wet bubbles in its tail.
Buffer poisonExplosion() {
    Buffer out = silence(1.2);
    addRumble(out, 0, 1.15, 3200, 180, 1.0, 61);
    addClick(out, 0, 0.6, 62);
    addCrackle(out, 0.08, 1.0, 40, 520, 0.35, 63);
    addNoiseSweep(out, {0.05, 0.7, 1800, 500, Mode::BandPass, 0.8, 0.05, 0.25, 0.3, 64});
    softClip(out, 1.6);
    return out;
}

// A big acid blast: a longer, deeper rumble with a sizzling hiss that outlasts it.
Buffer acidExplosion() {
    Buffer out = silence(1.7);
    addRumble(out, 0, 1.5, 4200, 120, 1.1, 71);
    addThump(out, 0, 110, 30, 0.25, 0.18, 0.8);
    addNoiseSweep(out, {0.1, 1.55, 6000, 3000, Mode::HighPass, 0.2, 0.2, 0.5, 0.22, 72});
    addCrackle(out, 0.15, 1.4, 60, 1400, 0.18, 73);
    softClip(out, 2.0);
    return out;
}

// The charged blast: a sharp crack and a wide boom.
Buffer blastExplosion() {
    Buffer out = silence(1.4);
    addClick(out, 0, 1.0, 81);
    addNoiseSweep(out, {0, 0.12, 8000, 1500, Mode::LowPass, 0.2, 0.001, 0.04, 1.0, 82});
    addRumble(out, 0.005, 1.35, 5000, 150, 1.1, 83);
    addThump(out, 0, 160, 34, 0.2, 0.16, 0.9);
    softClip(out, 2.2);
    return out;
}

// A gathering aura: shimmering harmonics that swell and fade with a breath of air.
Buffer auraShimmer() {
    Buffer out = silence(1.1);
    addShimmer(out, 0, 1.05, noteHz(69), 6, 2, 0.5);
    addShimmer(out, 0.05, 1.0, noteHz(76), 4, 2, 0.3);
    addNoiseSweep(out, {0, 1.05, 2000, 6000, Mode::BandPass, 0.6, 0.4, 0.5, 0.15, 91});
    return out;
}

// Power charging: a tone and its harmonics rising an octave and a half, with a rising whoosh.
Buffer chargeRise() {
    Buffer out = silence(0.95);
    addShimmer(out, 0, 0.9, noteHz(52), 7, 19, 0.6);
    addNoiseSweep(out, {0, 0.9, 300, 5000, Mode::BandPass, 0.8, 0.6, 0.6, 0.35, 101});
    return out;
}

// A fire spell: a roaring whoosh with crackles over a rising glow.
Buffer fireMagic() {
    Buffer out = silence(1.0);
    addNoiseSweep(out, {0, 0.95, 400, 2600, Mode::BandPass, 0.45, 0.12, 0.35, 1.0, 111});
    addNoiseSweep(out, {0, 0.9, 200, 700, Mode::LowPass, 0.3, 0.1, 0.3, 0.6, 112});
    addCrackle(out, 0.05, 0.85, 70, 1800, 0.45, 113);
    addShimmer(out, 0, 0.6, noteHz(57), 3, 7, 0.15);
    softClip(out, 1.4);
    return out;
}

// A reward revealed (an upgrade result, a summoned card, a package): a rising sparkle of three chimes
// over a short shimmer.
Buffer pickItem() {
    Buffer out = silence(0.75);
    addChime(out, 0, noteHz(84), 0.05, 0.5);
    addChime(out, 0.07, noteHz(88), 0.06, 0.5);
    addChime(out, 0.14, noteHz(91), 0.16, 0.6);
    addShimmer(out, 0.1, 0.6, noteHz(96), 3, 0, 0.18);
    addRing(out, 0.14, noteHz(103), {1.0, 1.5}, 0.08, 0.1);
    return out;
}

// A coin arriving in the bag: a short bright two-note chime with a sparkle.
Buffer collectStar() {
    Buffer out = silence(0.4);
    addChime(out, 0, noteHz(83), 0.035, 0.5);
    addChime(out, 0.055, noteHz(88), 0.09, 0.6);
    addRing(out, 0.055, noteHz(100), {1.0, 1.5}, 0.05, 0.12);
    return out;
}

// The dialogue tap: a soft round pop.
Buffer talkNext() {
    Buffer out = silence(0.1);
    addThump(out, 0, 900, 520, 0.03, 0.018, 0.8);
    addClick(out, 0, 0.15, 121);
    return out;
}

}  // namespace synth
