#pragma once
// The social settings of <data folder>/settings.json, beside the server's:
//     {"social-page": "https://...", "promotion-code": "..."}
// Either may be left out (the build's value then stands). A value that is not a text, a page that is
// not an http(s) address or an empty code is not taken: the reason is logged and the build's value
// stands, since a wrong page address must not stop the game.
#include <string>

#include "game/lobby/SocialSettings.h"

class SocialSetting {
  public:
    static SocialSettings read(const std::string& dataFolder);
};
