#pragma once
// The mail kinds the game pays, with what a row of each kind shows: the ranking rewards (exchange
// tickets: item rows 7 and 0), the friend-recommendation and event rewards (jewels). A mail of any
// other kind ("Mail", the operators' plain messages, or a kind this version does not know) pays
// nothing and is never sent to be claimed.
#include <cstdint>
#include <string_view>

class MailBoxData;

class MailReward {
  public:
    enum class Pays { ItemCount, Jewels };

    std::string_view m_MailType;
    int m_TextIndex;          // numbered text of the row; "{0}" is the mail's m_TempValue
    std::string_view m_Icon;  // sprite of the row's icon
    Pays m_Pays;
    int m_ItemIndex;  // item-table slot credited (ItemCount only)

    // The kind of that type, or null for a kind the game does not pay.
    static const MailReward* Find(std::string_view mailType);
    static bool IsPaid(const MailBoxData& mail);

    // Adds the mail's m_Value to the profile (jewels) or to the item's count. Nothing without a
    // profile or tables; a missing item row is logged by the profile.
    void Credit(const MailBoxData& mail) const;
};
