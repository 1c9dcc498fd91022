#pragma once
// A row of the second ranking dungeon's list: ranked by damage points.
#include <cstdint>
#include <string>

class SimpleRankingData2 {
  public:
    int32_t m_Ranking = 0;
    std::string m_UserID;
    std::string m_UserNickName;
    int64_t m_Point = 0;
};
