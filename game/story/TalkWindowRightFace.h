#pragma once
// One of the dialogue's two speaker panels (index 0 left, 1 right): the speaker's name, the speech
// and a container holding the speaker's portrait object.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class TalkWindowRightFace : public engine::Component {
  public:
    static constexpr int kPortraitSortOrder = 10;

    bool m_isOpen = false;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_SpeechLabel = nullptr;
    engine::GameObject* m_FaceRoot = nullptr;  // the portrait container
    // The draw order given to the portrait (its models' sorting order), refreshed after each attach.
    int m_CharSortOrderController = kPortraitSortOrder;

    // Shows or hides the panel; does nothing when it already is in that state.
    void ShowWindow(bool _Show);
    bool isShow() const { return m_isOpen; }

    // Destroys every object in the portrait container.
    void ClearFace();
    // Applies the draw order to every model in the portrait container.
    void RefreshSortOrder();
    // Sets the name and speech labels (either may be missing).
    void SetTexts(const std::string& name, const std::string& speech);
};
