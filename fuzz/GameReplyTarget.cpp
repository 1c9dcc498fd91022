// fuzz_game_reply: the game's side of a reply, from the HTTP body to the handlers. The first byte
// picks how the rest is read:
//   0  a decrypted reply text, straight to PHPServerLayer::DispatchReplyText;
//   1  an HTTP reply (status and body) for ParseDownloadData: not Base64, wrong key, damaged;
//   2  a plaintext, correctly encrypted, through ParseDownloadData;
//   3  a login reply built from a record the game accepts, with fields replaced by fuzzed text,
//      numbers at their limits or separators, and extra records;
//   4  a mail list reply of 8-field records, also read by ReadMailList;
//   5+ ServerReply's splitting on its own: pieces joined again give the text back.
// After every reply the profile is unchanged unless a login reply was accepted.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameFuzzWorld.h"
#include "game/core/ErrorList.h"
#include "game/net/AES256.h"
#include "game/net/ServerReply.h"

using fuzz::Check;
using fuzz::FuzzInput;
using fuzz::GameFuzzWorld;

namespace {

enum Mode : uint8_t { kPlainText, kHttpBody, kEncryptedText, kLogin, kMailList, kSplitting };

const std::vector<std::string> kEdgeValues = {
    "",      "-1",      "2147483647", "2147483648", "-2147483649", "1e308",
    "1e309", "nan",     "inf",        "-0",         "2.21",        "2.2",
    "0x10",  " 1",      "1 ",         "+1",         ".",           "9999999999999999999999",
    ",",     ",,,,",    "1,2,3|4",    "|",          "&",           "`",
    "?",     "\xff\xfe"};

std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text += (i ? std::string(1, separator) : "") + pieces[i];
    return text;
}

// A field's new value: fuzzed text, an edge value, or the old one with a separator inserted.
std::string mutate(FuzzInput& in, const std::string& old) {
    switch (in.choose(3)) {
        case 0:
            return in.text();
        case 1:
            return kEdgeValues[in.choose(kEdgeValues.size())];
        default: {
            std::string text = old;
            size_t at = in.choose(text.size() + 1);
            text.insert(at, 1, "&`?"[in.choose(3)]);
            return text;
        }
    }
}

std::string dispatch(GameFuzzWorld& world, const std::string& text) {
    fuzz::ProfileSnapshot before = world.snapshot();
    std::string outcome = world.layer().DispatchReplyText(text);
    auto reply = ServerReply::Parse(text);
    bool loginAccepted = reply && reply->command == "login" && outcome == "1";
    if (loginAccepted) {
        // Each accepted login loads the numbered texts; they must not pile up.
        static const size_t textsAfterFirstLogin = ErrorList::m_ErrorList.size();
        Check(ErrorList::m_ErrorList.size() == textsAfterFirstLogin, "the numbered texts grew with a login");
    }
    if (!loginAccepted)
        Check(world.snapshot() == before,
              "a reply that was not an accepted login changed the profile: " + text.substr(0, 2000));
    return outcome;
}

std::string parseDownload(GameFuzzWorld& world, int status, std::string body) {
    world.receive(status, std::move(body));
    fuzz::ProfileSnapshot before = world.snapshot();
    std::string outcome = world.layer().ParseDownloadData();
    if (status < 200 || status > 299) Check(outcome == "0", "a failed request was dispatched");
    if (outcome != "1") Check(world.snapshot() == before, "a refused download changed the profile");
    return outcome;
}

void login(FuzzInput& in, GameFuzzWorld& world) {
    std::string result = in.choose(8) == 7 ? in.text() : "1";
    size_t extraRecords = in.choose(3);
    std::vector<std::vector<std::string>> records(1 + extraRecords, world.sampleLoginRecord());
    bool changed = false;
    for (size_t count = in.choose(4); count > 0; --count) {
        auto& record = records[in.choose(records.size())];
        auto& field = record[in.choose(record.size())];
        field = mutate(in, field);
        changed = true;
    }
    std::string text = "login?" + result + "&";
    for (const auto& record : records) text += join(record, '`') + "&";
    if (in.choose(4) == 3) {
        text.resize(in.choose(256) * text.size() / 256);
        changed = true;
    }
    std::string outcome = dispatch(world, text);
    if (!changed && result == "1") Check(outcome == "1", "the game refused its own profile: " + text);
}

