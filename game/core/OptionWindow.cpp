/*
 * Keeps the music and effect switches as two numbers in m_OptionState and carries out the taps of
 * the options screen. LoadOptionStateFile fills the array, OpenWindow copies it to the switches,
 * and a tap goes the other way: the switch flips, its handler reads it back into the array and
 * SaveOptionState writes the file. Fullscreen bypasses that array, because the engine's screen
 * holds it and Update copies it to the switch. The sound manager asks for the states through a
 * function that the constructor installs. Other windows are reached through Main's slots and
 * skipped when a slot is null.
 */
#include "game/core/OptionWindow.h"

#include <charconv>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/FileIO.h"
#include "game/core/IntroWindow.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/SFXManager.h"
#include "game/core/WindowParts.h"
#include "game/economy/AdCooldown.h"
#include "game/economy/JewelWindow.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/FriendCodeWindow.h"
#include "game/lobby/SendMessageWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager.h"
#include "game/ui/SwitchOnOff.h"

namespace {

constexpr int kItemPetCard = 0;
constexpr int kItemWeaponCard = 7;
constexpr int kTextLevelRewardTaken = 156;
constexpr int kTextNeedLevel = 101;
// Six languages in the order Korean, English, Japanese, Simplified Chinese, Traditional Chinese,
// Spanish; {0} takes the level.
constexpr Caption kNeedLevelFallback = {"레벨 {0} 달성 보상", "Level {0} reward", "レベル{0}達成報酬",
                                        "等级{0}达成奖励",    "等級{0}達成獎勵",  "Premio de nivel {0}"};

// A whole decimal number filling the text exactly.
bool parseWholeNumber(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and accepts no plus sign, and the end check rejects trailing
    // characters: "12" passes, while " 1", "1x" and a number too large for int fail.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::string numberedText(int number) {
    return ErrorList::GetErrorText(number);
}

void queueNormalMessage(std::string text) {
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, std::move(text));
}

void openLanguageWindow() {
    if (Main::m_LanguageSelectWindow) Main::m_LanguageSelectWindow->OpenWindow();
}

bool fullscreenWanted() {
    return engine::Engine::current().screen().fullscreenWanted();
}

void openIntroWindow() {
    if (Main::m_IntroWindow) Main::m_IntroWindow->OpenWindow();
}

// Goes through the registry at each call instead of holding a window pointer. With no window
// registered, both options count as on.
bool RegisteredOptionSwitch(OptionTypeIndex option) {
    return !Main::m_OptionWindow || Main::m_OptionWindow->GetOptionOnOffState(static_cast<int>(option));
}

}  // namespace

OptionWindow::OptionWindow() {
    SFXManager::InstallOptionSwitch(&RegisteredOptionSwitch);
}

void OptionWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::OptionWindow);
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    // setSwitch calls ButtonClick directly, which does not run the click handler added in
    // switchRow, so syncing here neither saves the file nor calls ActiveBGM.
    setSwitch(m_BGMToggle, GetOptionOnOffState(static_cast<int>(OptionTypeIndex::BGM)));
    setSwitch(m_SoundToggle, GetOptionOnOffState(static_cast<int>(OptionTypeIndex::SoundFx)));
    setSwitch(m_FullscreenToggle, fullscreenWanted());
    RefreshCaptions();
    UpdateWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void OptionWindow::RefreshCaptions() {
    for (const NumberedLabel& entry : m_Captions) {
        std::string text = numberedText(entry.id);
        entry.label->setText(text.empty() ? WindowParts::Text(entry.caption) : text);
    }
}

void OptionWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
    m_isVisible = false;
}

void OptionWindow::UpdateWindow() {
    std::string count = CommonFuctions::FormatText("x{0}", std::to_string(kLevelRewardCards));
    if (m_LevelRewardPetCardCntLabel) m_LevelRewardPetCardCntLabel->setText(count);
    if (m_LevelRewardWeaponCardCntLabel) m_LevelRewardWeaponCardCntLabel->setText(count);
    if (m_NeedLevelLabel && Main::m_UserData) {
        std::string pattern = numberedText(kTextNeedLevel);
        // Before login the numbered texts are not loaded yet.
        if (pattern.empty()) pattern = WindowParts::Text(kNeedLevelFallback);
        m_NeedLevelLabel->setText(CommonFuctions::FormatText(
            pattern, std::to_string(Main::m_UserData->m_NextGetLevelReward.get())));
    }
}

