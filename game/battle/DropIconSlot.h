#pragma once
// A small icon of a weapon or an item on the boss reward window: the table row's icon sprite on a
// frame tinted by the row's grade, with the name below.
#include <string>

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class DropIconSlot {
  public:
    enum class Kind { Weapon, Item };

    Kind m_Kind = Kind::Item;
    engine::GameObject* m_Root = nullptr;
    engine::Sprite* m_Frame = nullptr;
    engine::Sprite* m_Icon = nullptr;
    engine::Label* m_NameLabel = nullptr;
    int m_Index = -1;  // the weapon or item table slot shown

    // Shows the row of the weapon or item table (a missing row shows an empty frame and no name).
    void SetIndex(int index);
    void SetVisible(bool visible);
    bool IsVisible() const;

    // Creates the icon's objects under parent at the position.
    static DropIconSlot Build(engine::GameObject& parent, Kind kind, const std::string& name, float x,
                              float y);
};
