#include "server/core/ServerOptions.h"

#include <charconv>
#include <cstdlib>

#include "server/core/FileText.h"
#include "server/core/StoreSignature.h"
#include "server/storage/StorageFactory.h"

namespace {

std::optional<long> parseNumber(const std::string& text, long low, long high) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

bool parseAddress(const std::string& text, std::string& host, int& port) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::optional<long> number = parseNumber(text.substr(colon + 1), 0, 65535);
    if (!number) return false;
    host = text.substr(0, colon);
    port = static_cast<int>(*number);
    return true;
}

bool parseListen(const std::string& text, ServerOptions& options) {
    return parseAddress(text, options.host, options.port);
}

// A finite decimal number of seconds within [low, high].
std::optional<double> parseSeconds(const std::string& text, double low, double high) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !(value >= low) ||
        !(value <= high))
        return std::nullopt;
    return value;
}

bool isVersion(const std::string& text) {
    bool digit = false, dot = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !dot && digit) {
            dot = true;
        } else {
            return false;
        }
    }
    return digit && text.back() != '.';
}

}  // namespace

const char* ServerOptions::usage() {
    return "usage: gameserver --listen HOST:PORT --db sqlite:PATH|postgresql://...\n"
           "                  --key-file FILE --data DIR\n"
           "                  [--min-version 2.2] [--day-offset-hours 9] [--threads N]\n"
           "                  [--store-public-key FILE] [--min-clear-time 0.03]\n"
           "                  [--ranking-reward-interval 60] [--console HOST:PORT]\n"
           "       gameserver operator add|list|remove ... (operator accounts of the console)\n"
           "The payload key file may also be named by the environment variable PB_PAYLOAD_KEY_FILE.\n";
}

std::optional<ServerOptions> ServerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions options;
    if (const char* keyFile = std::getenv("PB_PAYLOAD_KEY_FILE")) options.keyFile = keyFile;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (name == "--listen") {
            ok = parseListen(value, options);
        } else if (name == "--console") {
            ok = parseAddress(value, options.consoleHost, options.consolePort);
        } else if (name == "--db") {
            ok = StorageFactory::recognises(value);
            if (ok) options.databaseUrl = value;
            if (ok && value.rfind("sqlite:", 0) == 0) options.sqlitePath = value.substr(7);
        } else if (name == "--key-file") {
            options.keyFile = value;
        } else if (name == "--store-public-key") {
            options.storePublicKeyFile = value;
        } else if (name == "--data") {
            options.dataDir = value;
        } else if (name == "--min-version") {
            ok = isVersion(value);
            if (ok) options.settings.minVersion = value;
        } else if (name == "--day-offset-hours") {
            std::optional<long> hours = parseNumber(value, -12, 14);
            ok = hours.has_value();
            if (ok) options.settings.dayOffsetHours = static_cast<int>(*hours);
        } else if (name == "--min-clear-time") {
            std::optional<double> seconds = parseSeconds(value, 0, 86400);
            ok = seconds.has_value();
            if (ok) options.settings.minClearTimeSeconds = *seconds;
        } else if (name == "--ranking-reward-interval") {
            std::optional<double> seconds = parseSeconds(value, 1, 86400);
            ok = seconds.has_value();
            if (ok) options.settings.rankingRewardIntervalSeconds = *seconds;
        } else if (name == "--threads") {
            std::optional<long> threads = parseNumber(value, 1, 1024);
            ok = threads.has_value();
            if (ok) options.threads = static_cast<size_t>(*threads);
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + name;
            return std::nullopt;
        }
    }
    if (options.databaseUrl.empty()) error = "--db sqlite:PATH or --db postgresql://... is required";
    if (options.keyFile.empty()) error = "--key-file FILE (or PB_PAYLOAD_KEY_FILE) is required";
    if (!error.empty()) return std::nullopt;
    return options;
}

std::optional<std::string> ServerOptions::readKey(const std::string& path, std::string& error) {
    std::optional<std::string> text = FileText::read(path);
    if (!text) {
        error = "cannot read the key file " + path;
        return std::nullopt;
    }
    std::string key = *text;
    if (!key.empty() && key.back() == '\n') key.pop_back();
    if (!key.empty() && key.back() == '\r') key.pop_back();
    if (key.size() != 32) {
        error = "the key file " + path + " must hold exactly 32 bytes";
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> ServerOptions::readStorePublicKey(const std::string& path, std::string& error) {
    std::optional<std::string> text = FileText::read(path);
    if (!text) {
        error = "cannot read the store public key file " + path;
        return std::nullopt;
    }
    if (!StoreSignature::readable(*text)) {
        error = "the store public key file " + path + " holds no PEM public key";
        return std::nullopt;
    }
    return *text;
}
