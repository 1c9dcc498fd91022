#pragma once
// Every sound the game plays, each a function returning its samples at kRate.
#include "Dsp.h"

namespace synth {

// Menus.
Buffer click();
Buffer startJingle();
Buffer casualTheme();

// Battle: swings and hits.
Buffer swordSlashLight();
Buffer swordSlashHeavy();
Buffer swordHit();
Buffer swordHitHeavy();
Buffer swordHitCritical();
// Battle: explosions.
Buffer poisonExplosion();
Buffer acidExplosion();
Buffer blastExplosion();
// Battle: magic.
Buffer auraShimmer();
Buffer chargeRise();
Buffer fireMagic();
// Rewards, pick-ups and dialogue.
Buffer pickItem();
Buffer collectStar();
Buffer talkNext();
// Weapon screens.
Buffer enchantTick();
Buffer weaponLevelUp();
Buffer weaponUpgrade();
Buffer weaponDestroy();

// Battle music: looping pieces 1..5.
Buffer battleMusic(int number);

}  // namespace synth
