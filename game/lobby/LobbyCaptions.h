#pragma once
// The fixed labels of the lobby and the lobby style list (ids 20130-20148). Each label carries a
// WidgetID with the number of its text; until the numbered texts arrive with the login the label
// shows the caption kept here, which equals that numbered text.
#include <string>

#include "game/core/WindowParts.h"

namespace engine {
class Label;
}

class LobbyCaptions {
  public:
    static constexpr int kStory = 20130;
    static constexpr int kNormalStage = 20131;
    static constexpr int kBossStage = 20132;
    static constexpr int kTimeAttack = 20133;
    static constexpr int kInfinity = 20134;
    static constexpr int kEnterStage = 20135;
    static constexpr int kQuest = 20136;
    static constexpr int kMailBox = 20137;
    static constexpr int kChangePet = 20138;
    static constexpr int kChangeWeapon = 20139;
    static constexpr int kIdleReward = 20140;
    static constexpr int kEvent = 20141;
    static constexpr int kAds = 20142;
    static constexpr int kLobbyStyle = 20143;
    static constexpr int kBPCaption = 20144;
    static constexpr int kListTitle = 20145;
    static constexpr int kCharacters = 20146;
    static constexpr int kBackgrounds = 20147;
    static constexpr int kLocked = 20148;

    // The in-code caption of one of those ids, or null for any other id.
    static const Caption* Find(int id);
    // Numbered text id in the current language once loaded; before that the in-code caption.
    static std::string Text(int id);
    // Puts WidgetID(id) on the label's object and shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
};
