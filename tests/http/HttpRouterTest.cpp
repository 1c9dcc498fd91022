/*
 * Checks route matching without any network: requests are filled in by hand and passed straight to
 * the router's dispatch. The cases cover the choice of route by path and method, and the replies
 * when no route fits or a handler throws.
 */
#include <gtest/gtest.h>

#include "server/http/HttpRouter.h"

TEST(HttpRouter, MatchesExactAndPrefixPathsByMethod) {
    HttpRouter router;
    auto answer = [](std::string text) {
        // The text is captured by value because the handler outlives this call.
        return [text](const HttpRequest&) { return HttpResponse::text(200, text); };
    };
    router.add("POST", "/game/*", answer("game")).add("GET", "/status", answer("status"));
    router.add("GET", "/*", answer("anything"));
    struct Case {
        const char* method;
        const char* path;
        int status;
        const char* body;
    } cases[] = {
        {"POST", "/game", 200, "game"},        {"POST", "/game/", 200, "game"},
        {"POST", "/game/a/b", 200, "game"},    {"GET", "/game/a", 200, "anything"},
        {"POST", "/gamer", 405, nullptr},      {"GET", "/status", 200, "status"},
        {"GET", "/status/x", 200, "anything"}, {"DELETE", "/status", 405, nullptr},
    };
    for (const Case& c : cases) {
        HttpRequest request;
        request.method = c.method;
        request.path = c.path;
        HttpResponse response = router.dispatch(request);
        EXPECT_EQ(response.status, c.status) << c.method << " " << c.path;
        if (c.body) {
            EXPECT_EQ(response.body, c.body) << c.method << " " << c.path;
        }
    }
}

TEST(HttpRouter, NamesTheAllowedMethodsAndContainsAThrowingHandler) {
    HttpRouter router;
    // The return type is spelled out because a body that only throws would be deduced as void.
    router.add("POST", "/a", [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("boom"); });
    router.add("GET", "/a", [](const HttpRequest&) { return HttpResponse::text(200, ""); });
    HttpRequest request;
    request.method = "PUT";
    request.path = "/a";
    HttpResponse refused = router.dispatch(request);
    EXPECT_EQ(refused.status, 405);
    ASSERT_EQ(refused.headers.size(), 1u);
    // The methods are listed in the order their routes were added.
    EXPECT_EQ(refused.headers[0].second, "POST, GET");
    request.method = "POST";
    EXPECT_EQ(router.dispatch(request).status, 500);
    request.path = "/b";
    EXPECT_EQ(router.dispatch(request).status, 404);
}
