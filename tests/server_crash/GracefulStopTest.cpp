// SIGTERM stops the real gameserver gracefully: a request that has arrived is still answered, an
// idle connection is closed, and the database is closed cleanly before the process exits 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "server/api/Envelope.h"
#include "tests/server_crash/ServerProcess.h"
#include "tests/support/RawHttpConnection.h"

namespace {

const std::string kKey = "stop-test-key-0123456789abcdefXY";

std::string formPost(const std::string& data) {
    std::string body = "data=";
    for (char c : data) {
        if (c == '+' || c == '/' || c == '=') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            body += escaped;
        } else {
            body += c;
        }
    }
    return body;
}

}  // namespace

TEST(GracefulStop, SigtermAnswersTheRequestInFlightAndClosesTheDatabase) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pb-stop-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::string folder = pattern;
    std::ofstream(folder + "/key") << kKey;
    std::filesystem::permissions(folder + "/key", std::filesystem::perms::owner_read);
    ServerProcess server;
    ASSERT_TRUE(server.start({"--listen", "127.0.0.1:0", "--db", "sqlite:" + folder + "/game.db",
                              "--key-file", folder + "/key", "--data", PB_TEST_DATA_DIR}))
        << server.log();

    testsupport::RawHttpConnection idle(server.port()), inFlight(server.port());
    const std::string body = formPost(*Envelope::encodeRequest(
        {{"select", "login"}, {"GoogleID", "stopping"}, {"GoogleUserNickName", ""}, {"UserNickName", ""}},
        kKey));
    // Half a request is on the wire when the signal comes; the rest follows after it.
    const std::string request =
        testsupport::rawPost("/game", body, "Content-Type: application/x-www-form-urlencoded\r\n");
    inFlight.send(request.substr(0, request.size() / 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.signalStop();
    EXPECT_TRUE(idle.closedByServer(5)) << "the idle connection stayed open";
    inFlight.send(request.substr(request.size() / 2));
    std::optional<testsupport::RawReply> reply = inFlight.readReply(10);
    ASSERT_TRUE(reply) << "the request in flight lost its reply\n" << server.log();
    EXPECT_EQ(reply->status, 200);
    auto plain = Envelope::decodeReply(reply->body, kKey);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain->rfind("login?1&", 0), 0u) << *plain;

    EXPECT_EQ(server.waitForExit(), 0) << server.log();
    EXPECT_NE(server.log().find("database closed"), std::string::npos) << server.log();
    // SQLite removes its write-ahead log when the last connection closes cleanly.
    EXPECT_FALSE(std::filesystem::exists(folder + "/game.db-wal")) << "the database was not closed";
    std::filesystem::remove_all(folder);
}
