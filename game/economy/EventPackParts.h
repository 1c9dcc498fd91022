#pragma once
// What an event package holds, as its confirmation and its result show it: the card of its pet with
// "1 pet card", and the points and jewels with their captions and icons.
#include "game/lobby/PetCardIcon.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class EventPackParts {
  public:
    struct ContentsOptions {
        float y = 0;  // centre of the block in the card's space
        int cardCaptionId = 0, pointsCaptionId = 0, jewelsCaptionId = 0;
        int depth = 2;
    };
    struct Contents {
        PetCardIcon pet;
        engine::Label* points = nullptr;
        engine::Label* jewels = nullptr;
    };
    static Contents AddContents(engine::GameObject& card, ContentsOptions options);
};
