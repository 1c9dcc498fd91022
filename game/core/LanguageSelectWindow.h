#pragma once
// The language choice: six toggles, one per language index, each naming its language in that
// language. Choosing one stores the index in the profile, gives the interface root the font face of
// the language (so CJK glyphs take their regional forms) and re-texts, at once, every numbered label
// under m_UIRoot (inactive ones too) whose widget id is above 19999.
#include <array>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class LanguageSelectWindow : public RegisteredComponent {
  public:
    static constexpr int kLanguageCount = 6;
    static constexpr int kFirstNumberedLabelId = 20000;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    engine::GameObject* m_UIRoot = nullptr;
    std::array<engine::GameObject*, kLanguageCount> m_Btns{};
    engine::Label* m_TitleLabel = nullptr;  // the window's heading (optional)
    engine::Label* m_CloseLabel = nullptr;  // the close button's caption (optional)

    // Shows the panel and switches on the toggle of the current language.
    void OpenWindow();
    void CloseWindow();
    void Click0() { SelectLanguage(0); }
    void Click1() { SelectLanguage(1); }
    void Click2() { SelectLanguage(2); }
    void Click3() { SelectLanguage(3); }
    void Click4() { SelectLanguage(4); }
    void Click5() { SelectLanguage(5); }
    // Sets every label under m_UIRoot whose widget id is above 19999 to its numbered text (before the
    // numbered texts are loaded, the fixed labels of the first screens to their in-code captions).
    void ChangeLabelText();
    // Gives m_UIRoot the font face of the profile's current language (the login reply calls it once
    // the stored language is known).
    void ApplyCurrentFace();

    // Builds the window (hidden) under the interface root and fills Main::m_LanguageSelectWindow.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  private:
    void SelectLanguage(int index);
    void ApplyFace(int index);
    void RefreshOwnCaptions();
};
