/*
 * Opens the dialogue found on a given root with sample lines and taps it forward a set number of
 * times; without a TalkWindowManager there it does nothing.
 */
#include "game/story/TalkWindowPreview.h"

#include "engine/core/GameObject.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"

void TalkWindowPreview::Show(engine::GameObject& windowRoot, int speechSteps) {
    auto* window = windowRoot.getComponent<TalkWindowManager>();
    if (!window) return;
    std::vector<std::string> lines = {"bg=1", "charindex=0", "speech=Rowan, wake up!", "charindex=5",
                                      "speech=I'm up, I'm up."};
    // The built-in lines stay unless the tables, stage row 0 and a non-empty talk list all exist.
    if (Main::m_GameTableManager)
        if (const StageTable* stage = Main::m_GameTableManager->Find_SST_Table(0))
            if (!stage->Talk[static_cast<size_t>(ErrorList::CurrentLanguageIndex())].empty())
                lines = stage->Talk[static_cast<size_t>(ErrorList::CurrentLanguageIndex())];
    window->OpenWindow(lines, 1);
    // Stops early once a tap has closed the dialogue.
    for (int i = 0; i < speechSteps && window->m_isVisible; ++i) window->ClickBtn();
}
