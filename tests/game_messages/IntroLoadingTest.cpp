/*
 * Drives the intro and loading windows directly and reads back page, visibility, opacity and the
 * saved file. Frames run only when a test calls step or runFor, so a fade can be checked at chosen
 * moments. Intro progress passes through the local file IntroShow: the last click writes it, and
 * LoadIntroShowStateFile reads it to decide whether OpenFirst opens the window.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "MessagesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "game/core/IntroWindow.h"
#include "game/core/LoadingWindow.h"

namespace {

class IntroTest : public MessagesTest {
  protected:
    IntroTest() : intro(*IntroWindow::Build(uiRoot).getComponent<IntroWindow>()) {}
    // Scans all pages and returns the index of the active one, -1 when none is active and -2 as
    // soon as a second turns up, so one comparison with a page number also proves the others are
    // hidden.
    int activePage() const {
        int found = -1;
        for (size_t i = 0; i < intro.m_Intros.size(); ++i)
            if (intro.m_Intros[i]->activeSelf()) {
                if (found != -1) return -2;  // more than one page
                found = static_cast<int>(i);
            }
        return found;
    }
    std::string fileText(const std::string& name) const {
        std::ifstream in(localFile(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeLocal(const std::string& name, const std::string& text) const {
        // The temporary stream dies at the end of the statement, which flushes and closes the file
        // before the window reads it.
        std::ofstream(localFile(name), std::ios::binary) << text;
    }

    IntroWindow& intro;
};

TEST_F(IntroTest, PagesAdvanceOneAtATimeAndTheLastClickSavesAndCloses) {
    intro.OpenWindow();
    ASSERT_EQ(intro.m_Intros.size(), 5u);
    EXPECT_TRUE(intro.m_isVisible);
    EXPECT_TRUE(intro.m_MainPanel->activeSelf());
    EXPECT_EQ(intro.m_CurShowIndex, 0);
    EXPECT_EQ(activePage(), 0);
    for (int page = 1; page <= 4; ++page) {
        intro.ClickBtn();
        EXPECT_EQ(activePage(), page);
    }
    // Pages are 0 to 4, so four clicks only reach the last page; the file may appear no earlier
    // than the fifth click.
    EXPECT_FALSE(std::filesystem::exists(localFile("IntroShow")));
    intro.ClickBtn();
    EXPECT_FALSE(intro.m_isVisible);
    EXPECT_FALSE(intro.m_MainPanel->activeSelf());
    EXPECT_EQ(fileText("IntroShow"), "1\n");
    EXPECT_FALSE(intro.OpenFirst()) << "completed in this run";
}

TEST_F(IntroTest, ReopeningStartsAgainAtTheFirstPage) {
    intro.OpenWindow();
    intro.ClickBtn();
    intro.ClickBtn();
    intro.CloseWindow();
    intro.OpenWindow();
    EXPECT_EQ(activePage(), 0);
}

TEST_F(IntroTest, TheShowStateFileDecidesWhetherTheIntroOpensFirst) {
    struct Case {
        const char* name;
        bool writeFile;
        const char* text;
        bool showed;
    };
    // Only the first line counts: "\n1\n" means not shown although a 1 follows, and the carriage
    // return in "1\r\n" must not spoil the match.
    const Case cases[] = {
        {"no file", false, "", false},
        {"empty file", true, "", false},
        {"empty first line", true, "\n1\n", false},
        {"completed", true, "1\n", true},
        {"completed, Windows line end", true, "1\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(localFile("IntroShow"));
        if (c.writeFile) writeLocal("IntroShow", c.text);
        intro.m_isIntroShowed = false;
        // The cases share one window. "empty first line" leaves it open, so without this close
        // "completed" would still find it visible.
        intro.CloseWindow();
        intro.LoadIntroShowStateFile();
        EXPECT_EQ(intro.m_isIntroShowed, c.showed);
        EXPECT_EQ(intro.OpenFirst(), !c.showed);
        EXPECT_EQ(intro.m_isVisible, !c.showed);
    }
}

TEST_F(IntroTest, ATapAnywhereTurnsThePage) {
    intro.OpenWindow();
    step();
    tap(*intro.m_MainPanel->find("Shade"));
    step();
    EXPECT_EQ(activePage(), 1);
}

class LoadingTest : public MessagesTest {
  protected:
    LoadingTest() : loading(*LoadingWindow::Build(uiRoot).getComponent<LoadingWindow>()) {}
    float panelAlpha() const { return loading.m_MainPanel->getComponent<engine::Panel>()->alpha(); }

    LoadingWindow& loading;
};

TEST_F(LoadingTest, OpeningShowsOnePictureAtFullOpacity) {
    for (int pick : {0, 1}) {
        SCOPED_TRACE(pick);
        // A fixed pick takes chance out of the test; the second round also proves that picture 0
        // is switched off again.
        loading.m_PickPicture = [pick] { return pick; };
        loading.OpenWindow();
        EXPECT_TRUE(loading.m_isVisible);
        EXPECT_TRUE(loading.m_MainPanel->activeSelf());
        EXPECT_FLOAT_EQ(panelAlpha(), 1);
        EXPECT_EQ(loading.m_LoadingImage[0]->activeSelf(), pick == 0);
        EXPECT_EQ(loading.m_LoadingImage[1]->activeSelf(), pick == 1);
    }
}

TEST_F(LoadingTest, TheRandomPickShowsBothPictures) {
    bool seen[2] = {false, false};
    // With an even pick, 64 openings would miss one of the pictures with a chance of only 2^-63.
    for (int i = 0; i < 64; ++i) {
        loading.OpenWindow();
        seen[loading.m_LoadingImage[1]->activeSelf() ? 1 : 0] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(LoadingTest, ClosingFadesOutOverHalfASecondThenDeactivates) {
    loading.OpenWindow();
    step();
    loading.CloseWindow();
    EXPECT_FALSE(loading.m_isVisible) << "not visible at once";
    runFor(0.25);
    // Half of the half-second fade leaves about 0.5. One frame of 1/30 s changes the alpha by
    // about 0.067, so the tolerance of 0.08 allows for one frame of offset.
    EXPECT_NEAR(panelAlpha(), 0.5f, 0.08f);
    EXPECT_TRUE(loading.m_MainPanel->activeSelf());
    // This brings the fade to 0.45 s, just before its end; the next run reaches 0.55 s, just past
    // it.
    runFor(0.2);
    EXPECT_TRUE(loading.m_MainPanel->activeSelf());
    runFor(0.1);
    EXPECT_FALSE(loading.m_MainPanel->activeSelf());
    EXPECT_NEAR(panelAlpha(), 0, 1e-4);
    loading.CloseWindow();  // closing a closed window does nothing
    EXPECT_FALSE(loading.m_MainPanel->activeSelf());
}

TEST_F(LoadingTest, ReopeningDuringTheFadeKeepsTheScreenUp) {
    loading.OpenWindow();
    step();
    loading.CloseWindow();
    runFor(0.3);
    loading.OpenWindow();
    // The fade began 0.3 s ago, so a whole second goes well beyond its end: a fade left running
    // would have deactivated the panel by now.
    runFor(1);
    EXPECT_TRUE(loading.m_isVisible);
    EXPECT_TRUE(loading.m_MainPanel->activeSelf());
    EXPECT_FLOAT_EQ(panelAlpha(), 1);
}

}  // namespace
