/*
 * Turns the bag's options into a GrowthFrame with three tabs and a five-column list, then selects
 * the starting tab.
 */
#include "game/growth/BagFrame.h"

GrowthFrame BagFrame::Build(engine::GameObject& windowRoot, const Options& options, int selectedTab) {
    constexpr float kListBottom = -458;
    // The list's bottom edge is fixed and its height follows listTop: with 330 it is 330 + 458 =
    // 788, so lowering listTop shortens the list from above.
    GrowthFrame frame = GrowthFrame::Build(
        windowRoot,
        {.panelDepth = options.panelDepth,
         .show = GrowthFrame::Show::Pop,
         .backdropOpacity = 0.55f,
         .titleId = options.titleId,
         .tabs = {{options.tabIds[0], options.onTab[0]},
                  {options.tabIds[1], options.onTab[1]},
                  {options.tabIds[2], options.onTab[2]}},
         .list = GrowthFrame::List{.area = {-290, kListBottom, 580, options.listTop - kListBottom},
                                   .cell = options.cell,
                                   .columns = 5},
         .onClose = options.onClose});
    frame.SelectTab(selectedTab);
    return frame;
}
