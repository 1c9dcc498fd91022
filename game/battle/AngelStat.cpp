/*
 * Creates the child object and its component, then registers the component before returning it.
 */
#include "game/battle/AngelStat.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

AngelStat& AngelStat::Build(engine::GameObject& parent) {
    AngelStat& stat = parent.createChild("AngelStat").addComponent<AngelStat>();
    Main::Register(Main::m_AngelStat, stat);
    return stat;
}
