/*
 * Shows the passive that was just gained, with the pet itself when it was summoned for the first
 * time. OpenWindow fills the parts, shows the panel and then schedules the glow and chime as a
 * delayed call. The id in m_GlowCall and the flag m_isVisible link that call to the current
 * showing, so a quick close or reopening doesn't set off a stale glow.
 */
#include "game/growth/PetPassiveFirstShowWindow.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PassiveSlot.h"
#include "game/tables/PetTable.h"
#include "game/ui/PanelShowManager_Scale.h"

void PetPassiveFirstShowWindow::OpenWindow(bool _isFirstSummon, PetTable* _pPET, int _PassiveIndex) {
    if (m_isVisible || !_pPET) return;
    // The glow may still be on from the previous showing; it has to stay dark until the delayed
    // call.
    GrowthParts::Hide(m_SummonEffect);
    if (m_PetObj) m_PetObj->setActive(_isFirstSummon);
    if (_isFirstSummon) {
        const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
        if (m_ElementSprite)
            m_ElementSprite->setSpriteName(CommonFuctions::GetElementSpriteFileName(_pPET->m_iElementType));
        if (m_NameLabel) m_NameLabel->setText(CommonFuctions::FormatText("{0}", _pPET->m_Name[language]));
        if (m_GradeSprite) {
            const int grade = _pPET->m_iGrade;
            m_GradeSprite->setSpriteName(CommonFuctions::GetGradeSpriteFileName(grade));
            const float height = m_GradeSprite->size().y;
            // Width follows the star count at the sprite's present height: four stars at height 26
            // give 26 * (104 + 4) / 30 = 93.6. A grade below 1 is measured as one star.
            m_GradeSprite->setSize(
                {height * (26.f * static_cast<float>(std::max(grade, 1)) + 4.f) / 30.f, height});
        }
        if (m_ModelRoot) {
            // Removes the model of the pet shown earlier, otherwise the two would stand in the
            // same place. The sort order is updated after the new model exists, as it has to cover
            // its parts.
            m_ModelRoot->destroyChildren();
            engine::Model::instantiate(*m_ModelRoot, _pPET->m_ModelingFileName);
            if (m_CharSortOrderController) m_CharSortOrderController->UpdateSortOrder();
        }
    }
    // Row number 0 with the pet's rank: the row always shows unlocked.
    if (m_PassiveSlot) m_PassiveSlot->SetData(_PassiveIndex, std::max(int{_pPET->m_CurRank}, 1), 0);
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
    engine::TweenManager& tweens = engine::Engine::current().tweens();
    // Drops a call left from an earlier showing. Opened at 0 s, closed and reopened at 0.4 s, the
    // old call would light the glow at 0.5 s, only 0.1 s into the new showing.
    if (m_GlowCall) tweens.cancel(m_GlowCall);
    m_GlowCall = tweens
                     .delayedCall(
                         kGlowDelay,
                         [this] {
                             // The call has run, so its id is cleared and the next OpenWindow has
                             // nothing to cancel.
                             m_GlowCall = 0;
                             // CloseWindow doesn't cancel the call, so a window closed within the
                             // half second has to be caught here, or the chime would sound over a
                             // hidden pop-up.
                             if (!m_isVisible) return;
                             GrowthParts::Restart(m_SummonEffect);
                             if (Main::m_SFXManager) Main::m_SFXManager->PlaySound("SFX_PickItem_02");
                         },
                         &gameObject())
                     .id();
}

void PetPassiveFirstShowWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}
