#pragma once
// One row of the lobby style list: a lobby character or background of the talk table, its icon,
// its unlock level "Lv.{0}" and a lock while the player's level is below that level.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class TalkTable;

class LobbyCharListSlot : public engine::Component {
  public:
    static constexpr int kTextLocked = 144;

    // Taken by the list's row pool.
    bool m_isUse = false;
    const TalkTable* m_pTKT = nullptr;
    bool m_isLock = false;
    engine::Sprite* m_IconSprite = nullptr;
    engine::Label* m_LevelLabel = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::GameObject* m_LockObj = nullptr;
    engine::GameObject* m_SelectedObj = nullptr;

    // Builds a row (icon, name, level, lock, selection ring, button) under the grid object.
    static LobbyCharListSlot* Build(engine::GameObject& gridObject);

    // Shows the row: locked (grey icon) when playerLevel is below the row's unlock level.
    void UpdateSlot(const TalkTable* row, int playerLevel);
    // Marks the row chosen when it is the profile's current character or background.
    void UpdateSelected();
    // Locked: text 144. Unlocked: the row becomes the lobby background (m_isBG non-zero) or the lobby
    // character, which is rebuilt at once; the list stays open.
    void ClickBtn();
};
