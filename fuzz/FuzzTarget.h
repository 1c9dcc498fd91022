#pragma once
// What every fuzz target defines: libFuzzer's entry point and a few inputs it starts from (the
// replay program runs them before the corpus files, and writes them out with --write-seeds).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

std::vector<std::string> BuiltInSeeds();

// Stops the run with a message when a property of the code under test does not hold: the fuzzer
// reports the input as a crash.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

}  // namespace fuzz
