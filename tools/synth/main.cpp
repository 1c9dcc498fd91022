// Synthesises every sound of the game into 16-bit mono WAV files, so the sound folder can be rebuilt
// from source: `pb_synth <output folder>`. The output is a pure function of this code.
#include <cstdio>
#include <functional>
#include <string>

#include "Layers.h"
#include "Sounds.h"
#include "Wav.h"

namespace {

using synth::Buffer;

// How a sound's level is set: menu sounds keep their peak levels; battle effects share one loudness
// of their loudest moment; battle music shares one average loudness, kept under the effects because
// the game plays effects at volume 0.1 and music at 0.6.
enum class Level { Peak, Loudness, Average };

struct Output {
    std::string name;  // the clip name the game asks for; the file is name + ".wav"
    std::function<Buffer()> make;
    Level level;
    double value;  // the peak, the loudest-window RMS or the whole-file RMS
};

std::vector<Output> outputs() {
    constexpr double kEffectRms = 0.36;
    std::vector<Output> list = {
        {"ui_click", synth::click, Level::Peak, 0.5},
        {"DM-CGS-01", synth::startJingle, Level::Peak, 0.8},
        {"Casual Theme #3", synth::casualTheme, Level::Peak, 0.7},
        {"SwordSlashLight_2", synth::swordSlashLight, Level::Loudness, kEffectRms},
        {"SwordSlashHeavy_1", synth::swordSlashHeavy, Level::Loudness, kEffectRms},
        {"SwordHit_1", synth::swordHit, Level::Loudness, kEffectRms},
        {"SwordHit_8", synth::swordHitHeavy, Level::Loudness, kEffectRms},
        {"SwordHitCritical_4", synth::swordHitCritical, Level::Loudness, kEffectRms * 1.15},
        {"Poisonball_MissleExplosion", synth::poisonExplosion, Level::Loudness, kEffectRms},
        {"NukeMissle_AcidExplosion", synth::acidExplosion, Level::Loudness, kEffectRms},
        {"SFX_Explode_06", synth::blastExplosion, Level::Loudness, kEffectRms * 1.1},
        {"SFX_Aura_01", synth::auraShimmer, Level::Loudness, kEffectRms * 0.85},
        {"SFX_Charge_01", synth::chargeRise, Level::Loudness, kEffectRms * 0.85},
        {"SFX_FireMagic_02", synth::fireMagic, Level::Loudness, kEffectRms},
        {"SFX_PickItem_02", synth::pickItem, Level::Loudness, kEffectRms * 0.8},
        {"Collect star 3", synth::collectStar, Level::Loudness, kEffectRms * 0.8},
        {"talknext_touch", synth::talkNext, Level::Loudness, kEffectRms * 0.7},
        {"SFX_Enchant_Tick", synth::enchantTick, Level::Loudness, kEffectRms * 0.6},
        {"SFX_Weapon_LevelUp", synth::weaponLevelUp, Level::Loudness, kEffectRms * 0.8},
        {"SFX_Weapon_Upgrade", synth::weaponUpgrade, Level::Loudness, kEffectRms * 0.9},
        {"SFX_Weapon_Destroy", synth::weaponDestroy, Level::Loudness, kEffectRms * 0.9},
    };
    for (int n = 1; n <= 5; ++n)
        list.push_back(
            {"Battle0" + std::to_string(n), [n] { return synth::battleMusic(n); }, Level::Average, 0.1});
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    for (const Output& o : outputs()) {
        Buffer raw = o.make();
        if (o.level == Level::Loudness) synth::fadeOut(raw, 0.01);
        Buffer samples = o.level == Level::Peak       ? synth::peakNormalised(raw, o.value)
                         : o.level == Level::Loudness ? synth::loudnessNormalised(raw, o.value, 0.95)
                                                      : synth::rmsNormalised(raw, o.value, 0.95);
        std::string path = dir + "/" + o.name + ".wav";
        if (!synth::writeWav(path, samples)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %.2f s\n", path.c_str(), static_cast<double>(samples.size()) / synth::kRate);
    }
    return 0;
}
