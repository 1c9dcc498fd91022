#pragma once
// The character's speech bubble: comments on drops and on the character's health, and chatters at
// random during fights. One bubble at a time; a bubble asked for while one is up is dropped.
#include <string>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class CharTalkWindow : public RegisteredComponent {
  public:
    static constexpr float kOpenSeconds = 0.15f;
    static constexpr float kHideAfter = 2.f;   // the bubble starts closing
    static constexpr float kHide2After = 3.f;  // the bubble is gone
    static constexpr float kFirstChatter = 5.f;
    static constexpr int kChatterMinSeconds = 20;
    static constexpr int kChatterMaxSecondsExclusive = 60;

    engine::GameObject* m_TalkRoot = nullptr;  // the bubble
    engine::Label* m_TalkText = nullptr;
    bool m_isShow = false;
    float m_fTalkUpdateTime = kFirstChatter;  // seconds to the next chatter

    // ShowTalk with numbered text n, unless a bubble is up.
    void ShowSpecialTalk(int n);
    // Opens the bubble with the text: flat at first, full height after 0.15 s, closing from 2 s,
    // hidden at 3 s.
    void ShowTalk(const std::string& text);
    // Closes the bubble to height 0 in 0.15 s.
    void Hide();
    // Hides the bubble and clears m_isShow.
    void Hide2();

    // One chatter tick of deltaTime seconds (run by Update while the stage window is visible): when
    // the countdown runs out and no bubble is up, a new countdown of 20-59 s and, during a fight, a
    // random line of the character talk table.
    void TickChatter(float deltaTime);

    // Builds the bubble (hidden) under the interface root and fills Main::m_CharTalkWindow.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  protected:
    void Update() override;

  private:
    void ShowRandomChatter();
    // Bumped by every ShowTalk so the timers of an older bubble do nothing.
    int m_TalkSerial = 0;
};
