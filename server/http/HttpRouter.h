#pragma once
// Routes requests by method and path to their handlers:
//   HttpRouter router;
//   router.add("POST", "/game/*", gameHandler);   // "/game" and everything below it
//   router.add("GET", "/status", statusHandler);  // exactly "/status"
//   router.add("POST", "/*", anyPathHandler);     // every path
// The first route whose method and path match handles the request. A path that some route matches
// under another method gets 405 with an Allow header; a path no route matches gets 404. Handlers
// run on the endpoint's threads, several at once, so they must be safe to call concurrently.
#include <functional>
#include <string>
#include <vector>

#include "server/http/HttpMessage.h"

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

class HttpRouter {
  public:
    // `path` is an exact path, or a prefix followed by "/*" that matches the prefix itself and every
    // path below it ("/*" alone matches every path).
    HttpRouter& add(std::string method, std::string path, HttpHandler handler);
    // Whether some route's path matches `path` (under any method): the endpoint reads a request's
    // body only then.
    bool knowsPath(const std::string& path) const;
    // The response of the matching route, or 404/405; a handler that throws gives 500.
    HttpResponse dispatch(const HttpRequest& request) const;

  private:
    struct Route {
        std::string method;
        std::string path;  // without the trailing "/*" for a prefix route
        bool prefix = false;
        HttpHandler handler;

        bool matches(const std::string& requestPath) const;
    };
    std::vector<Route> routes_;
};
