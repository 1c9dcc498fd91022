// Acknowledged saves survive a crash: the real gameserver binary takes saves from several client
// threads (one account each), is killed with SIGKILL at a random moment of the stream and restarted
// on the same database. Every save carries its own sequence number in three of its state strings;
// a client records a number as acknowledged when, and only when, the reply "saveuserdata?1&"
// arrived. After the kill, each account's newest stored profile must be exactly its last
// acknowledged save, or the one save that was still in flight, and its kept versions must be earlier
// saves in order. The restarted server must hand that same profile back at login.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/api/Envelope.h"
#include "server/storage/SqliteStorage.h"
#include "tests/server_crash/ServerProcess.h"
#include "tests/support/SplitText.h"

namespace {

constexpr int kAccounts = 6;
constexpr int kRounds = 8;
const std::string kKey = "crash-test-key-0123456789abcdefX";

// The profile of save number `seq`: the number is in the character, item and quest strings, so a
// stored profile made of two different saves shows.
ProfileStrings profileOf(int64_t seq) {
    const std::string n = std::to_string(seq);
    return ProfileStrings{n + ",300,12,9000,0,1,-1,2,3,4,1,7,1,42,1700000000,25,11,2,3,1700000123.5,4,"
                              "1700000100.25,2,1,0,1",
                          "1,2,0,0,5",
                          "10,0,3,0,1",
                          std::to_string(seq % 1000000) + ",1,0,0,2,0,0,1",
                          "1,2,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                          "1,0,120,0|2,3,0,1|3,1,55,2",
                          n + ",0,1",
                          "1,0,0"};
}

// The save number of a stored profile, or -1 when it is not one of profileOf's.
int64_t seqOf(const ProfileStrings& profile) {
    int64_t seq = -1;
    try {
        seq = std::stoll(testsupport::splitAll(profile.charInfo, ',')[0]);
    } catch (const std::exception&) {
        return -1;
    }
    return profile == profileOf(seq) ? seq : -1;
}

struct Stream {
    std::string identity;
    std::string userId;
    std::string loginKey;
    int64_t expected = -1;           // the save the server must hold at the start of a round
    std::atomic<int64_t> acked{-1};  // the newest save answered "1"
    std::atomic<int64_t> inFlight{-1};
    std::atomic<int> ackedThisRound{0};
    std::string failure;  // a reply that was neither "1" nor a lost connection
};

class CrashSafetyTest : public ::testing::Test {
  protected:
    CrashSafetyTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-crash-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
        std::ofstream(folder_ + "/key") << kKey;
        std::filesystem::permissions(folder_ + "/key", std::filesystem::perms::owner_read);
        dbPath_ = folder_ + "/game.db";
    }
    ~CrashSafetyTest() override {
        server_.kill();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void startServer() {
        ASSERT_TRUE(server_.start({"--listen", "127.0.0.1:0", "--db", "sqlite:" + dbPath_, "--key-file",
                                   folder_ + "/key", "--data", PB_TEST_DATA_DIR, "--threads", "8"}))
            << server_.log();
    }

    // One request through the envelope; the decrypted reply, or nullopt when no reply came.
    std::optional<std::string> call(httplib::Client& client, const Request::Members& members) {
        auto data = Envelope::encodeRequest(members, kKey);
        if (!data) return std::nullopt;
        httplib::Result result = client.Post("/game", httplib::Params{{"data", *data}});
        if (!result || result->status != 200) return std::nullopt;
        auto plain = Envelope::decodeReply(result->body, kKey);
        return plain ? std::optional<std::string>(*plain) : std::nullopt;
    }

    httplib::Client client() {
        httplib::Client c("127.0.0.1", server_.port());
        c.set_connection_timeout(5);
        c.set_read_timeout(10);
        c.set_keep_alive(true);
        return c;
    }

    // Logs the account in; its login record's profile must be the one the stream expects.
    void logIn(Stream& stream) {
        httplib::Client c = client();
        std::optional<std::string> reply = call(c, {{"select", "login"},
                                                    {"GoogleID", stream.identity},
                                                    {"GoogleUserNickName", "G"},
                                                    {"UserNickName", "crash"},
                                                    {"UserIDLoginKey", ""},
                                                    {"LoginKey", "-1"}});
        ASSERT_TRUE(reply.has_value()) << server_.log();
        std::vector<std::string> records = testsupport::splitAll(*reply, '&');
        ASSERT_EQ(records.size(), 3u) << *reply;
        std::vector<std::string> f = testsupport::splitAll(records[1], '`');
        ASSERT_EQ(f.size(), 18u) << *reply;
        stream.userId = f[1];
        stream.loginKey = f[3];
        if (stream.expected >= 0) {
            ProfileStrings sent{f[4], f[5], f[6], f[7], f[9], f[10], f[14], f[15]};
            EXPECT_EQ(seqOf(sent), stream.expected) << stream.identity << " logged in with " << f[4];
        }
    }

    // Saves numbers first, first + 1, ... until the server stops answering.
    void streamSaves(Stream& stream, int64_t first) {
        httplib::Client c = client();
        for (int64_t seq = first;; ++seq) {
            const ProfileStrings p = profileOf(seq);
            stream.inFlight = seq;
            std::optional<std::string> reply = call(c, {{"select", "saveuserdata"},
                                                        {"UserID", stream.userId},
                                                        {"MyCharInfoState", p.charInfo},
                                                        {"PetCurRankState", p.petRank},
                                                        {"PetCurPetCardCntState", p.petCard},
                                                        {"InvenItemCntState", p.itemCount},
                                                        {"WeaponDeckState", p.weaponDeck},
                                                        {"WeaponInvenState", p.weaponInven},
                                                        {"QuestValue", p.questValue},
                                                        {"QuestGetValue", p.questGetValue},
                                                        {"UserIDLoginKey", stream.userId},
                                                        {"LoginKey", stream.loginKey}});
            if (!reply) return;  // the server is gone; this save may or may not be stored
            if (*reply != "saveuserdata?1&") {
                stream.failure = "save " + std::to_string(seq) + " answered " + *reply;
                return;
            }
            stream.acked = seq;
            stream.inFlight = -1;
            ++stream.ackedThisRound;
        }
    }

    // With the server gone: what the database file holds for each account.
    void checkStored(std::vector<Stream>& streams) {
        SqliteStorage storage(dbPath_);
        for (Stream& stream : streams) {
            std::vector<ProfileVersion> versions;
            storage.transact([&](StorageTransaction& tx) {
                std::optional<Account> account = tx.findAccountByIdentity(stream.identity);
                ASSERT_TRUE(account.has_value()) << stream.identity;
                versions = tx.profileVersions(account->rowId);
            });
            ASSERT_FALSE(versions.empty()) << stream.identity << " has no saved profile";
            const int64_t stored = seqOf(versions[0].strings);
            const int64_t acked = stream.acked, inFlight = stream.inFlight;
            EXPECT_TRUE(stored == acked || (inFlight >= 0 && stored == inFlight))
                << stream.identity << ": stored save " << stored << " (" << versions[0].strings.charInfo
                << "), last acknowledged " << acked << ", in flight " << inFlight;
            for (size_t i = 1; i < versions.size(); ++i) {
                const int64_t older = seqOf(versions[i].strings);
                EXPECT_TRUE(older >= 0 && older < seqOf(versions[i - 1].strings))
                    << stream.identity << ": kept version " << i << " is save " << older;
            }
            stream.expected = stored;
        }
    }

    std::string folder_;
    std::string dbPath_;
    ServerProcess server_;
};

TEST_F(CrashSafetyTest, AcknowledgedSavesSurviveAKilledServer) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::vector<Stream> streams(kAccounts);
    for (int i = 0; i < kAccounts; ++i) streams[i].identity = "crash-account-" + std::to_string(i);

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        startServer();
        if (HasFatalFailure()) return;
        for (Stream& stream : streams) {
            logIn(stream);
            if (HasFatalFailure()) return;
            stream.ackedThisRound = 0;
            stream.inFlight = -1;
        }
        std::vector<std::thread> clients;
        for (Stream& stream : streams)
            clients.emplace_back([this, &stream, round] { streamSaves(stream, (round + 1) * 1000000); });

        // Every stream has been acknowledged at least once, then the kill comes at a random moment.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto allAcked = [&] {
            for (const Stream& stream : streams)
                if (stream.ackedThisRound == 0 && stream.failure.empty()) return false;
            return true;
        };
        while (!allAcked() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(20, 700)(random)));
        server_.kill();
        for (std::thread& thread : clients) thread.join();

        int acked = 0;
        for (const Stream& stream : streams) {
            EXPECT_EQ(stream.failure, "") << stream.identity;
            EXPECT_GT(stream.ackedThisRound, 0) << stream.identity << " had no save acknowledged";
            acked += stream.ackedThisRound;
        }
        checkStored(streams);
        if (HasFailure()) return;
        std::printf("round %d: %d saves acknowledged before the kill\n", round, acked);
    }
    // The last round's survivors come back through a restarted server's login too.
    startServer();
    for (Stream& stream : streams) logIn(stream);
    EXPECT_EQ(server_.stop(), 0) << server_.log();
}

}  // namespace
