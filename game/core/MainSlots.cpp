// The registry's storage, generated from MainSlots.def. Kept apart from Main's frame tick: every
// layer reads the slots, while the tick reaches into all of them.
#include <string_view>
#include <vector>

#include "game/core/Main.h"

#define MAIN_SLOT(Type, Slot) Type* Main::Slot = nullptr;
#include "game/core/MainSlots.def"
#undef MAIN_SLOT

double Main::m_ServerTime = 0;
double Main::m_LastCheckTime = 0;
bool Main::m_MustUpdate = false;
engine::GameObject* Main::m_UICamera = nullptr;

void Main::ClearSlots() {
#define MAIN_SLOT(Type, Slot) Slot = nullptr;
#include "game/core/MainSlots.def"
#undef MAIN_SLOT
    m_ServerTime = 0;
    m_LastCheckTime = 0;
    m_MustUpdate = false;
    m_UICamera = nullptr;
}

std::vector<std::string_view> Main::FilledSlots() {
    std::vector<std::string_view> filled;
#define MAIN_SLOT(Type, Slot) \
    if (Slot) filled.push_back(#Slot);
#include "game/core/MainSlots.def"
#undef MAIN_SLOT
    return filled;
}
