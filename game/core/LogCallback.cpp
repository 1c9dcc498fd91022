/*
 * Taps the log and mirrors the newest message and its call stack into two labels. The sink may run
 * on any logging thread, so Capture only stores strings under m_Mutex and raises m_Changed, and
 * Update carries them to the labels. Messages that arrive between two updates replace one another,
 * so only the last is shown.
 */
#include "game/core/LogCallback.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/ui/Label.h"

namespace {

// The skipped frames count towards this limit, so a trace has at most 24 - 3 = 21 lines.
constexpr int kMaxFrames = 24;
constexpr int kSkippedFrames = 3;  // this capture, the sink wrapper and Log::write

const char* levelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug:
            return "debug";
        case engine::LogLevel::Info:
            return "info";
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
    }
    return "?";
}

std::string currentTrace() {
    std::array<void*, kMaxFrames> frames{};
    int count = ::backtrace(frames.data(), kMaxFrames);
    char** symbols = ::backtrace_symbols(frames.data(), count);
    if (!symbols) return {};
    std::string trace;
    for (int i = kSkippedFrames; i < count; ++i) trace.append(symbols[i]).append("\n");
    // backtrace_symbols returns one allocated block that also holds the strings, so a single free
    // releases everything and the entries must not be freed one by one.
    std::free(symbols);
    return trace;
}

}  // namespace

// The sink points at this component: it must never outlive it.
LogCallback::~LogCallback() {
    OnDisable();
}

void LogCallback::OnEnable() {
    m_PreviousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view message) {
        Capture(level, message);
        if (m_PreviousSink)
            m_PreviousSink(level, message);
        else
            std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()),
                         message.data());
    });
    m_Installed = true;
}

void LogCallback::OnDisable() {
    // The destructor calls this as well; without the guard a second run would replace the restored
    // sink with an empty one.
    if (!m_Installed) return;
    engine::Log::setSink(std::move(m_PreviousSink));
    m_PreviousSink = {};
    m_Installed = false;
}

void LogCallback::Capture(engine::LogLevel level, std::string_view message) {
    // Taken before the lock, so the slow symbol lookup does not hold up Update or other logging
    // threads.
    std::string trace = currentTrace();
    std::lock_guard lock(m_Mutex);
    m_LastMessage = std::string("[") + levelName(level) + "] " + std::string(message);
    m_LastTrace = std::move(trace);
    m_Changed = true;
}

std::string LogCallback::LastMessage() const {
    std::lock_guard lock(m_Mutex);
    return m_LastMessage;
}

std::string LogCallback::LastTrace() const {
    std::lock_guard lock(m_Mutex);
    return m_LastTrace;
}

void LogCallback::Update() {
    std::lock_guard lock(m_Mutex);
    if (!m_Changed) return;
    m_Changed = false;
    if (m_MessageLabel) m_MessageLabel->setText(m_LastMessage);
    if (m_TraceLabel) m_TraceLabel->setText(m_LastTrace);
}
