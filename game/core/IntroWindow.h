#pragma once
// The five intro pages telling the game's premise. OpenWindow starts at page 0; each ClickBtn shows the
// next page, and the click after the last page records in the local file "IntroShow" that the intro
// was completed on this device and closes the window. OpenFirst shows the intro only when it was
// never completed before.
#include <array>
#include <cstdint>
#include <vector>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class IntroWindow : public RegisteredComponent {
  public:
    static constexpr int kLastPage = 4;
    // Text numbers of the fixed labels: page i shows kFirstPageText + i.
    static constexpr int kNextText = 20120;
    static constexpr int kBeginText = 20121;
    static constexpr int kFirstPageText = 20122;
    static constexpr const char* kShowStateFile = "IntroShow";

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    std::vector<engine::GameObject*> m_Intros;
    int32_t m_CurShowIndex = -1;
    bool m_isIntroShowed = false;
    // Scene-built decoration: one text label per page, the page dots and the next button's two captions
    // ("Next" on the first pages, "Begin" on the last; only one is active).
    std::vector<engine::Label*> m_PageTexts;
    std::vector<engine::GameObject*> m_PageDots;
    engine::Label* m_NextLabel = nullptr;
    engine::Label* m_BeginLabel = nullptr;

    void OpenWindow();
    // Next page; after the last page saves the show state and closes.
    void ClickBtn();
    void CloseWindow();
    // False when the intro was completed before; otherwise opens it and returns true.
    bool OpenFirst();
    // Sets m_isIntroShowed when the file exists and its first line is not empty.
    void LoadIntroShowStateFile();
    // Writes "1" to the file (and marks the intro as completed for this run too).
    void SaveIntroShowState();

    // Builds the intro (hidden) under the interface root and fills Main::m_IntroWindow.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  private:
    void ShowPage(int index);
    void ShowButtonCaption(bool lastPage);
    void RefreshTexts();
};
