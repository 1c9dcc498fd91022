#pragma once
// One numbered text in the six languages (language index order).
#include <array>
#include <cstdint>
#include <string>

struct ErrorListStruct {
    int32_t m_Index = 0;
    std::array<std::string, 6> m_Text;
};
