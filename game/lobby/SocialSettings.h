#pragma once
// Settings of the social windows, like the server's address a setting of the build: the page the
// promotion window opens in the browser and the promotion code it accepts.
#include <string>

struct SocialSettings {
    std::string socialPageUrl = "https://www.facebook.com/pocketblade";
    std::string promotionCode = "plumtower";
};
