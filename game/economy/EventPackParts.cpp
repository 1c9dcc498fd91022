/*
 * Lays out the contents block shared by the package confirmation and the package result: a pet
 * card with its caption on the left, and two amount rows on the right. AddContents places
 * everything relative to options.y and returns handles to the pet card and the two number labels,
 * which the windows fill later for each package. Caption ids come from the caller, so each window
 * can word the block its own way.
 */
#include "game/economy/EventPackParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/economy/ShopParts.h"

namespace {

const engine::Color kCaptionColor = engine::Color::rgb255(200, 186, 240);

// Builds one row and returns just its number label, the part that changes later. The caption sits
// 18 above the row's y and the number 14 below it. Both use the same x, width and left alignment,
// so their text starts on one line.
engine::Label& AddAmount(engine::GameObject& card, const char* name, const char* icon, float y, int captionId,
                         int depth) {
    WindowParts::AddSprite(card, {.name = std::string(name) + "Icon",
                                  .sprite = icon,
                                  .size = {48, 48},
                                  .position = {-10, y, 0},
                                  .depth = depth + 1});
    engine::Label& caption = ShopParts::AddCaption(card,
                                                   {.name = std::string(name) + "Caption",
                                                    .fontSize = 22,
                                                    .position = {100, y + 18, 0},
                                                    .depth = depth + 1,
                                                    .size = {160, 0}},
                                                   captionId);
    caption.setAlignment(engine::HAlign::Left);
    caption.setColor(kCaptionColor);
    engine::Label& value = ShopParts::AddValue(
        card,
        {.name = name, .fontSize = 28, .position = {100, y - 14, 0}, .depth = depth + 1, .size = {160, 0}});
    value.setAlignment(engine::HAlign::Left);
    return value;
}

}  // namespace

EventPackParts::Contents EventPackParts::AddContents(engine::GameObject& card, ContentsOptions options) {
    Contents contents;
    // With y = -20, as in the confirmation, the pet card lands at -10, its caption at -106, the
    // points row at 30 and the jewels row at -60.
    const float y = options.y;
    contents.pet = PetCardIcon::Build(card, "PetRow", {-140, y + 10, 0}, 150, options.depth + 1);
    ShopParts::AddCaption(card,
                          {.name = "CardCaption",
                           .fontSize = 22,
                           .position = {-140, y - 86, 0},
                           .depth = options.depth + 1,
                           .size = {190, 0}},
                          options.cardCaptionId)
        .setColor(kCaptionColor);
    contents.points =
        &AddAmount(card, "Points", "result_point", y + 50, options.pointsCaptionId, options.depth);
    contents.jewels =
        &AddAmount(card, "Jewels", "result_jewel", y - 40, options.jewelsCaptionId, options.depth);
    return contents;
}
