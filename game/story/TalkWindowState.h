#pragma once
// The state of the speech a dialogue is showing: who speaks, on which side, what is said, and the
// commands read since the previous speech.
#include <string>

class TalkWindowState {
  public:
    static constexpr const char* kDefaultPassAction = "mouseclick";

    int m_CharIndex = 0;  // talk table row of the speaker; -1 = no portrait
    int m_CharSide = 1;   // 1 right, 0 left
    int m_CharState = 0;
    std::string m_CharName;
    std::string m_Speech;
    std::string m_LoadFileName;  // pending "loadanifile" resource path
    std::string m_SetAniName;    // pending "setaniname" (accepted, no effect)
    std::string m_CurTalkPassActionString = kDefaultPassAction;
    int m_CurTalkPassActionRequireCnt = 1;
    int m_BgIndex = 0;

    // Back to speaker 0, side 1, state 0, background 0, empty name, speech and pending commands, and
    // the default pass action.
    void Reset();
};
