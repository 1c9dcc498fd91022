#pragma once
// A picture that follows the language: UpdateSprite shows the entry of m_Sprite at the current
// language index on m_Target (the scene's sprite renderer, a plain sprite in our toolkit).
// A missing target, or an empty entry for the language, is logged once and leaves the picture as is.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class LanguageSprite : public engine::Component {
  public:
    engine::Sprite* m_Target = nullptr;
    std::array<std::string, 6> m_Sprite;

    void UpdateSprite();
};
