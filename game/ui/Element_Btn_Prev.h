#pragma once
// Goes to the navigator's previous page on click.
#include "game/ui/NaviButton.h"
#include "game/ui/NaviControl.h"

class Element_Btn_Prev : public NaviButton {
  protected:
    void forward(NaviControl& navigator) override { navigator.ButtonLeftClick(); }
};
