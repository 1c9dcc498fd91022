/*
 * Switches one speaker panel on and off and fills its labels and portrait container; parts that
 * were not assigned are skipped.
 */
#include "game/story/TalkWindowRightFace.h"

#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"

void TalkWindowRightFace::ShowWindow(bool _Show) {
    if (m_isOpen == _Show) return;
    m_isOpen = _Show;
    gameObject().setActive(_Show);
}

void TalkWindowRightFace::ClearFace() {
    if (m_FaceRoot) m_FaceRoot->destroyChildren();
}

void TalkWindowRightFace::RefreshSortOrder() {
    if (!m_FaceRoot) return;
    // Looks at direct children only; a model nested deeper keeps its own order.
    for (const auto& child : m_FaceRoot->children())
        if (auto* model = child->getComponent<engine::Model>())
            model->setSortingOrder(m_CharSortOrderController);
}

void TalkWindowRightFace::SetTexts(const std::string& name, const std::string& speech) {
    if (m_NameLabel) m_NameLabel->setText(name);
    if (m_SpeechLabel) m_SpeechLabel->setText(speech);
}
