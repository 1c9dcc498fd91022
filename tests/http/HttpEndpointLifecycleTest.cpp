// Stopping an endpoint, and several endpoints in one process.
#include <thread>

#include "TestEndpoint.h"

using namespace httptest;

class HttpLifecycle : public EndpointTest {};

// Holds one request inside its handler with the gate while the endpoint stops, so the idle, the
// late and the busy connection can each be checked during the stop.
TEST_F(HttpLifecycle, StopFinishesTheRequestInFlightAndClosesTheRest) {
    serve();
    RawHttpConnection idle = connect();
    idle.send(rawPost("/echo", "before"));
    ASSERT_TRUE(idle.readReply());
    RawHttpConnection inFlight = connect();
    inFlight.send(rawPost("/held", ""));
    // Without this wait the stop could come before the request has reached its handler, and the
    // test would no longer be about a request in flight.
    gate.waitEntered();

    // The stop runs on its own thread because it waits for the held request, which is released
    // only further down, by this thread.
    std::thread stopper([this] { endpoint->stop(); });
    EXPECT_TRUE(idle.closedByServer(5)) << "an idle connection closes when the endpoint stops";
    RawHttpConnection late(port);
    EXPECT_TRUE(!late.connected() || late.closedByServer(5)) << "a stopping endpoint accepts nothing new";
    gate.open();
    std::optional<RawReply> reply = inFlight.readReply();
    // The join comes before the assertion on the reply: a failed ASSERT returns at once, and
    // destroying a thread that is still joinable ends the process.
    stopper.join();
    ASSERT_TRUE(reply) << "the request in flight lost its reply";
    EXPECT_EQ(reply->body, "released");
    EXPECT_TRUE(reply->closes());
    EXPECT_EQ(endpoint->openConnections(), 0u);
}

// The body stops after 3 of its 100 bytes. The request deadline and the idle time are both 30 s
// here, so only the 0.2 s grace can end the connection within the 5 s allowed.
TEST_F(HttpLifecycle, StopEndsAConnectionThatOutstaysTheGrace) {
    HttpEndpointSettings settings = smallSettings();
    settings.shutdownGraceSeconds = 0.2;
    serve(settings);
    RawHttpConnection receiving = connect();
    receiving.send("POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 100\r\n\r\nabc");
    // Waits up to 1 s (100 times 10 ms) until the endpoint counts the connection; otherwise the
    // stop could run before there is anything to outstay the grace.
    for (int i = 0; i < 100 && endpoint->openConnections() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    endpoint->stop();
    EXPECT_TRUE(receiving.closedByServer(5));
}

// A stop signal may arrive between bind and start (the server logs "ready" before it starts):
// the endpoint must stay stopped, start no threads and be destroyed cleanly.
TEST(HttpEndpoints, AStopBeforeStartKeepsTheEndpointStopped) {
    HttpEndpoint endpoint(HttpRouter{});
    std::string error;
    // Port 0 lets the system pick a free port, and bind returns the one it got.
    const int port = endpoint.bind("127.0.0.1", 0, error);
    ASSERT_GT(port, 0) << error;
    endpoint.stop();
    endpoint.start();
    endpoint.waitUntilStopped();
    RawHttpConnection late(port);
    EXPECT_TRUE(!late.connected() || late.closedByServer(5)) << "a stopped endpoint served a connection";
}

TEST(HttpEndpoints, TwoListenersInOneProcessKeepTheirOwnRoutes) {
    HttpRouter game, admin;
    game.add("POST", "/*", [](const HttpRequest&) { return HttpResponse::text(200, "game"); });
    admin.add("GET", "/status", [](const HttpRequest& request) {
        return HttpResponse::text(200, "admin from " + request.remoteAddress);
    });
    HttpEndpoint first(std::move(game)), second(std::move(admin));
    std::string error;
    const int firstPort = first.bind("127.0.0.1", 0, error);
    const int secondPort = second.bind("127.0.0.1", 0, error);
    ASSERT_GT(firstPort, 0);
    ASSERT_GT(secondPort, 0);
    first.start();
    second.start();
    RawHttpConnection toGame(firstPort), toAdmin(secondPort);
    toGame.send(rawPost("/any/path", "x"));
    toAdmin.send("GET /status HTTP/1.1\r\nHost: t\r\n\r\n");
    std::optional<RawReply> gameReply = toGame.readReply(), adminReply = toAdmin.readReply();
    ASSERT_TRUE(gameReply && adminReply);
    EXPECT_EQ(gameReply->body, "game");
    EXPECT_EQ(adminReply->body, "admin from 127.0.0.1");
    second.stop();
    // This reuses the connection opened before the other endpoint stopped, so it shows that open
    // connections survive as well as the listener.
    toGame.send(rawPost("/", "y"));
    std::optional<RawReply> still = toGame.readReply();
    ASSERT_TRUE(still) << "stopping one endpoint stopped the other";
    EXPECT_EQ(still->body, "game");
}

TEST(HttpEndpoints, BindRefusesAnAddressInUseOrNotAnAddress) {
    HttpEndpoint first(HttpRouter{}), second(HttpRouter{}), third(HttpRouter{});
    std::string error;
    const int port = first.bind("127.0.0.1", 0, error);
    ASSERT_GT(port, 0);
    // The first endpoint is bound but never started; holding the port is enough to refuse the
    // second.
    EXPECT_EQ(second.bind("127.0.0.1", port, error), -1);
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;
    // The address must be a numeric IP address: a host name with a port is refused with -1 and a
    // reason.
    EXPECT_EQ(third.bind("localhost:80", 0, error), -1);
    EXPECT_NE(error.find("not an IP address"), std::string::npos) << error;
}
