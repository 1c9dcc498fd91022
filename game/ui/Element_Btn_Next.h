#pragma once
// Goes to the navigator's next page on click.
#include "game/ui/NaviButton.h"
#include "game/ui/NaviControl.h"

class Element_Btn_Next : public NaviButton {
  protected:
    void forward(NaviControl& navigator) override { navigator.ButtonRightClick(); }
};
