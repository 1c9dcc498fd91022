#pragma once
// A row of the first ranking dungeon's list: ranked by clear time.
#include <cstdint>
#include <string>

class SimpleRankingData {
  public:
    int32_t m_Ranking = 0;
    std::string m_UserID;
    std::string m_UserNickName;
    float m_fClearTime = 0;  // seconds
};
