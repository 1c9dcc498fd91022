/*
 * Maps a mail's type to its reward and credits that reward to the profile, with one constant table
 * behind both the lookup and the payment.
 */
#include "game/lobby/MailReward.h"

#include <array>

#include "game/core/Main.h"
#include "game/profile/MailBoxData.h"
#include "game/profile/UserData.h"

namespace {

constexpr int kWeaponChangeCard = 7;
constexpr int kPetChangeCard = 0;

// The last value is the item credited; jewel kinds carry -1, which Credit never reads.
constexpr std::array<MailReward, 4> kKinds = {{
    {"TimeAttackReward", 138, "item_24", MailReward::Pays::ItemCount, kWeaponChangeCard},
    {"InfinityReward", 139, "item_23", MailReward::Pays::ItemCount, kPetChangeCard},
    {"RecomFriend", 147, "ui_ruby", MailReward::Pays::Jewels, -1},
    {"EventReward", 148, "ui_ruby", MailReward::Pays::Jewels, -1},
}};

}  // namespace

const MailReward* MailReward::Find(std::string_view mailType) {
    for (const MailReward& kind : kKinds)
        if (kind.m_MailType == mailType) return &kind;
    return nullptr;
}

bool MailReward::IsPaid(const MailBoxData& mail) {
    return Find(mail.m_MailType) != nullptr;
}

// A "TimeAttackReward" worth 3 adds 3 to item 7; a "RecomFriend" worth 50 adds 50 jewels.
void MailReward::Credit(const MailBoxData& mail) const {
    UserData* user = Main::m_UserData;
    if (!user) return;
    if (m_Pays == Pays::Jewels)
        user->AddJewel(mail.m_Value);
    else
        user->AddItem(m_ItemIndex, mail.m_Value);
}
