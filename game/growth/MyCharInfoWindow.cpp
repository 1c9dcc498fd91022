/*
 * Runs the character screen and its hold-to-buy loop. A press only raises a flag; Update then
 * calls BuyExperience once per frame of game time, which buys a step through CharExpPurchase and
 * calls UpdateExp. UpdateExp derives the level from the total experience, compares it with the
 * remembered one to decide whether to announce a gain, and rewrites the labels and gauge. The
 * remembered level, HP and attack are the shared state that keeps a gain from being announced
 * twice.
 */
#include "game/growth/MyCharInfoWindow.h"

#include <string>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/MyStat.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/growth/CharExpPurchase.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/ui/PanelShowManager.h"

namespace {

// Without a profile the experience counts as 0, so the screen can still be filled.
int64_t PlayerExp() {
    return Main::m_UserData ? int64_t{Main::m_UserData->m_CurExp} : 0;
}

// Cuts the fraction off instead of rounding: 1234.9 is shown as "1234".
std::string Whole(float value) {
    return std::to_string(static_cast<int64_t>(value));
}

}  // namespace

void MyCharInfoWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::MyCharInfoWindow);
    GrowthParts::Hide(m_LevelChangeEffect);
    if (m_ModelRoot) m_ModelRoot->setActive(true);
    PlayModel("idle");
    OnReleaseEnchant();
    // The character now is the baseline: a level gained elsewhere (in a fight) is not announced here.
    if (Main::m_MyStat) m_iCurLevel = Main::m_MyStat->GetLevel(PlayerExp());
    // Copies m_iCurLevel, so it has to follow the level lookup above and precede UpdateExp, which
    // then finds equal levels and announces nothing.
    TakeBaseline();
    UpdateExp();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void MyCharInfoWindow::CloseWindow() {
    // Stands before the visibility check, so the skill window closes even when this screen is
    // already hidden.
    if (Main::m_SkillInfoWindow) Main::m_SkillInfoWindow->CloseWindow();
    if (!m_isVisible) return;
    // Ends a hold still in progress; otherwise the flag would stay raised while the screen is
    // hidden.
    OnReleaseEnchant();
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void MyCharInfoWindow::TakeBaseline() {
    m_iLastLevel = int{m_iCurLevel};
    if (const MyStat* stat = Main::m_MyStat) {
        // HP and attack are cut to whole numbers here and in UpdateExp alike, so the announced
        // gain is a difference of whole numbers like those on the labels.
        m_iLastHP = static_cast<int>(float{stat->m_MaxHP});
        m_iLastATK = static_cast<int>(float{stat->m_CurAttackStr});
    }
}

void MyCharInfoWindow::OnPressEnchant() {
    m_EnchantOn = true;
    if (m_EnchantEffect) m_EnchantEffect->setActive(true);
}

void MyCharInfoWindow::OnReleaseEnchant() {
    m_EnchantOn = false;
    GrowthParts::Hide(m_EnchantEffect);
}

void MyCharInfoWindow::UpdateWindow() {
    UpdateExp();
}

void MyCharInfoWindow::UpdateExp() {
    MyStat* stat = Main::m_MyStat;
    if (!stat) return;
    const int64_t exp = PlayerExp();
    m_iCurLevel = stat->GetLevel(exp);
    // Covers a refresh that comes before the first OpenWindow: the remembered values are still
    // level 1 with 0 HP and 0 attack, and comparing against them would announce a false gain.
    if (m_FirstOpen) {
        m_FirstOpen = false;
        TakeBaseline();
    }
    // Several levels crossed in one step make a single announcement: going from 4 to 6 shows one
    // text with the whole gain.
    if (int{m_iCurLevel} != int{m_iLastLevel}) {
        m_iLastLevel = int{m_iCurLevel};
        GrowthParts::Restart(m_LevelChangeEffect);
        // The stats must be recomputed before they are read below. If attack goes from 120 to 135
        // and HP from 900 to 960, the text gets 15 for {0} and 60 for {1}; read too early, both
        // would be 0.
        stat->ResetStat();
        const int hp = static_cast<int>(float{stat->m_MaxHP});
        const int attack = static_cast<int>(float{stat->m_CurAttackStr});
        const std::string text = CommonFuctions::FormatText(
            ErrorList::GetErrorText(kTextLevelUp),
            {std::to_string(attack - int{m_iLastATK}), std::to_string(hp - int{m_iLastHP})});
        if (EnchantUpValueTextManager* texts = Main::m_EnchantUpValueTextManager) {
            texts->SetShowRootPosition(kFloatingTextAt);
            texts->AddText(text);
        }
        // The new values become the baseline, so the next level counts only its own gain.
        m_iLastHP = hp;
        m_iLastATK = attack;
        if (Main::m_MyStageSkillManager) Main::m_MyStageSkillManager->UpdateWindow();
    }
    // The labels follow the recomputed stats, so a step that crosses a level shows the new numbers.
    if (m_NameLabel)
        m_NameLabel->setText(CommonFuctions::FormatText(
            "{0} Lv.{1}", {ErrorList::GetErrorText(kTextName), std::to_string(int{m_iCurLevel})}));
    if (m_HPLabel) m_HPLabel->setText(Whole(stat->m_MaxHP));
    if (m_ATKLabel) m_ATKLabel->setText(Whole(stat->m_CurAttackStr));
    // Both figures are relative to the current level, unlike exp, which is the total.
    m_iCurExp = stat->GetCurLevelExpValue(exp);
    m_iMaxExp = stat->GetCurLevelMaxExpValue(exp);
    if (m_ExpGauge)
        m_ExpGauge->setValue(GrowthParts::Fraction(double(int64_t{m_iCurExp}), double(int64_t{m_iMaxExp})));
    if (m_ExpLabel)
        m_ExpLabel->setText(CommonFuctions::FormatText(
            "{0}/{1}", {std::to_string(int64_t{m_iCurExp}), std::to_string(int64_t{m_iMaxExp})}));
}

void MyCharInfoWindow::BuyExperience() {
    UserData* user = Main::m_UserData;
    MyStat* stat = Main::m_MyStat;
    if (!user || !stat) return;
    if (CharExpPurchase::BuyStep(*user, *stat) <= 0) {
        PlayModel("fail");
        // Drops the hold after a step that bought nothing, so "fail" plays once and not on every
        // frame; buying again takes a new press.
        OnReleaseEnchant();
        return;
    }
    PlayModel("levelup");
    UpdateExp();
}

void MyCharInfoWindow::ClickSkillBtn() {
    if (Main::m_SkillInfoWindow) Main::m_SkillInfoWindow->OpenWindow();
}

// A held button buys every frame: "levelup" plays on instead of restarting each frame.
void MyCharInfoWindow::PlayModel(const char* state) {
    if (!m_CharModel) return;
    // The string_view makes this a comparison of text; two plain char pointers would compare
    // addresses. Other states start over on each call.
    if (std::string_view(state) == "levelup" && m_CharModel->currentState() == state) return;
    m_CharModel->play(state);
}

// One step per frame of game time: a frame in which no time passes (the headless runs hold game time
// while a server exchange is in flight) buys nothing, so a hold buys the same for the same game time.
void MyCharInfoWindow::Update() {
    if (m_isVisible && m_EnchantOn && engine::Engine::current().time().deltaTime > 0) BuyExperience();
}
