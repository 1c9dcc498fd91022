/*
 * Looks up request headers without regard to case and builds plain responses; a found value is a
 * view into the request, valid while its headers stay unchanged.
 */
#include "server/http/HttpMessage.h"

#include <strings.h>

std::optional<std::string_view> HttpRequest::header(std::string_view name) const {
    for (const auto& [field, value] : headers) {
        if (field.size() == name.size() && strncasecmp(field.data(), name.data(), name.size()) == 0)
            return std::string_view(value);
    }
    return std::nullopt;
}

HttpResponse HttpResponse::text(int status, std::string body) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}
