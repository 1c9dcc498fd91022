#pragma once
// The fixed labels of the result windows: each carries a WidgetID with the number of its text, and
// shows the numbered text once the texts are loaded, or the in-code caption (the same text) before.
#include <string>

namespace engine {
class Label;
}

class BattleCaptions {
  public:
    static constexpr int kDefeated = 20220;
    static constexpr int kContinue = 20221;
    static constexpr int kContinuePrice = 20222;
    static constexpr int kGiveUp = 20223;
    static constexpr int kContinueQuestion = 20224;
    static constexpr int kChallengeFailed = 20225;
    static constexpr int kToLobby = 20226;
    static constexpr int kStageClear = 20227;
    static constexpr int kBossDefeated = 20228;
    static constexpr int kRewards = 20229;

    // Numbered text id when loaded, else the caption of one of the ids above (empty for others).
    static std::string Text(int id);
    // Numbers the label with id and shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
    // Shows Text(id) again on a label numbered by Attach (language change, texts loaded).
    static void Refresh(engine::Label* label);
};
