#pragma once
// A short report when the program crashes (a bad memory access, an abort, a floating-point or
// illegal-instruction fault): the signal, the program's version, the stack and the last log lines,
// written to <folder>/crash-report.txt (mode 0600) with async-signal-safe calls only, after which
// the signal takes its normal course. The log never carries keys or passwords, so neither does the
// report. The next start takes the report aside under a dated name and says where it is.
#include <string>

namespace engine {

class CrashReport {
  public:
    static constexpr const char* kFileName = "crash-report.txt";

    // Installs the handlers for the rest of the process; a later call moves the report's folder.
    static void Install(const std::string& folder, const std::string& version);
    // The report an earlier run left in the folder, renamed to crash-report-<YYYYmmdd-HHMMSS>.txt
    // so it is not announced twice; its new path, or empty when there was none.
    static std::string TakePrevious(const std::string& folder);
};

}  // namespace engine
