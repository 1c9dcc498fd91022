#pragma once
// An entry of the costume ranking list of the dress-up screens.
#include <array>
#include <cstdint>
#include <string>

class DeckInfo {
  public:
    static constexpr int kCostumeSlots = 20;

    DeckInfo() { m_CostumeIndex.fill(-1); }

    int32_t m_id = 0;
    int32_t m_iRanking = 0;
    int32_t m_iLikeCnt = 0;
    std::string m_UserName;
    std::array<int32_t, kCostumeSlots> m_CostumeIndex;  // -1: no costume in the slot
};
