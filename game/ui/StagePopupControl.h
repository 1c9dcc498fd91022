#pragma once
// Tabs of a popup: Button_01/_02/_03 show every tab image with normalBg, then the chosen one with
// activeBg.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class StagePopupControl : public engine::Component {
  public:
    std::vector<engine::Sprite*> buttons;
    std::string activeBg, normalBg;

    void Button_01();
    void Button_02();
    void Button_03();

  private:
    void select(size_t tab);
};