void OptionWindow::LoadOptionStateFile() {
    std::string line = FileIO::readStringFromFile(kOptionFileName);
    if (line.empty()) return;
    // Parsed into a local array, so a bad second part cannot leave the first already changed.
    // "1,0" gives {1, 0}; in "1,0,7" the third part is ignored; "1" fails for lack of a comma and
    // "1," for its empty second part.
    std::array<int, 2> parsed{};
    std::string_view rest = line;
    for (size_t i = 0; i < parsed.size(); ++i) {
        size_t comma = rest.find(',');
        std::string_view part = rest.substr(0, comma);
        if (!parseWholeNumber(part, parsed[i]) || (i == 0 && comma == std::string_view::npos)) {
            engine::Log::warning("option file \"" + line + "\" is not two numbers; options stay as they are");
            return;
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    m_OptionState = parsed;
}

void OptionWindow::SaveOptionState() {
    FileIO::writeStringToFile(GetOptionStateString(), kOptionFileName);
}

std::string OptionWindow::GetOptionStateString() const {
    std::string text;
    for (size_t i = 0; i < m_OptionState.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(m_OptionState[i]);
    }
    return text;
}

bool OptionWindow::GetOptionOnOffState(int index) const {
    if (index < 0 || index >= static_cast<int>(m_OptionState.size())) return false;
    return m_OptionState[static_cast<size_t>(index)] == 1;
}

void OptionWindow::ClickBgm() {
    bool on = switchOn(m_BGMToggle);
    // Stored before ActiveBGM, so anything that asks for the option during that call already gets
    // the new value.
    m_OptionState[static_cast<size_t>(OptionTypeIndex::BGM)] = on ? 1 : 0;
    if (Main::m_SFXManager) Main::m_SFXManager->ActiveBGM(on);
    SaveOptionState();
}

void OptionWindow::ClickSound() {
    // No call to the sound manager here: the installed function reads this state whenever it is
    // asked.
    m_OptionState[static_cast<size_t>(OptionTypeIndex::SoundFx)] = switchOn(m_SoundToggle) ? 1 : 0;
    SaveOptionState();
}

void OptionWindow::ClickFullscreen() {
    engine::Engine::current().screen().requestFullscreen(switchOn(m_FullscreenToggle));
}

void OptionWindow::Update() {
    // Setting the switch this way sends no fullscreen request back, so the window and the switch
    // cannot chase each other.
    if (m_isVisible) setSwitch(m_FullscreenToggle, fullscreenWanted());
}

void OptionWindow::ClickSelectLanguageBtn() {
    openLanguageWindow();
}

void OptionWindow::ClickShowIntro() {
    openIntroWindow();
}

// The nickname, friend-code and message windows open over the options.
void OptionWindow::ClickChangeNickNameBtn() {
    if (Main::m_CreateNickNameWindow) Main::m_CreateNickNameWindow->OpenWindow();
}

void OptionWindow::ClickRecom() {
    if (Main::m_FriendCodeWindow) Main::m_FriendCodeWindow->OpenWindow();
}

void OptionWindow::ClickEmailBtn() {
    if (Main::m_SendMessageWindow) Main::m_SendMessageWindow->OpenWindow();
}

void OptionWindow::ClickAdsBtn() {
    AdCooldown::Request();
}

void OptionWindow::ClickLevelRewardBtn() {
    UserData* user = Main::m_UserData;
    if (!user || !Main::m_GameTableManager) return;
    int level = Main::m_GameTableManager->LevelForExp(user->m_CurExp.get());
    // Pays one step per tap. At level 12 with the next reward at 5, the first tap pays and moves
    // the mark to 10, the second moves it to 15, and the third returns here because 12 is below
    // 15.
    if (level < user->m_NextGetLevelReward.get()) return;
    user->AddJewel(kLevelRewardJewels);
    user->AddItem(kItemPetCard, kLevelRewardCards);
    user->AddItem(kItemWeaponCard, kLevelRewardCards);
    user->m_NextGetLevelReward += kLevelRewardStep;
    queueNormalMessage(numberedText(kTextLevelRewardTaken));
    // The mark has moved, so the level in the label must be rewritten.
    UpdateWindow();
}

void OptionWindow::setSwitch(SwitchOnOff* toggle, bool on) {
    // ButtonClick can only flip, so it is called just when the switch differs; an unconditional
    // call would invert a correct switch.
    if (toggle && toggle->_isOn != on) toggle->ButtonClick();
}

bool OptionWindow::switchOn(const SwitchOnOff* toggle) {
    return toggle && toggle->_isOn;
}
