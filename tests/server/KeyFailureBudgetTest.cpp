// Guessing a session key: a player is never locked out, a session ends after its budget of wrong
// keys from any number of addresses, a wrong key costs no write and no log line of its own, and a
// key unused for long expires.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "ServerFixture.h"

using namespace servertest;

namespace {

// Counts the transactions that reach the storage it wraps.
class CountingStorage : public Storage {
  public:
    explicit CountingStorage(Storage& inner) : inner_(inner) {}
    void runTransaction(const TransactionWork& work) override {
        ++transactions;
        inner_.runTransaction(work);
    }
    std::atomic<int> transactions{0};

  private:
    Storage& inner_;
};

}  // namespace

class KeyFailureBudgetTest : public ServerFixture {
  protected:
    ParsedReply mailListFrom(const std::string& address, const Session& session, const std::string& key,
                             RequestHandler* through = nullptr) {
        Request::Members members = {{"select", "getmaillist"},
                                    {"UserID", session.userId},
                                    {"UserIDLoginKey", session.userId},
                                    {"LoginKey", key}};
        auto data = Envelope::encodeRequest(members, kKey);
        WireResponse response = (through ? through : handler.get())->handle(*data, address);
        auto plain = Envelope::decodeReply(response.body, kKey);
        return ParsedReply::parse(plain.ok() ? *plain : std::string());
    }
    static std::string wrongKey(const Session& session, int attempt) {
        const std::string guess = std::to_string(1000 + attempt);
        return guess == session.loginKey ? "999" : guess;
    }
    const int budget = ServerSettings{}.keyFailureBudget;
};

TEST_F(KeyFailureBudgetTest, WrongKeysFromAVictimsOwnAddressDoNotLockTheVictimOut) {
    Session victim = loginSession("budget-victim");
    // A shared address (carrier NAT): the attacker's guesses and the victim's requests come from it.
    for (int i = 0; i < budget - 1; ++i)
        ASSERT_EQ(mailListFrom("100.64.0.1", victim, wrongKey(victim, i)).command, "keyerror");
    EXPECT_EQ(mailListFrom("100.64.0.1", victim, victim.loginKey).command, "getmaillist");
}

TEST_F(KeyFailureBudgetTest, TheBudgetFromAnyNumberOfAddressesEndsTheSessionAndALoginStartsAFreshOne) {
    Session victim = loginSession("budget-many");
    for (int i = 0; i < budget; ++i)
        mailListFrom("198.51.100." + std::to_string(i), victim, wrongKey(victim, i));
    EXPECT_EQ(mailListFrom("203.0.113.9", victim, victim.loginKey).command, "keyerror")
        << "the session outlived its budget of wrong keys";
    // Guesses after the end cannot find a key: the account has no session left to guess.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mailListFrom("198.51.100.1", victim, wrongKey(victim, i)).command, "keyerror");
    // The real player's game logs in again: a new key with a whole new budget.
    Session again = loginSession("budget-many");
    EXPECT_NE(again.loginKey, victim.loginKey);
    for (int i = 0; i < budget - 1; ++i) mailListFrom("198.51.100.7", again, wrongKey(again, i));
    EXPECT_EQ(mailListFrom("203.0.113.9", again, again.loginKey).command, "getmaillist");
}

TEST_F(KeyFailureBudgetTest, AFloodOfWrongKeysCostsNoWriteAndNoLogLinePerRequest) {
    CountingStorage counting(*storage);
    GameService countedService(ServiceContext{counting, TableSizes{3, 8, 5, 4}, {}, [this] { return now; }});
    RequestHandler countedHandler(countedService, kKey);
    std::vector<Session> sessions;
    for (int i = 0; i < 50; ++i) sessions.push_back(loginSession("flooded-" + std::to_string(i)));

    ServerLog::setQuiet(false);
    testing::internal::CaptureStderr();
    const auto started = std::chrono::steady_clock::now();
    const int before = counting.transactions;
    constexpr int kGuesses = 500;  // ten per session, under the budget
    for (int i = 0; i < kGuesses; ++i) {
        if (i % 100 == 0) now += 1;  // five seconds of flood
        const Session& target = sessions[static_cast<size_t>(i) % sessions.size()];
        mailListFrom("192.0.2.1", target, wrongKey(target, i), &countedHandler);
    }
    const int transactions = counting.transactions - before;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string log = testing::internal::GetCapturedStderr();
    ServerLog::setQuiet(true);
    // Each guess runs its command's one transaction; the counts reach the database in a few batches.
    EXPECT_LE(transactions, kGuesses + 10) << "failed key checks are written one by one";
    // Refusal lines are limited per second of real time, however long a loaded machine takes.
    const auto lines = std::count(log.begin(), log.end(), '\n');
    EXPECT_LE(lines, 20 * (static_cast<long>(seconds) + 2)) << "failed key checks are logged one by one";
    EXPECT_LT(lines, kGuesses);
    // The counts arrived: ten more per session end every session at the budget.
    for (int i = 0; i < kGuesses; ++i) {
        const Session& target = sessions[static_cast<size_t>(i) % sessions.size()];
        mailListFrom("192.0.2.1", target, wrongKey(target, kGuesses + i), &countedHandler);
    }
    countedService.context().keyFailures->flush(counting, budget);
    EXPECT_EQ(mailListFrom("192.0.2.2", sessions[0], sessions[0].loginKey).command, "keyerror");
}

TEST_F(KeyFailureBudgetTest, AKeyExpiresOnlyAfterItsIdleTime) {
    const double idle = ServerSettings{}.keyIdleSeconds;
    Session s = loginSession("budget-idle");
    for (int day = 0; day < 3; ++day) {
        now += idle - 1;  // used just in time, each time
        ASSERT_EQ(command(s, "getmaillist", {}).command, "getmaillist") << "day " << day;
    }
    now += idle + 1;
    EXPECT_EQ(command(s, "getmaillist", {}).command, "keyerror");
    Session again = loginSession("budget-idle");
    EXPECT_EQ(command(again, "getmaillist", {}).command, "getmaillist");
}
