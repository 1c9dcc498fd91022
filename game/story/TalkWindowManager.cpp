/*
 * Plays a scripted dialogue one tap at a time. OpenWindow stores the script lines and shows the
 * first speech; each ClickBtn then runs ShowNextSpeech, which applies lines to m_TalkWindowState
 * up to and including the next speech line. The state persists between steps, so a script only
 * names what changes. From it the speaker's side, name and face, the loaded model and the panels
 * are refreshed in that order. A tap after the last line closes the window and clears the stage's
 * talking flag.
 */
#include "game/story/TalkWindowManager.h"

#include <cctype>
#include <charconv>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/ui/Sprite.h"
#include "game/battle/StageManager.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/story/TalkWindowRightFace.h"
#include "game/tables/GameTableManager.h"

namespace {

// The text after the first "=" of a command line, without surrounding white space.
std::string ValueOf(const std::string& line) {
    // Only the first "=" separates, so "speech = a = b" yields "a = b". A line without one yields
    // an empty text.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return {};
    size_t begin = equals + 1;
    size_t end = line.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
    return line.substr(begin, end - begin);
}

// Reads a whole 32-bit integer; a bad value keeps the field and is logged.
void ReadInt(const std::string& line, const std::string& text, int& field) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The end check rejects partly numeric text: "12a" stops at the "a" and keeps the old value.
    // from_chars also refuses a leading plus sign.
    if (error != std::errc{} || end != last || text.empty()) {
        engine::Log::warning("TalkWindowManager: not a number in talk line \"" + line + "\"");
        return;
    }
    field = value;
}

bool Has(const std::string& line, const char* keyword) {
    return line.find(keyword) != std::string::npos;
}

}  // namespace

void TalkWindowManager::OpenWindow(const std::vector<std::string>& _CurTalkList, int _BgIndex) {
    // An empty list returns before anything changes, so a dialogue already open carries on.
    if (_CurTalkList.empty()) return;
    m_BgIndex = _BgIndex;
    SetTalking(true);
    m_CurTalkList = _CurTalkList;
    m_isVisible = true;
    m_CurCTT_SubIndex = 0;
    // Marks the coming speaker as the first one, so UpdateSpeaker keeps the side the script gives
    // instead of swapping it.
    m_FirstOldCharIndexisSame = true;
    m_TalkWindowState.Reset();
    ShowNextSpeech();
    // The first step may already have closed a list without speech lines.
    if (m_isVisible && m_MainPanel) m_MainPanel->setActive(true);
}

void TalkWindowManager::ClickBtn() {
    if (!m_isVisible) return;
    ShowNextSpeech();
}

// Returns true only for a speech line, which is the caller's signal to stop and wait for a tap.
// The checks are independent of one another, so one line can set several fields, all from the same
// value after its "=".
bool TalkWindowManager::ApplyLine(const std::string& line) {
    TalkWindowState& state = m_TalkWindowState;
    if (Has(line, "bg")) {
        if (m_BgSprite) {
            // The picture number is the one passed to OpenWindow; the line's own number only goes
            // into the state.
            m_BgSprite->setSpriteName("bg" + std::to_string(m_BgIndex));
            m_BgSprite->gameObject().setActive(true);
        }
        ReadInt(line, ValueOf(line), state.m_BgIndex);
    }
    if (Has(line, "charindex")) ReadInt(line, ValueOf(line), state.m_CharIndex);
    if (Has(line, "charstate")) ReadInt(line, ValueOf(line), state.m_CharState);
    if (Has(line, "charside")) ReadInt(line, ValueOf(line), state.m_CharSide);
    if (Has(line, "loadanifile")) state.m_LoadFileName = ValueOf(line);
    if (Has(line, "setaniname")) state.m_SetAniName = ValueOf(line);
    if (Has(line, "mustNeedAction")) {
        const std::string value = ValueOf(line);
        const size_t caret = value.find('^');
        // "jump^3" requires the action "jump" 3 times. Without a caret the whole value is the
        // action and the count is 1, which also remains when the number after the caret is
        // unreadable.
        state.m_CurTalkPassActionString = value.substr(0, caret);
        state.m_CurTalkPassActionRequireCnt = 1;
        if (caret != std::string::npos)
            ReadInt(line, value.substr(caret + 1), state.m_CurTalkPassActionRequireCnt);
    }
    // "SetMask" and "SetPieceType" are accepted and have no effect.
    if (!Has(line, "speech")) return false;
    state.m_Speech = ValueOf(line);
    return true;
}

