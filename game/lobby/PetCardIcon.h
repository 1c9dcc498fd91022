#pragma once
// A small pet card inside a list row: the frame of the pet's element, its face and its grade.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class PetCardIcon {
  public:
    engine::GameObject* m_Root = nullptr;
    engine::Sprite* m_Frame = nullptr;
    engine::Sprite* m_Face = nullptr;
    engine::Sprite* m_Grade = nullptr;
    int m_Index = -1;  // the pet table slot shown

    // Shows the pet table row (a missing row shows an empty frame).
    void SetIndex(int index);
    void SetVisible(bool visible);

    // Creates the card's objects under parent: size is the card's side.
    static PetCardIcon Build(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                             float size, int depth);
};
