#pragma once
// The options screen: the music and sound-effect switches (kept in the local file "OptionState"),
// the fullscreen switch (beside F11; the desktop window remembers it with its size and position),
// links to the language, intro, nickname, friend-code and message windows, the rewarded
// advertisement button and the level reward (100 jewels, 5 pet cards, 5 weapon cards every 5 levels).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/OptionTypeIndex.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PanelShowManager;
class SwitchOnOff;

class OptionWindow : public RegisteredComponent {
  public:
    static constexpr const char* kOptionFileName = "OptionState";
    static constexpr int kLevelRewardStep = 5;
    static constexpr int kLevelRewardJewels = 100;
    static constexpr int kLevelRewardCards = 5;

    // Indexed by OptionTypeIndex; 1 = on, anything else off.
    std::array<int, 2> m_OptionState{1, 1};
    bool m_isVisible = false;

    // Installs the switches of the option window in Main::m_OptionWindow as the ones the sound manager
    // plays by (SFXManager::InstallOptionSwitch).
    OptionWindow();

    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    SwitchOnOff* m_SoundToggle = nullptr;
    SwitchOnOff* m_BGMToggle = nullptr;
    SwitchOnOff* m_FullscreenToggle = nullptr;
    engine::Label* m_NeedLevelLabel = nullptr;
    engine::Label* m_LevelRewardPetCardCntLabel = nullptr;
    engine::Label* m_LevelRewardWeaponCardCntLabel = nullptr;
    engine::GameObject* m_AdsBtnObj = nullptr;
    // Fixed captions of the screen. Each label also carries the WidgetID of its numbered text; when the
    // window opens it shows that text in the current language, or its own caption before the numbered
    // texts are loaded.
    struct NumberedLabel {
        engine::Label* label;
        int id;
        std::array<std::string_view, 6> caption;
    };
    std::vector<NumberedLabel> m_Captions;

    // Builds the screen under the interface root (hidden), fills Main::m_OptionWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Does nothing when already visible: sets the switches from the states and the window's
    // fullscreen, refreshes the level reward and slides the window in.
    void OpenWindow();
    // Does nothing when hidden: slides the window out.
    void CloseWindow();
    // The level reward texts: "x5" on both card labels, numbered text 101 with the next reward level.
    void UpdateWindow();

    // Reads "OptionState". Only a line of at least two parts, each a whole decimal number, replaces the
    // states; anything else (no file, empty, one part, a part that is not a number) keeps them (both
    // on by default) and a malformed line is logged.
    void LoadOptionStateFile();
    // Replaces the file's content with GetOptionStateString().
    void SaveOptionState();
    // The states in index order, comma-separated ("1,0").
    std::string GetOptionStateString() const;
    // True when the state of that index is 1; false for an unknown index.
    bool GetOptionOnOffState(int index) const;

    // Button handlers. The switches have flipped themselves before ClickBgm and ClickSound run.
    void ClickBgm();
    void ClickSound();
    // Asks the window for fullscreen or windowed, as the switch now shows.
    void ClickFullscreen();
    void ClickSelectLanguageBtn();
    void ClickShowIntro();
    void ClickChangeNickNameBtn();
    void ClickRecom();
    void ClickEmailBtn();
    void ClickAdsBtn();
    void ClickLevelRewardBtn();

    // While shown, the fullscreen switch follows the window (F11 switches it too).
    void Update() override;

  private:
    void RefreshCaptions();
    static void setSwitch(SwitchOnOff* toggle, bool on);
    static bool switchOn(const SwitchOnOff* toggle);
};