void TalkWindowManager::ShowNextSpeech() {
    if (m_CurCTT_SubIndex >= static_cast<int>(m_CurTalkList.size())) {
        CloseWindow();
        // Cleared here because CloseWindow does not touch the flag.
        SetTalking(false);
        return;
    }
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kNextSound);
    // Reset before the lines are read, so a required action holds for one speech and must be
    // repeated in the script to apply again.
    m_TalkWindowState.m_CurTalkPassActionString = TalkWindowState::kDefaultPassAction;
    m_TalkWindowState.m_CurTalkPassActionRequireCnt = 1;

    // Trailing lines without a speech are applied once and the index moves past them, so the next tap
    // closes the dialogue instead of reading them again forever.
    int next = m_CurCTT_SubIndex;
    const int count = static_cast<int>(m_CurTalkList.size());
    // With the lines charindex, speech, charside, speech, the first step applies two lines and
    // leaves the index at 2, the second leaves it at 4, and the third tap closes the window.
    while (next < count)
        if (ApplyLine(m_CurTalkList[static_cast<size_t>(next++)])) break;
    m_CurCTT_SubIndex = next;

    // Must follow the lines and precede the face work, because it picks the side panel and the
    // name used below.
    UpdateSpeaker();
    LoadPendingObject();
    TalkWindowRightFace* face = m_pCurTalkWindowRightFace;
    if (face) {
        face->ClearFace();
        // An index of -1 means no speaker picture; the texts are still set.
        if (m_TalkWindowState.m_CharIndex != -1) {
            AttachFaceObj(m_TalkWindowState.m_CharIndex, face->m_FaceRoot);
            face->RefreshSortOrder();
        }
        face->SetTexts(m_TalkWindowState.m_CharName, m_TalkWindowState.m_Speech);
    }
    ShowPanels();
}

void TalkWindowManager::UpdateSpeaker() {
    TalkWindowState& state = m_TalkWindowState;
    if (m_FirstOldCharIndexisSame) {
        m_FirstOldCharIndexisSame = false;
        m_OldCharIndex = state.m_CharIndex;
    } else if (state.m_CharIndex != m_OldCharIndex) {
        m_OldCharIndex = state.m_CharIndex;
        // A change of speaker swaps sides, so two alternating characters face each other: speaker
        // 3 on side 0, then 5 on side 1, then 3 on side 0 again. Repeated speeches by one
        // character do not swap.
        state.m_CharSide = state.m_CharSide == 1 ? 0 : 1;
    }
    // Any other "charside" value is read as the left side.
    m_pCurTalkWindowRightFace = m_TalkWindowRightFace[state.m_CharSide == 1 ? 1 : 0];
    // Cleared first, so a speaker without a table row shows no name instead of the previous
    // speaker's.
    state.m_CharName.clear();
    if (!Main::m_GameTableManager) return;
    if (const TalkTable* row = Main::m_GameTableManager->Find_TKT_Table(state.m_CharIndex))
        state.m_CharName = row->CharName[static_cast<size_t>(ErrorList::CurrentLanguageIndex())];
}

void TalkWindowManager::LoadPendingObject() {
    TalkWindowState& state = m_TalkWindowState;
    if (!state.m_LoadFileName.empty() && m_MainPanel) {
        // Only one loaded model exists at a time; the old one goes before the new one is created
        // under the main panel.
        if (m_pCurAnimatorObj) m_pCurAnimatorObj->destroy();
        m_pCurAnimatorObj = &engine::Model::instantiate(*m_MainPanel, state.m_LoadFileName).gameObject();
    }
    // Emptied after use so the same model is not created again on the next tap. Without a main
    // panel the request is dropped, not postponed.
    state.m_LoadFileName.clear();
    state.m_SetAniName.clear();
}

void TalkWindowManager::AttachFaceObj(int _iNPCIndex, engine::GameObject* _pParent) {
    if (!_pParent || !Main::m_GameTableManager) return;
    const TalkTable* row = Main::m_GameTableManager->Find_TKT_Table(_iNPCIndex);
    // A speaker with no row or no image file simply gets no picture.
    if (!row || row->ImageFileName.empty()) return;
    engine::Model::instantiate(*_pParent, row->ImageFileName);
}

void TalkWindowManager::ShowPanels() {
    const bool hasSpeech = !m_TalkWindowState.m_Speech.empty();
    if (m_SpeechFrame) m_SpeechFrame->setActive(hasSpeech);
    const bool right = m_TalkWindowState.m_CharSide == 1;
    for (int side = 0; side < 2; ++side)
        if (TalkWindowRightFace* face = m_TalkWindowRightFace[static_cast<size_t>(side)])
            face->ShowWindow(hasSpeech && (side == 1) == right);
}

void TalkWindowManager::CloseWindow() {
    // Makes a repeated close harmless, as the clean-up runs once per opened dialogue.
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_MainPanel) m_MainPanel->setActive(false);
    if (m_pCurAnimatorObj) m_pCurAnimatorObj->destroy();
    // Must be nulled, or the next dialogue's LoadPendingObject would destroy the same object
    // again.
    m_pCurAnimatorObj = nullptr;
    for (TalkWindowRightFace* face : m_TalkWindowRightFace)
        if (face) face->ClearFace();
}

void TalkWindowManager::SetTalking(bool talking) {
    // Without a stage manager there is no flag to set, and the dialogue runs all the same.
    if (Main::m_StageManager) Main::m_StageManager->m_isTalking = talking;
}
