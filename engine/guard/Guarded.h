#pragma once
// Numbers kept obscured in memory, so a memory scanner searching for the value shown on screen
// does not find it, and a changed stored form is noticed.
//
//   engine::GuardedInt gold = 100;
//   gold += 25;              // reads and writes like an int
//   if (gold >= price) ...
//
// The value is stored xored with a per-process random key, next to a check word derived from the
// value. A read whose check does not match reports CheatKind::GuardedValueTampered once (the
// stored form is then accepted as the new value) and returns the value as stored.
#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/guard/CheatDetector.h"
#include "engine/guard/GuardKey.h"

namespace engine {

template <typename T>
class Guarded {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float>,
                  "Guarded supports int32_t, int64_t and float");

  public:
    Guarded() { store(T{}); }
    Guarded(T value) { store(value); }  // NOLINT: implicit on purpose, it stands in for a plain number

    Guarded& operator=(T value) {
        store(value);
        return *this;
    }

    // Reads the value; a tampered stored form is reported once and then taken as the value.
    T get() const {
        uint64_t bits = obscured_ ^ guardKey().mask;
        if (checkFor(bits) != check_) {
            check_ = checkFor(bits);
            CheatDetector::report(CheatKind::GuardedValueTampered);
        }
        return fromBits(bits);
    }
    operator T() const { return get(); }  // NOLINT: implicit on purpose

    // Integer arithmetic wraps on overflow instead of being undefined.
    Guarded& operator+=(T delta) { return *this = add(get(), delta); }
    Guarded& operator-=(T delta) { return *this = subtract(get(), delta); }
    Guarded& operator*=(T factor) { return *this = multiply(get(), factor); }
    Guarded& operator++() { return *this += T{1}; }
    Guarded& operator--() { return *this -= T{1}; }
    T operator++(int) {
        T old = get();
        store(add(old, T{1}));
        return old;
    }
    T operator--(int) {
        T old = get();
        store(subtract(old, T{1}));
        return old;
    }

    // Test hook: flips bits of the stored form as a memory editor would.
    void corruptForTest(uint64_t flipMask) { obscured_ ^= flipMask; }

  private:
    using Unsigned = std::conditional_t<std::is_same_v<T, int64_t>, uint64_t, uint32_t>;
    static T add(T a, T b) {
        if constexpr (std::is_floating_point_v<T>)
            return a + b;
        else
            return static_cast<T>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
    }
    static T subtract(T a, T b) {
        if constexpr (std::is_floating_point_v<T>)
            return a - b;
        else
            return static_cast<T>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b));
    }
    static T multiply(T a, T b) {
        if constexpr (std::is_floating_point_v<T>)
            return a * b;
        else
            return static_cast<T>(static_cast<Unsigned>(a) * static_cast<Unsigned>(b));
    }
    static uint64_t toBits(T value) {
        if constexpr (std::is_same_v<T, float>)
            return std::bit_cast<uint32_t>(value);
        else if constexpr (std::is_same_v<T, int32_t>)
            return static_cast<uint32_t>(value);
        else
            return static_cast<uint64_t>(value);
    }
    static T fromBits(uint64_t bits) {
        if constexpr (std::is_same_v<T, float>)
            return std::bit_cast<float>(static_cast<uint32_t>(bits));
        else if constexpr (std::is_same_v<T, int32_t>)
            return static_cast<int32_t>(static_cast<uint32_t>(bits));
        else
            return static_cast<int64_t>(bits);
    }
    // A keyed 64-bit mix (the splitmix64 finaliser): any change of the value changes the check.
    static uint64_t checkFor(uint64_t bits) {
        uint64_t z = bits ^ guardKey().check;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    void store(T value) {
        uint64_t bits = toBits(value);
        obscured_ = bits ^ guardKey().mask;
        check_ = checkFor(bits);
    }

    uint64_t obscured_ = 0;
    mutable uint64_t check_ = 0;
};

using GuardedInt = Guarded<int32_t>;
using GuardedLong = Guarded<int64_t>;
using GuardedFloat = Guarded<float>;

}  // namespace engine
