#pragma once
// A value or the reason there is none. Used by operations whose failure is ordinary (bad input from
// the network), so callers check instead of catching.
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <typename T>
class NetResult {
  public:
    static NetResult success(T value) { return NetResult(std::move(value), {}); }
    static NetResult failure(std::string reason) { return NetResult(std::nullopt, std::move(reason)); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value; only meaningful when ok().
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const& { return *value_; }
    const T* operator->() const { return &*value_; }
    // Why there is no value; empty when ok().
    const std::string& error() const { return error_; }

  private:
    NetResult(std::optional<T> value, std::string error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
