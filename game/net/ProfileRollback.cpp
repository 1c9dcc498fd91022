/*
 * Takes a snapshot of the profile, the server clock and the shop counts, and writes it back on
 * demand. The constructor must run before the first change; nothing is undone unless Restore is
 * called, so a successful login simply drops the object. Plain fields are copied, while progress
 * kept on table records goes out and back as the profile's own state texts.
 */
#include "game/net/ProfileRollback.h"

#include "engine/core/Log.h"
#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"

ProfileRollback::ProfileRollback(UserData& user)
    : m_User(user),
      m_NickName(user.m_NickName),
      m_ID(user.m_ID),
      m_SecurityCode(user.m_SecurityCode),
      m_LimitEnterBundleVersion(user.LimitEnterBundleVersion),
      m_LoginKey(user.iLoginKey),
      m_Week(user.m_iWeek),
      m_WeekEndTime(user.m_iWeekEndTime),
      m_RecomCode(user.m_RecomCode),
      m_ServerTime(Main::m_ServerTime),
      m_CharInfo(user.CreateCharInfoString()),
      m_PetRanks(user.CreatePetCurRankState()),
      m_PetCards(user.CreatePetCurPetCardCntState()),
      m_ItemCounts(user.CreateInvenItemCntState()),
      m_QuestValues(user.CreateQuestValueState()),
      m_QuestGetValues(user.CreateQuestGetValueState()),
      m_Decks(user.m_WeaponDeckList),
      m_Weapons(user.m_WeaponInven) {
    // A missing shop still takes a place, so positions match in Restore: counts 3, none, 5 are
    // kept as 3, 0, 5.
    if (Main::m_GameTableManager)
        for (const auto& shop : Main::m_GameTableManager->m_SHT)
            m_ShopBuyCounts.push_back(shop ? shop->m_BuyCnt : 0);
}

void ProfileRollback::Restore() {
    m_User.SetNickName(m_NickName);
    m_User.m_ID = m_ID;
    m_User.m_SecurityCode = m_SecurityCode;
    m_User.LimitEnterBundleVersion = m_LimitEnterBundleVersion;
    m_User.iLoginKey = m_LoginKey;
    m_User.m_iWeek = m_Week;
    m_User.m_iWeekEndTime = m_WeekEndTime;
    m_User.m_RecomCode = m_RecomCode;
    Main::m_ServerTime = m_ServerTime;
    // The texts were written from this very profile a moment ago, so the readers take them back.
    const bool restored =
        m_User.LoadMyCharInfoState(m_CharInfo) && m_User.LoadPetCurRankState(m_PetRanks) &&
        m_User.LoadPetCurPetCardCntState(m_PetCards) && m_User.LoadInvenItemCntState(m_ItemCounts) &&
        m_User.LoadQuestValueState(m_QuestValues) && m_User.LoadQuestGetValueState(m_QuestGetValues);
    // The first refused text stops the chain and the texts after it are not loaded; the decks,
    // weapons and shop counts below are still put back.
    if (!restored) engine::Log::error("login rollback: the profile's own state texts were refused");
    m_User.m_WeaponDeckList = m_Decks;
    m_User.m_WeaponInven = m_Weapons;
    if (!Main::m_GameTableManager) return;
    auto& shops = Main::m_GameTableManager->m_SHT;
    // Bounded by both lists, so without recorded counts no shop is touched.
    for (size_t i = 0; i < shops.size() && i < m_ShopBuyCounts.size(); ++i)
        if (shops[i]) shops[i]->m_BuyCnt = m_ShopBuyCounts[i];
}