void mailList(FuzzInput& in, GameFuzzWorld& world) {
    std::vector<std::vector<std::string>> records;
    for (size_t count = in.choose(4); count > 0; --count)
        records.push_back({"From", "To", "2026-12-23 10:00:00", "Mail", "0", "100", "7", "hello"});
    for (size_t count = records.empty() ? 0 : in.choose(4); count > 0; --count) {
        auto& record = records[in.choose(records.size())];
        auto& field = record[in.choose(record.size())];
        field = mutate(in, field);
    }
    std::string body;
    for (const auto& record : records) body += join(record, '`') + "&";
    if (in.choose(3) == 2) body += in.text();
    auto mails = PHPServerLayer::ReadMailList(body);
    if (mails) {
        // An empty record holds no mail ("&" is the empty list).
        std::vector<std::string> pieces = ServerReply::Records(body);
        std::erase(pieces, std::string());
        Check(mails->size() == pieces.size(), "ReadMailList lost or made up a mail");
        for (size_t i = 0; i < pieces.size(); ++i)
            Check((*mails)[i].m_From == ServerReply::Fields(pieces[i])[0], "a mail's sender was not field 0");
    }
    std::string outcome =
        dispatch(world, "getmaillist?" + std::string(in.choose(4) == 3 ? "0" : "1") + "&" + body);
    if (outcome == "1") Check(mails.has_value(), "an unreadable mail list was accepted");
}

void splitting(const std::string& text) {
    auto reply = ServerReply::Parse(text);
    if (!reply) {
        size_t amp = text.find('&');
        Check(amp == std::string::npos || std::count(text.begin(), text.begin() + amp, '?') != 1,
              "a well-formed head was refused");
        return;
    }
    Check(reply->command + "?" + reply->result + "&" + reply->body == text, "the head split loses text");
    std::vector<std::string> records = ServerReply::Records(reply->body);
    std::string rebuilt;
    for (const std::string& record : records) {
        Check(join(ServerReply::Fields(record), '`') == record, "the field split loses text");
        rebuilt += record + "&";
    }
    Check(reply->body.compare(0, rebuilt.size(), rebuilt) == 0 &&
              reply->body.find('&', rebuilt.size()) == std::string::npos,
          "the record split loses text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzInput in(bytes, size);
    GameFuzzWorld& world = GameFuzzWorld::next();
    uint8_t mode = in.byte();
    switch (std::min<uint8_t>(mode, kSplitting)) {
        case kPlainText:
            dispatch(world, in.rest());
            break;
        case kHttpBody: {
            static const int kStatuses[] = {200, 204, 400, 500, 0};
            int status = kStatuses[in.choose(5)];
            parseDownload(world, status, in.rest());
            break;
        }
        case kEncryptedText: {
            auto cipher = AES256::AESEncrypt256(in.rest(), GameFuzzWorld::kKey);
            Check(cipher.ok(), "a reply cannot be encrypted");
            parseDownload(world, 200, *cipher);
            break;
        }
        case kLogin:
            login(in, world);
            break;
        case kMailList:
            mailList(in, world);
            break;
        default:
            splitting(in.rest());
    }
    return 0;
}

std::vector<std::string> fuzz::BuiltInSeeds() {
    return {
        std::string("\0login?1&a`b&", 13),
        std::string("\0error?0&server text", 20),
        std::string("\0keyerror?0&", 12),
        std::string("\0banuser?0&reason", 17),
        std::string("\0login&?", 8),
        std::string("\1\0not base64!", 13),
        std::string("\1\0AAAAAAAAAAAAAAAAAAAAAA==", 26),
        std::string("\2saveuserdata?1&"),
        std::string("\2getmaillist?1&a`b`c`d`1`2`3`m&"),
        std::string("\3\0\0\0", 4),
        std::string("\3\1\1\2\3\1\4", 7),
        std::string("\3\1\2\1\0\0\x11\1\3", 9),
        std::string("\4\2\1\0\4\1\3", 7),
        std::string("\5a?b&c`d&e"),
    };
}
