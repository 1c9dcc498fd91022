#pragma once
// A page indicator: PageNavi_01/_02/_03 move the icon at once to the x of the matching anchor.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class PageNavi : public engine::Component {
  public:
    engine::GameObject* naviIcon = nullptr;
    engine::GameObject* navi_01 = nullptr;
    engine::GameObject* navi_02 = nullptr;
    engine::GameObject* navi_03 = nullptr;

    void PageNavi_01();
    void PageNavi_02();
    void PageNavi_03();

  private:
    void moveIconTo(const engine::GameObject* anchor);
};
