#pragma once
// A widget picture that follows the language: UpdateSprite sets m_Target's sprite name to the entry
// of m_Sprite at the current language index. Windows with per-language pictures call it on opening.
// A missing target, or an empty entry for the language, is logged once and leaves the picture as is.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class LanguageWidgetSprite : public engine::Component {
  public:
    engine::Sprite* m_Target = nullptr;
    std::array<std::string, 6> m_Sprite;

    void UpdateSprite();
};
