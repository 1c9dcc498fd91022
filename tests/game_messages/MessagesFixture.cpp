/*
 * Replaces a file below the fixture's data folder with the given bytes.
 */
#include "MessagesFixture.h"

#include <fstream>

void MessagesTest::writeDataFile(const std::string& path, const std::string& text) const {
    std::ofstream out(folder_ + "/data/" + path, std::ios::binary | std::ios::trunc);
    out << text;
}
