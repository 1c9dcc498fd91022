#pragma once
// One item icon: the item's picture on a tile tinted by its grade, its grade stars and the count
// "x{0}" it holds (empty when none). A tap opens the item's details. Used by the item list and, for
// the materials, by the upgrade and destroy windows (whose count labels say other things).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class ItemListSlot : public engine::Component {
  public:
    static constexpr float kCellWidth = 112;
    static constexpr float kCellHeight = 136;

    bool m_isUse = false;  // list row pool
    int m_ITMIndex = -1;
    engine::Sprite* m_FrameSprite = nullptr;
    engine::Sprite* m_IconSprite = nullptr;
    engine::Sprite* m_GradeSprite = nullptr;
    engine::Label* m_CntLabel = nullptr;

    // Shows item table row _ITMIndex; a row the table lacks shows an empty tile.
    void SetData(int _ITMIndex);
    // Opens the item's details (nothing for a row the table lacks).
    void ClickBtn();

    // The count label's text for a count: "x{0}" above 0, empty otherwise.
    static std::string CountText(int count);

    struct Options {
        std::string name = "ItemListSlot";
        engine::Vec3 position{};
        float size = 96;  // the tile's side
        int depth = 2;
    };
    static ItemListSlot& Build(engine::GameObject& parent, const Options& options);
    // A row of the item list (hidden) under the list's grid.
    static ItemListSlot* BuildRow(engine::GameObject& grid);
};
