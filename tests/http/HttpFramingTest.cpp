// How the endpoint answers what arrives on the wire: well-formed requests, and every framing it
// must refuse at once (the request deadline is 30 s here, so an answer within the read's 5 s was
// not a time-out).
#include <string>

#include "TestEndpoint.h"

using namespace httptest;

namespace {

// One exchange: the raw bytes sent and what must come back. The bytes are a std::string because
// several cases are put together at run time from repeated text.
struct FramingCase {
    const char* name;
    std::string bytes;
    int status;
    const char* body;  // expected reply body, nullptr: not checked
};

// Builds the given number of distinct header fields, X-H0, X-H1 and so on, each with its line end.
// The blank line that ends the header block is left to the caller.
std::string headers(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "X-H" + std::to_string(i) + ": v\r\n";
    return text;
}

}  // namespace

class HttpFraming : public EndpointTest {};

// The table starts with requests that are served, then well-formed ones that no route takes (404,
// 405), then those whose framing or size is refused: 400 for malformed or ambiguous framing, 413
// for a body over the limit, 431 for header data over a limit.
TEST_F(HttpFraming, AnswersOrRefusesEachFraming) {
    serve();
    // The sizes sit just past the limits of smallSettings(). The body limit is 64 * 1024 = 65536,
    // so 65537 is one byte too many, and the chunk size 10001 is the same number in hex. Host plus
    // headers(20) makes 21 fields where 20 are allowed. A value of 1100 bytes breaks the 1024-byte
    // line limit. Five values of 900 bytes each fit their line but together come to 4500, over the
    // total of 4096. If those settings change, these cases must change with them.
    const FramingCase cases[] = {
        {"plain post", rawPost("/echo", "abc"), 200, "abc"},
        {"chunked post",
         "POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: "
         "chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n",
         200, "abcde"},
        {"query is not part of the path", "GET /hello?x=1 HTTP/1.1\r\nHost: t\r\n\r\n", 200, "hello"},
        {"HTTP/1.0 without Host", "GET /hello HTTP/1.0\r\n\r\n", 200, "hello"},
        {"unknown path", "GET /nowhere HTTP/1.1\r\nHost: t\r\n\r\n", 404, nullptr},
        {"known path, other method", "GET /echo HTTP/1.1\r\nHost: t\r\n\r\n", 405, nullptr},
        {"two equal Content-Length",
         "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\nabc", 400, nullptr},
        {"two different Content-Length",
         "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabc", 400, nullptr},
        {"Content-Length and chunked",
         "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 400,
         nullptr},
        {"chunked and Content-Length",
         "POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n", 400,
         nullptr},
        {"length that is no number", "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: abc\r\n\r\n", 400,
         nullptr},
        {"negative length", "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: -1\r\n\r\n", 400, nullptr},
        {"length beyond 64 bits",
         "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400, nullptr},
        {"length above the body limit, no body sent",
         "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 65537\r\n\r\n", 413, nullptr},
        {"chunked body above the limit",
         "POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n10001\r\n" +
             std::string(65537, 'x') + "\r\n0\r\n\r\n",
         413, nullptr},
        {"a coding other than chunked",
         "POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: gzip\r\n\r\nabc", 400, nullptr},
        {"HTTP/1.1 without Host", "GET /hello HTTP/1.1\r\n\r\n", 400, nullptr},
        {"not HTTP", "hello there\r\n\r\n", 400, nullptr},
        {"more header fields than allowed", "GET /hello HTTP/1.1\r\nHost: t\r\n" + headers(20) + "\r\n", 431,
         nullptr},
        {"a header line above its limit",
         "GET /hello HTTP/1.1\r\nHost: t\r\nX: " + std::string(1100, 'v') + "\r\n\r\n", 431, nullptr},
        {"headers above the total limit",
         "GET /hello HTTP/1.1\r\nHost: t\r\nX: " + std::string(900, 'v') + "\r\nY: " + std::string(900, 'v') +
             "\r\nZ: " + std::string(900, 'v') + "\r\nW: " + std::string(900, 'v') +
             "\r\nV: " + std::string(900, 'v') + "\r\n\r\n",
         431, nullptr},
        {"a target above the total limit", "GET /" + std::string(5000, 'a') + " HTTP/1.1\r\nHost: t\r\n\r\n",
         431, nullptr},
    };
    // Each case gets a fresh connection from exchange(), so one that the server closes cannot
    // disturb the next.
    for (const FramingCase& c : cases) {
        std::optional<RawReply> reply = exchange(c.bytes);
        ASSERT_TRUE(reply) << c.name << ": no reply";
        EXPECT_EQ(reply->status, c.status) << c.name << "\n" << reply->head;
        if (c.body) {
            EXPECT_EQ(reply->body, c.body) << c.name;
        }
        // After a 404 or 405 the end of the request is still known, so the connection may go on.
        // After the other errors the server cannot rely on where the next request begins, and
        // reading on could take leftover body bytes for a new request.
        if (c.status >= 400 && c.status != 404 && c.status != 405) {
            EXPECT_TRUE(reply->closes()) << c.name << ": a refused framing must close the connection";
        }
    }
}

TEST_F(HttpFraming, ABodyShorterThanItsLengthIsABadRequest) {
    serve();
    RawHttpConnection connection = connect();
    connection.send("POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 10\r\n\r\nabc");
    // Only the sending side is shut, so the reply can still be read. The answer has to come from
    // the end of the input, as the 30 s deadline is far off.
    connection.shutdownSending();  // the client is done: the body will never be complete
    std::optional<RawReply> reply = connection.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
}

TEST_F(HttpFraming, PipelinedRequestsAreAnsweredInOrder) {
    serve();
    RawHttpConnection connection = connect();
    // All five requests go out in one send, so the server has to keep the bytes that follow a
    // request and take the next one from them.
    connection.send(rawPost("/echo", "one") + "GET /hello HTTP/1.1\r\nHost: t\r\n\r\n" +
                    rawPost("/echo", "three") + rawPost("/echo", "four", "Connection: close\r\n") +
                    rawPost("/echo", "never"));
    for (const char* expected : {"one", "hello", "three", "four"}) {
        std::optional<RawReply> reply = connection.readReply();
        ASSERT_TRUE(reply) << "no reply for " << expected;
        EXPECT_EQ(reply->body, expected);
    }
    // The fourth asked to close: what follows it is not answered, and the connection ends.
    EXPECT_TRUE(connection.closedByServer(5));
    EXPECT_FALSE(connection.readReply(0.1));
}

// The client holds its body back until the server says 100. A server that waited silently for the
// 4 bytes would leave both sides waiting.
TEST_F(HttpFraming, ExpectContinueGetsItsInterimAnswerBeforeTheBody) {
    serve();
    RawHttpConnection connection = connect();
    connection.send("POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
    std::optional<RawReply> interim = connection.readReply();
    ASSERT_TRUE(interim);
    EXPECT_EQ(interim->status, 100);
    connection.send("body");
    // The interim answer does not count as the reply: the final 200 follows on the same connection
    // once the body is in.
    std::optional<RawReply> reply = connection.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "body");
}

// The path exists for POST only, so a PUT gets 405 with the allowed method in its Allow header.
// The second request on the same connection shows that such a refusal does not close it.
TEST_F(HttpFraming, AnAnswerCarriesTheRoutesHeadersAndKeepsTheConnection) {
    serve();
    RawHttpConnection connection = connect();
    connection.send("PUT /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 0\r\n\r\n");
    std::optional<RawReply> refused = connection.readReply();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 405);
    EXPECT_NE(refused->head.find("Allow: POST"), std::string::npos) << refused->head;
    connection.send(rawPost("/echo", "still here"));
    std::optional<RawReply> reply = connection.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "still here");
}
