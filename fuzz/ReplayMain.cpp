// The regression form of a fuzz target: runs its built-in seeds, then every file of the folders (or
// files) named on the command line, or of the target's corpus folder when none is named, and a few
// copies of each with bytes changed by a fixed-seed generator (the same copies on every run). A
// failing input aborts, and the sanitizers report what went wrong.
//   fuzz_target [PATH...]        replay
//   fuzz_target --write-seeds DIR   write the built-in seeds as files (to start a corpus)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

constexpr int kVariantsPerInput = 8;
constexpr double kSlowInputSeconds = 0.5;
constexpr std::chrono::milliseconds kVariantsOnlyBelow{50};

void runOnce(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// The input, then variants of it: a byte replaced, inserted or dropped. The mode byte (the first)
// is kept, so each variant stays in its input's part of the target.
void run(const std::string& input) {
    auto start = std::chrono::steady_clock::now();
    runOnce(input);
    // A slow input (megabytes of request) is replayed alone, to keep the test quick.
    if (std::chrono::steady_clock::now() - start > kVariantsOnlyBelow) return;
    std::minstd_rand random(static_cast<unsigned>(std::hash<std::string>{}(input)));
    for (int i = 0; i < kVariantsPerInput && input.size() > 1; ++i) {
        std::string variant = input;
        size_t at = 1 + random() % (variant.size() - 1);
        switch (random() % 3) {
            case 0:
                variant[at] = static_cast<char>(random());
                break;
            case 1:
                variant.insert(at, 1, static_cast<char>(random()));
                break;
            default:
                variant.erase(at, 1);
        }
        runOnce(variant);
    }
}

size_t replay(const fs::path& path) {
    if (fs::is_directory(path)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) replay(file);
        return files.size();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(2);
    }
    auto start = std::chrono::steady_clock::now();
    run(std::string(std::istreambuf_iterator<char>(in), {}));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > kSlowInputSeconds)
        std::printf("slow input (%.2f s with its variants): %s\n", seconds, path.c_str());
    return 1;
}

int writeSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::string> seeds = fuzz::BuiltInSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(folder / ("seed-" + std::to_string(i)), std::ios::binary);
        out << seeds[i];
    }
    std::printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--write-seeds") return writeSeeds(args[1]);
    if (args.empty()) args.push_back(PB_FUZZ_CORPUS_DIR);
    std::vector<std::string> seeds = fuzz::BuiltInSeeds();
    for (const std::string& seed : seeds) run(seed);
    size_t files = 0;
    for (const std::string& arg : args) files += replay(arg);
    std::printf("%zu built-in seeds and %zu corpus files replayed\n", seeds.size(), files);
    return 0;
}
