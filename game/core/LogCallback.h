#pragma once
// Debug overlay: while enabled, shows the last log message and the call stack that logged it in two
// labels. It listens beside whatever sink was installed before (that sink, or standard error, still
// gets every message) and puts the previous sink back when disabled. Not part of the game scene
// unless added.
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
class Label;
}

class LogCallback : public engine::Component {
  public:
    ~LogCallback() override;

    engine::Label* m_MessageLabel = nullptr;
    engine::Label* m_TraceLabel = nullptr;

    // The last message ("[level] text") and its call stack, one frame a line (empty before any).
    std::string LastMessage() const;
    std::string LastTrace() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Capture(engine::LogLevel level, std::string_view message);

    engine::Log::Sink m_PreviousSink;
    bool m_Installed = false;
    mutable std::mutex m_Mutex;  // messages may be logged from worker threads
    std::string m_LastMessage;
    std::string m_LastTrace;
    bool m_Changed = false;
};
