#pragma once
// A two-state button. Toggles with the same non-zero group form a radio group: switching one on
// switches the others off. The optional check mark object is shown while the toggle is on.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class Toggle : public Component {
  public:
    bool value() const { return value_; }
    // Sets the state; notifies listeners when it changes. In a group, switching on switches the
    // others off; a toggle of a group cannot be switched off by a click, only by another.
    void setValue(bool on);
    int group() const { return group_; }
    void setGroup(int group) { group_ = group; }
    void setCheckMark(GameObject* mark);
    void addOnChange(std::function<void(bool)> cb) { onChange_.push_back(std::move(cb)); }

  protected:
    void Awake() override;  // wires the click of the Button on the same object

  private:
    void apply();
    void switchOffGroupMembers();
    bool value_ = false;
    int group_ = 0;
    GameObject* checkMark_ = nullptr;
    std::vector<std::function<void(bool)>> onChange_;
};

}  // namespace engine
