#pragma once
// One mail of the player's mail box, as listed by the server.
#include <cstdint>
#include <string>

class MailBoxData {
  public:
    std::string m_From;
    std::string m_To;
    std::string m_SendTime;
    std::string m_MailType;
    int32_t m_TempValue = 0;
    int32_t m_Value = 0;        // the amount the mail gives
    int32_t m_UniqueIndex = 0;  // the server's mail number
    std::string m_Message;
};
