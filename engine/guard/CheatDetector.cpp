/*
 * Logs each report and then hands it to one process-wide callback, if set. The callback lives in a
 * function-local static, and both replacing and reading it happen under the same mutex.
 */
#include "engine/guard/CheatDetector.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::mutex& callbackMutex() {
    static std::mutex mutex;
    return mutex;
}

CheatDetector::Callback& storedCallback() {
    static CheatDetector::Callback callback;
    return callback;
}

}  // namespace

const char* cheatKindName(CheatKind kind) {
    switch (kind) {
        case CheatKind::GuardedValueTampered:
            return "GuardedValueTampered";
        case CheatKind::SpeedHack:
            return "SpeedHack";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

CheatDetector::Callback CheatDetector::setCallback(Callback callback) {
    std::lock_guard lock(callbackMutex());
    return std::exchange(storedCallback(), std::move(callback));
}

void CheatDetector::report(CheatKind kind) {
    Log::warning(std::string("CheatDetector: ") + cheatKindName(kind));
    Callback callback;
    {
        std::lock_guard lock(callbackMutex());
        // Copied under the lock, so a replacement made meanwhile by another thread does not affect
        // this call.
        callback = storedCallback();
    }
    // Called outside the lock so the callback may itself replace the callback.
    if (callback) callback(kind);
}

}  // namespace engine
