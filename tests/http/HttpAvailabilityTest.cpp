// What slow, idle, crowded or oversized clients can take from the others: nothing beyond their
// own connection. Each case would hang or time out on a server that gives a connection a thread.
#include <atomic>
#include <thread>
#include <vector>

#include "TestEndpoint.h"

using namespace httptest;

class HttpAvailability : public EndpointTest {};

TEST_F(HttpAvailability, SlowAndIdleConnectionsLeaveABusyClientItsService) {
    HttpEndpointSettings settings = smallSettings();
    settings.threads = 2;
    settings.requestDeadlineSeconds = 1.5;
    settings.idleSeconds = 1;
    settings.maxConnectionsPerAddress = 0;
    serve(settings);
    // Forty connections that never send, forty that have begun a request and send a byte now and
    // then: twenty times the threads.
    std::vector<RawHttpConnection> idle, trickling;
    for (int i = 0; i < 40; ++i) idle.push_back(connect());
    for (int i = 0; i < 40; ++i) {
        trickling.push_back(connect());
        trickling.back().send("POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 100\r\n\r\n");
    }
    std::atomic<bool> attacking{true};
    std::thread trickle([&] {
        while (attacking) {
            for (RawHttpConnection& connection : trickling) connection.send("x");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    RawHttpConnection busy = connect();
    int answered = 0;
    for (int i = 0; i < 200; ++i) {
        busy.send(rawPost("/echo", "save " + std::to_string(i)));
        std::optional<RawReply> reply = busy.readReply(2);
        if (!reply || reply->body != "save " + std::to_string(i)) break;
        ++answered;
    }
    EXPECT_EQ(answered, 200) << "the busy client was starved";
    // The trickles outlive no deadline: each is answered 408 and closed, the idle ones closed.
    int timedOut = 0;
    for (RawHttpConnection& connection : trickling) {
        std::optional<RawReply> reply = connection.readReply(5);
        if (reply && reply->status == 408 && connection.closedByServer(5)) ++timedOut;
    }
    attacking = false;
    trickle.join();
    EXPECT_EQ(timedOut, 40);
    int closed = 0;
    for (RawHttpConnection& connection : idle) closed += connection.closedByServer(5);
    EXPECT_EQ(closed, 40);
}

TEST_F(HttpAvailability, AKeptConnectionClosesAfterItsIdleTime) {
    HttpEndpointSettings settings = smallSettings();
    settings.idleSeconds = 0.3;
    serve(settings);
    RawHttpConnection connection = connect();
    connection.send(rawPost("/echo", "a"));
    ASSERT_TRUE(connection.readReply());
    EXPECT_TRUE(connection.closedByServer(5));
}

TEST_F(HttpAvailability, ConnectionsPerAddressAreCappedAndFreedOnClose) {
    HttpEndpointSettings settings = smallSettings();
    settings.maxConnectionsPerAddress = 3;
    serve(settings);
    std::vector<RawHttpConnection> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(connect("127.0.0.2"));
        held.back().send(rawPost("/echo", "in"));
        ASSERT_TRUE(held.back().readReply());
    }
    RawHttpConnection over = connect("127.0.0.2");
    std::optional<RawReply> refused = over.readReply();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    // Another address is not affected.
    RawHttpConnection other = connect("127.0.0.3");
    other.send(rawPost("/echo", "other"));
    std::optional<RawReply> served = other.readReply();
    ASSERT_TRUE(served);
    EXPECT_EQ(served->body, "other");
    // A closed connection frees its place.
    held.pop_back();
    for (int attempt = 0; attempt < 50 && endpoint->openConnections() > 3; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RawHttpConnection again = connect("127.0.0.2");
    again.send(rawPost("/echo", "again"));
    std::optional<RawReply> reply = again.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "again");
}

TEST_F(HttpAvailability, MillionsOfHeadersAreCutOffAtTheCap) {
    serve();
    // Eight clients at once, each trying two million small header fields (about 20 MB apiece).
    std::vector<std::thread> clients;
    std::atomic<int> refused{0};
    for (int c = 0; c < 8; ++c) {
        clients.emplace_back([&] {
            RawHttpConnection connection = connect();
            connection.send("GET /hello HTTP/1.1\r\nHost: t\r\n");
            std::string block;
            for (int i = 0; i < 10000; ++i) block += "X: y\r\n";
            for (int i = 0; i < 200 && connection.send(block); ++i) {
            }
            std::optional<RawReply> reply = connection.readReply(5);
            if (reply && reply->status == 431) ++refused;
        });
    }
    for (std::thread& client : clients) client.join();
    EXPECT_EQ(refused.load(), 8);
}
