#pragma once
// One row of the mail box: the kind's icon and text, the send time, the reward amount and the claim
// button. Rows of a kind the game does not pay show the sender and the message instead, with a
// letter icon, no amount and no button.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class MailBoxData;

class MailBoxListSlot : public engine::Component {
  public:
    static constexpr float kHeight = 120;

    bool m_isUse = false;
    // The row's mail; it points into the mail box's list and is replaced at every fill.
    const MailBoxData* m_pMailBoxData = nullptr;

    engine::Sprite* m_IconSprite = nullptr;
    engine::Label* m_TextLabel = nullptr;
    engine::Label* m_TimeLabel = nullptr;
    engine::GameObject* m_RewardRoot = nullptr;
    engine::Label* m_ValueLabel = nullptr;
    engine::GameObject* m_GetBtnObj = nullptr;

    // Shows the mail; every part is set for every kind, so a reused row keeps nothing of the mail
    // it showed before.
    void SetData(const MailBoxData* mail);
    // Redraws the row's mail in the current language.
    void UpdateWindow();
    // Asks the mail box to claim this row's mail.
    void ClickGetRewardBtn();

    // Creates one row (hidden) under the list's grid.
    static MailBoxListSlot* Build(engine::GameObject& grid);
};
