/*
 * Prints the failed check to stderr and aborts, so callers never continue.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"

void fuzz::Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}
