#pragma once
// A bounded map that forgets the least recently used entry when full.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::sdl {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
  public:
    explicit LruCache(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The value for key, marked as most recently used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }

    // Stores value under key (replacing any old value), evicting the oldest entry when full.
    Value& insert(const Key& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_.erase(it->second);
            index_.erase(it);
        }
        if (entries_.size() >= capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        return entries_.front().second;
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }

  private:
    using Entry = std::pair<Key, Value>;
    size_t capacity_;
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine::sdl
