#pragma once
// A typed change signal: subscribers give a callback and get a Connection; emit calls every callback
// that is subscribed when the emit starts, in the order they subscribed.
//
// Promises:
// - Disconnecting (Connection::disconnect, or destroying or overwriting the Connection) is safe at
//   any time, also from inside a callback of the same signal; a callback disconnected during an emit
//   is not called after that.
// - A callback subscribed during an emit is first called by the next emit.
// - Subscribing with an owner component ties the subscription to it: it ends when the owner is
//   destroyed (Component::keepConnection), so a destroyed window is never called.
// - A Connection may outlive its signal; it then does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

namespace engine {

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Subscribes until the returned Connection ends.
    [[nodiscard]] Connection subscribe(Callback callback) {
        const uint64_t id = list_->add(std::move(callback));
        return Connection(list_, id);
    }
    // Subscribes until the owner is destroyed (the owner keeps the connection).
    void subscribe(Component& owner, Callback callback) {
        owner.keepConnection(subscribe(std::move(callback)));
    }

    void emit(const Args&... args) const {
        // Held for the whole emit: a callback may destroy the signal's owner.
        std::shared_ptr<List> list = list_;
        struct Emitting {
            List& list;
            explicit Emitting(List& l) : list(l) { ++list.emitting; }
            ~Emitting() {
                if (--list.emitting == 0) list.compact();
            }
        } emitting(*list);
        const size_t count = list->entries.size();
        for (size_t i = 0; i < count; ++i) {
            // A copy: a callback that subscribes may grow (and move) the list.
            std::shared_ptr<Entry> entry = list->entries[i];
            if (entry->alive) entry->callback(args...);
        }
    }

    size_t subscriberCount() const { return list_->aliveCount(); }

  private:
    struct Entry {
        uint64_t id;
        Callback callback;
        bool alive = true;
    };
    struct List final : detail::SubscriberList {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t nextId = 1;
        int emitting = 0;

        uint64_t add(Callback callback) {
            entries.push_back(std::make_shared<Entry>(Entry{nextId, std::move(callback)}));
            return nextId++;
        }
        void remove(uint64_t id) override {
            for (auto& entry : entries)
                if (entry->id == id) entry->alive = false;
            if (emitting == 0) compact();
        }
        void compact() {
            std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
        }
        size_t aliveCount() const {
            size_t n = 0;
            for (const auto& entry : entries) n += entry->alive ? 1 : 0;
            return n;
        }
    };

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace engine
