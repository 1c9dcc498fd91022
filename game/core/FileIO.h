#pragma once
// The few small one-line files the game keeps on the device ("OptionState", "IntroShow",
// "tutorial01", "event001"). Files live inside the platform's persistent-data folder. The operations
// are static (the component holds nothing), so they work through Main::m_FileIO or FileIO:: alike.
#include <string>
#include <string_view>

#include "game/core/RegisteredComponent.h"

class FileIO : public RegisteredComponent {
  public:
    // The path of a local file: persistentDataPath()/filename. A name that is empty or holds a path
    // separator or ".." is refused: the result is empty and the reason is logged.
    static std::string pathForDocumentsFile(std::string_view filename);
    // Creates or truncates the file and writes text followed by one line break. False (logged) when
    // the name is refused or the file cannot be written.
    static bool writeStringToFile(std::string_view text, std::string_view filename);
    // The first line of the file without its line break ("\n" or "\r\n"); empty when the file does not
    // exist, cannot be read or the name is refused.
    static std::string readStringFromFile(std::string_view filename);
};
