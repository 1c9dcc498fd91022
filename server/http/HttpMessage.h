#pragma once
// One HTTP request as a route handler sees it (the whole body already received and within the
// endpoint's limits) and the response it gives back.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;  // as sent, e.g. "POST"
    std::string path;    // the target without its query
    std::string query;   // after the first "?", empty when none
    HttpHeaders headers;
    std::string body;
    std::string remoteAddress;  // the peer's IP address as text

    // The value of the first header named `name` (compared without case), nullopt when absent.
    std::optional<std::string_view> header(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    HttpHeaders headers;  // further headers; the endpoint sets Content-Length and Connection itself

    static HttpResponse text(int status, std::string body);
};
