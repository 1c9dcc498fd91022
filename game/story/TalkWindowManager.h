#pragma once
// Plays a scripted dialogue: a list of key=value command lines from a table cell, one speech per tap,
// with the speaker's name and portrait on the left or right panel over the background "bg{N}".
// While a dialogue is open StageManager::m_isTalking is set; the step after the last speech closes
// the dialogue and clears it.
#include <array>
#include <string>
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/story/TalkWindowState.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class TalkWindowRightFace;

class TalkWindowManager : public RegisteredComponent {
  public:
    static constexpr const char* kNextSound = "talknext_touch";

    std::vector<std::string> m_CurTalkList;
    int m_CurCTT_SubIndex = 0;  // next line to read
    int m_BgIndex = 1;          // background number given by the caller
    int m_OldCharIndex = 0;
    bool m_FirstOldCharIndexisSame = true;  // true until the first step has remembered its speaker
    std::array<TalkWindowRightFace*, 2> m_TalkWindowRightFace{};
    TalkWindowRightFace* m_pCurTalkWindowRightFace = nullptr;
    engine::GameObject* m_pCurAnimatorObj = nullptr;  // the object loaded by "loadanifile"
    bool m_isVisible = false;
    TalkWindowState m_TalkWindowState;

    engine::GameObject* m_MainPanel = nullptr;    // the dialogue panel
    engine::GameObject* m_SpeechFrame = nullptr;  // the frame behind the speech text
    engine::Sprite* m_BgSprite = nullptr;         // shows "bg{m_BgIndex}"

    // Starts a dialogue with the lines of a talk list; an empty list does nothing.
    void OpenWindow(const std::vector<std::string>& _CurTalkList, int _BgIndex = 1);
    // A tap on the dialogue: the next speech.
    void ClickBtn();
    // One step: reads lines up to the next speech and shows it, or closes after the last one.
    void ShowNextSpeech();
    // Hides the dialogue, destroys the loaded object and empties both portrait containers.
    void CloseWindow();
    // Places the portrait of talk table row _iNPCIndex under _pParent (nothing when the row or its
    // path is missing).
    void AttachFaceObj(int _iNPCIndex, engine::GameObject* _pParent);

    // Applies every keyword found in one line to the speech state; returns true when the line holds
    // a speech.
    bool ApplyLine(const std::string& line);

    // Builds the dialogue (hidden) under the interface root and fills Main::m_TalkWindowManager.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  private:
    void SetTalking(bool talking);
    void UpdateSpeaker();
    void LoadPendingObject();
    void ShowPanels();
};
