#pragma once
// A decrypted server reply: "command?result&body". The body is a list of records, each ended by "&";
// the fields of a record are separated by the grave accent.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ServerReply {
  public:
    static constexpr char kRecordEnd = '&';
    static constexpr char kFieldSeparator = '`';

    std::string command;
    std::string result;
    std::string body;

    // Splits the head at the first "&". Nothing when there is no "&" or the head does not split into
    // exactly two parts at "?".
    static std::optional<ServerReply> Parse(std::string_view text);
    // The pieces of body split at every "&", except the last one (the empty piece after the final
    // "&", or an unterminated tail), which is never read.
    static std::vector<std::string> Records(std::string_view body);
    // The fields of one record, split at every grave accent.
    static std::vector<std::string> Fields(std::string_view record);
};
