#pragma once
// The plain icon of a weapon table row: the tile of its first element ("mainweapon_<element>"), the
// weapon's icon and its grade stars. A row the table does not have shows the placeholder icon on a
// neutral tile without stars. Used by the exchange rows, the destroy confirmation and, inside their
// own rows, by every weapon list.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class WeaponSlot : public engine::Component {
  public:
    static constexpr const char* kPlaceholderIcon = "weapon_unknown";
    static constexpr const char* kPlaceholderFrame = "slot_bg";

    int m_WMTIndex = -1;
    engine::Sprite* m_FrameSprite = nullptr;
    engine::Sprite* m_IconSprite = nullptr;
    engine::Sprite* m_GradeSprite = nullptr;

    // Shows weapon table row _WMTIndex (the placeholder when the table has no such row).
    void SetData(int _WMTIndex);

    struct Options {
        std::string name = "WeaponSlot";
        engine::Vec3 position{};
        float size = 104;  // the tile's side; the icon and stars scale with it
        int depth = 2;
    };
    static WeaponSlot& Build(engine::GameObject& parent, const Options& options);
};
