/*
 * Resets the speech state by assigning a fresh object, so the defaults live only in the member
 * initialisers.
 */
#include "game/story/TalkWindowState.h"

void TalkWindowState::Reset() {
    *this = TalkWindowState{};
}
