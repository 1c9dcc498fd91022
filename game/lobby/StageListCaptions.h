#pragma once
// The fixed labels of the stage, boss and story lists: each carries a WidgetID with the number of its
// text, and shows the numbered text once the texts are loaded, or the in-code caption (the same text)
// before.
#include <string>

namespace engine {
class Label;
}

class StageListCaptions {
  public:
    static constexpr int kNormalTitle = 20160;
    static constexpr int kNormalTab = 20161;
    static constexpr int kHardTab = 20162;
    static constexpr int kHellTab = 20163;
    static constexpr int kCurrentMarker = 20164;
    static constexpr int kClearedMarker = 20165;
    static constexpr int kDropPets = 20166;
    static constexpr int kLockPanelText = 20167;
    static constexpr int kBossTitle = 20170;
    static constexpr int kAreaBossTab = 20171;
    static constexpr int kBossKingTab = 20172;
    static constexpr int kBossDrops = 20173;
    static constexpr int kBossInfoTitle = 20174;
    static constexpr int kBossEnter = 20175;
    static constexpr int kBossCost = 20176;
    static constexpr int kBossRewards = 20177;
    static constexpr int kBossTimeLimit = 20178;
    static constexpr int kStoryTitle = 20180;
    static constexpr int kStoryAreaBossTab = 20181;
    static constexpr int kStoryBossKingTab = 20182;
    static constexpr int kStoryReplay = 20183;

    // Numbered text id when loaded, else the caption of one of the ids above (empty for others).
    static std::string Text(int id);
    // Numbers the label with id and shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
};
