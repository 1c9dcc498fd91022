#include "game/core/IntroWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/FileIO.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"

namespace {

constexpr int kPageCount = IntroWindow::kLastPage + 1;

constexpr std::array<Caption, kPageCount> kPageTexts = {{
    {"어느 날, 어둠의 숲에서 몬스터들이\n쏟아져 나와 평화롭던 마을을 덮쳤습니다.",
     "One day, monsters poured out of the dark forest and fell upon a peaceful village.",
     "ある日、闇の森からモンスターがあふれ出し、平和な村を襲いました。",
     "某一天，怪物从黑暗森林中涌出，袭击了宁静的村庄。", "某一天，怪物從黑暗森林中湧出，襲擊了寧靜的村莊。",
     "Un día, los monstruos salieron del bosque oscuro y asaltaron una aldea tranquila."},
    {"마을의 어린 검사가 아버지의 검을 들고\n홀로 일어섰습니다.",
     "A young swordsman of the village took up his father's blade and stood alone against them.",
     "村の若き剣士は、父の剣を手に一人立ち上がりました。", "村里的年轻剑士拿起父亲的剑，独自挺身而出。",
     "村裡的年輕劍士拿起父親的劍，獨自挺身而出。",
     "Un joven espadachín de la aldea tomó la espada de su padre y se alzó solo."},
    {"쓰러뜨린 몬스터의 카드를 모으면\n함께 싸우는 든든한 펫이 됩니다.",
     "Collect the cards of the monsters you defeat, and they become loyal pets that fight at your side.",
     "倒したモンスターのカードを集めれば、共に戦う頼もしいペットになります。",
     "收集被击败怪物的卡片，它们就会成为与你并肩作战的宠物。",
     "收集被擊敗怪物的卡片，牠們就會成為與你並肩作戰的寵物。",
     "Reúne las cartas de los monstruos que derrotes y serán mascotas que luchen a tu lado."},
    {"다섯 자루의 무기로 덱을 꾸리고,\n강화하고, 진화시켜 더 강해지세요.",
     "Build a deck of five weapons, then enchant and upgrade them to grow ever stronger.",
     "五本の武器でデッキを組み、強化と進化でさらに強くなりましょう。",
     "用五把武器组成卡组，强化并升级，让自己变得更强。", "用五把武器組成牌組，強化並升級，讓自己變得更強。",
     "Arma un mazo de cinco armas, encántalas y mejóralas para ser cada vez más fuerte."},
    {"이제 모험을 떠날 시간입니다.\n마을을 지켜 주세요!", "Now it is time to set out. Save the village!",
     "さあ、冒険に出発しよう。村を守ってください！", "现在，出发去冒险吧。守护村庄！",
     "現在，出發去冒險吧。守護村莊！", "Ha llegado la hora de partir. ¡Salva la aldea!"},
}};

constexpr Caption kNext = {"다음", "Next", "次へ", "下一页", "下一頁", "Siguiente"};
constexpr Caption kBegin = {"시작하기", "Begin", "はじめる", "开始", "開始", "Comenzar"};

}  // namespace

void IntroWindow::OpenWindow() {
    m_CurShowIndex = -1;
    ClickBtn();
    RefreshTexts();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void IntroWindow::ClickBtn() {
    ++m_CurShowIndex;
    if (m_CurShowIndex > kLastPage) {
        SaveIntroShowState();
        CloseWindow();
        return;
    }
    ShowPage(m_CurShowIndex);
}

void IntroWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

bool IntroWindow::OpenFirst() {
    if (m_isIntroShowed) return false;
    OpenWindow();
    return true;
}

void IntroWindow::LoadIntroShowStateFile() {
    if (!FileIO::readStringFromFile(kShowStateFile).empty()) m_isIntroShowed = true;
}

void IntroWindow::SaveIntroShowState() {
    FileIO::writeStringToFile("1", kShowStateFile);
    m_isIntroShowed = true;
}

void IntroWindow::ShowPage(int index) {
    for (size_t i = 0; i < m_Intros.size(); ++i)
        if (m_Intros[i]) m_Intros[i]->setActive(static_cast<int>(i) == index);
    for (size_t i = 0; i < m_PageDots.size(); ++i)
        if (auto* dot = m_PageDots[i]->getComponent<engine::Sprite>())
            dot->setSpriteName(static_cast<int>(i) == index ? "ui_check" : "ui_check_off");
    if (m_NextLabel) m_NextLabel->setText(WindowParts::Text(index == kLastPage ? kBegin : kNext));
}

void IntroWindow::RefreshTexts() {
    for (size_t i = 0; i < m_PageTexts.size() && i < kPageTexts.size(); ++i)
        if (m_PageTexts[i]) m_PageTexts[i]->setText(WindowParts::Text(kPageTexts[i]));
    if (m_NextLabel) m_NextLabel->setText(WindowParts::Text(m_CurShowIndex == kLastPage ? kBegin : kNext));
}

engine::GameObject& IntroWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("IntroWindow");
    auto& window = root.addComponent<IntroWindow>();
    Main::m_IntroWindow = &window;
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(700);
    window.m_MainPanel = &panel;
    engine::GameObject& tapArea = WindowParts::AddBlockingBackdrop(panel, 1, 699);
    tapArea.find("Shade")->getComponent<engine::Button>()->addOnClick([&window] { window.ClickBtn(); });
    WindowParts::AddSprite(panel, "Background", "intro_bg", {640, 1316}, {0, 0, 0}, 0);

    for (int i = 0; i < kPageCount; ++i) {
        engine::GameObject& page = panel.createChild("Intro" + std::to_string(i));
        WindowParts::AddSlicedSprite(page, "Frame", "ui_card", {580, 580}, {0, 190, 0}, 1);
        WindowParts::AddSprite(page, "Picture", "intro_" + std::to_string(i), {540, 540}, {0, 190, 0}, 2);
        WindowParts::AddSlicedSprite(page, "TextCard", "ui_card", {580, 250}, {0, -245, 0}, 1);
        engine::Label& text = WindowParts::AddLabel(page, "Text", "", 30, {0, -245, 0}, 3, {510, 210});
        text.setMultiLine(true);
        text.setColor(engine::Color::rgb255(250, 246, 255));
        window.m_Intros.push_back(&page);
        window.m_PageTexts.push_back(&text);
        page.setActive(false);
    }
    for (int i = 0; i < kPageCount; ++i) {
        const float x = (static_cast<float>(i) - 2) * 40;
        window.m_PageDots.push_back(&WindowParts::AddSprite(panel, "Dot" + std::to_string(i), "ui_check_off",
                                                            {24, 24}, {x, -405, 0}, 3)
                                         .gameObject());
    }
    engine::GameObject& next = WindowParts::AddButton(panel, "NextBtn", WindowParts::ButtonStyle::Primary,
                                                      {300, 96}, {0, -490, 0}, 4);
    next.getComponent<engine::Button>()->addOnClick([&window] { window.ClickBtn(); });
    window.m_NextLabel = WindowParts::CaptionOf(next);
    panel.setActive(false);
    return root;
}
