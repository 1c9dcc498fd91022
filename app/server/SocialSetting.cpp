/*
 * Lays the social values of the settings file over the defaults of a fresh SocialSettings. Each
 * value is checked on its own and replaces its default only when it passes, so a bad page address
 * does not cost a good promotion code. The caller is told of no failure: an absent or malformed
 * file simply gives the defaults.
 */
#include "app/server/SocialSetting.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/server/ServerSetting.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"

namespace {

constexpr const char* kPageKey = "social-page";
constexpr const char* kCodeKey = "promotion-code";

// The text of the key, if the file has it as a text.
std::optional<std::string> textOf(const nlohmann::json& file, const char* key) {
    // An absent key gives nullopt without a warning; only a value of another type is logged.
    auto member = file.find(key);
    if (member == file.end()) return std::nullopt;
    if (!member->is_string()) {
        engine::Log::warning(std::string("settings: \"") + key + "\" is not a text; the built-in one stands");
        return std::nullopt;
    }
    return member->get<std::string>();
}

}  // namespace

SocialSettings SocialSetting::read(const std::string& dataFolder) {
    SocialSettings settings;
    std::ifstream in(ServerSetting::settingsFilePath(dataFolder));
    if (!in) return settings;
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return settings;  // the server setting reports it
    if (auto page = textOf(file, kPageKey)) {
        if (engine::DesktopPlatform::isOpenableUrl(*page))
            settings.socialPageUrl = *page;
        else
            engine::Log::warning(
                "settings: the social page must be an http:// or https:// address; the built-in one stands");
    }
    if (auto code = textOf(file, kCodeKey)) {
        // An empty text is still a text to textOf, so it has to be refused here.
        if (!code->empty())
            settings.promotionCode = *code;
        else
            engine::Log::warning("settings: the promotion code is empty; the built-in one stands");
    }
    return settings;
}
