/*
 * Keeps routes in the order they were added and picks one by a linear scan over path, then method.
 * While scanning, dispatch gathers the methods of routes that fit only the path, and that list
 * decides between 404 and 405. Nothing locks the routes, so they have to be added before other
 * threads dispatch.
 */
#include "server/http/HttpRouter.h"

#include <algorithm>
#include <exception>

HttpRouter& HttpRouter::add(std::string method, std::string path, HttpHandler handler) {
    Route route{std::move(method), std::move(path), false, std::move(handler)};
    if (route.path.size() >= 2 && route.path.compare(route.path.size() - 2, 2, "/*") == 0) {
        route.prefix = true;
        route.path.resize(route.path.size() - 2);
    }
    routes_.push_back(std::move(route));
    return *this;
}

bool HttpRouter::Route::matches(const std::string& requestPath) const {
    if (!prefix) return requestPath == path;
    if (requestPath.compare(0, path.size(), path) != 0) return false;
    // What follows the prefix must be "/": "/game/save" fits "/game", "/games" does not.
    return requestPath.size() == path.size() || requestPath[path.size()] == '/';
}

bool HttpRouter::knowsPath(const std::string& path) const {
    for (const Route& route : routes_)
        if (route.matches(path)) return true;
    return false;
}

HttpResponse HttpRouter::dispatch(const HttpRequest& request) const {
    std::vector<std::string> allowed;
    for (const Route& route : routes_) {
        if (!route.matches(request.path)) continue;
        if (route.method == request.method) {
            try {
                return route.handler(request);
            } catch (const std::exception&) {
                return HttpResponse::text(500, "internal error\n");
            }
        }
        if (std::find(allowed.begin(), allowed.end(), route.method) == allowed.end())
            allowed.push_back(route.method);
    }
    if (allowed.empty()) return HttpResponse::text(404, "not found\n");
    HttpResponse response = HttpResponse::text(405, "method not allowed\n");
    std::string allow;
    for (const std::string& method : allowed) allow += (allow.empty() ? "" : ", ") + method;
    response.headers.emplace_back("Allow", allow);
    return response;
}
