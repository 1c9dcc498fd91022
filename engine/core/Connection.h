#pragma once
// One subscription to a Signal (engine/core/Signal.h). Move-only; the subscription ends when the
// connection is disconnected, destroyed or overwritten. A connection may outlive its signal; it then
// does nothing.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
// The subscriber list of one signal, shared with its connections so a connection can end its own
// subscription without knowing the signal's type.
class SubscriberList {
  public:
    virtual ~SubscriberList() = default;
    virtual void remove(uint64_t id) = 0;
};
}  // namespace detail

class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SubscriberList> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    Connection(Connection&& other) noexcept
        : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            list_ = std::move(other.list_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto list = list_.lock()) list->remove(id_);
        list_.reset();
        id_ = 0;
    }
    // Subscribed to a signal that still exists.
    bool connected() const { return id_ != 0 && !list_.expired(); }

  private:
    std::weak_ptr<detail::SubscriberList> list_;
    uint64_t id_ = 0;
};

}  // namespace engine
