// A burst of new connections at once (the game opens one per request) is queued and answered, not
// dropped: the listen queue is longer than the HTTP library's own.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "server/http/GameHttpServer.h"

using namespace servertest;

class HttpConnectionBurst : public ServerFixture {};

TEST_F(HttpConnectionBurst, EveryConnectionOfABurstIsAnswered) {
    HttpEndpointSettings settings;
    settings.threads = 2;  // few workers: most connections wait in the listen queue
    GameHttpServer http(*handler, settings);
    const int port = http.bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    http.runInBackground();

    constexpr int kConnections = 128;
    std::latch start(kConnections);
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kConnections; ++i) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(10);
            client.set_read_timeout(10);
            start.arrive_and_wait();
            // Not an envelope: the server refuses it with 400, which still proves the connection was served.
            httplib::Result reply = client.Post("/", "data=x", "application/x-www-form-urlencoded");
            if (reply && reply->status == 400) ++answered;
        });
    }
    for (std::thread& client : clients) client.join();
    http.stop();
    EXPECT_EQ(answered.load(), kConnections);
}
