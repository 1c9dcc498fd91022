// The weapon screens' sounds: the enchant tick (the game raises its pitch as the level fills), the
// level gained, the upgrade and the dismantling.
#include "Layers.h"
#include "Notes.h"
#include "Sounds.h"

namespace synth {

using Mode = Filter::Mode;

// One enchant tick while the button is held: a short glassy blip with a faint sparkle.
Buffer enchantTick() {
    Buffer out = silence(0.09);
    addChime(out, 0, noteHz(79), 0.025, 0.55);
    addRing(out, 0, noteHz(91), {1.0, 2.0}, 0.02, 0.12);
    return out;
}

// A weapon level gained: a quick rising arpeggio ending in a bright chord.
Buffer weaponLevelUp() {
    Buffer out = silence(0.7);
    const int steps[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) addChime(out, i * 0.055, noteHz(steps[i]), 0.06, 0.45);
    addShimmer(out, 0.2, 0.45, noteHz(84), 4, 2, 0.2);
    addRing(out, 0.22, noteHz(96), {1.0, 1.5, 2.0}, 0.12, 0.12);
    return out;
}

// An upgrade: two hammer strikes on an anvil, then a rising shimmer.
Buffer weaponUpgrade() {
    Buffer out = silence(0.95);
    for (double t : {0.0, 0.16}) {
        addThump(out, t, 160, 60, 0.05, 0.04, 0.9);
        addClick(out, t, 0.7, t > 0 ? 72 : 71);
        addRing(out, t + 0.002, 1520, {1.0, 2.41, 3.87}, 0.14, 0.3);
    }
    addShimmer(out, 0.3, 0.6, noteHz(79), 4, 7, 0.22);
    softClip(out, 1.4);
    return out;
}

// A weapon dismantled: a metallic crack, falling shards and a dull thud.
Buffer weaponDestroy() {
    Buffer out = silence(0.8);
    addThump(out, 0, 120, 40, 0.09, 0.08, 1.0);
    addClick(out, 0, 1.0, 81);
    addNoiseSweep(out, {0, 0.3, 4200, 700, Mode::BandPass, 0.5, 0.001, 0.08, 0.8, 82});
    addRing(out, 0.004, 1980, {1.0, 1.37, 2.89}, 0.07, 0.25);
    addCrackle(out, 0.08, 0.5, 40, 3200, 0.25, 83);
    softClip(out, 1.6);
    return out;
}

}  // namespace synth
