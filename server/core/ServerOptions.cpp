/*
 * Builds the server's options from the environment, an optional settings file and the command
 * line. collect() flattens file and arguments into one list of name and value pairs, and parse()
 * applies them in order through the kSettings table, so the last value of a name wins. The first
 * bad item stops everything with a reason in error. Paths still open are resolved only after the
 * whole list is applied. The key and the store's public key are read by separate calls, since
 * parse() settles only their paths.
 */
#include "server/core/ServerOptions.h"

#include <charconv>
#include <cstdlib>

#include "server/core/FileText.h"
#include "server/core/ServerFiles.h"
#include "server/core/StoreSignature.h"
#include "server/storage/StorageFactory.h"

namespace {

// The whole text must be the number and both limits are allowed: "80" passes, while "80x", " 80",
// "+80" and an empty text give nullopt.
std::optional<long> parseNumber(const std::string& text, long low, long high) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

// Splits at the last colon, so "[::1]:8080" gives host "[::1]" and port 8080. An empty host is
// refused, port 0 is accepted, and host and port are written only once both parts have passed.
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
    // The range tests are negated so that NaN, which from_chars can read and which fails every
    // comparison, is refused too.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !(value >= low) ||
        !(value <= high))
        return std::nullopt;
    return value;
}

// Digits with at most one dot between them: "2" and "2.2" pass; "2.", ".5" and "2.2.1" do not.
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
    // The digit test comes first, so back() is never called on an empty text.
    return digit && text.back() != '.';
}

// One setting: its name (the option without "--") and what its value does to the options; false
// when the value is malformed.
struct Setting {
    const char* name;
    // May change the options and still return false; parse() then drops the whole object, so no
    // half-applied value gets out.
    bool (*apply)(const std::string& value, ServerOptions& options);
};

// On a failed parse the field keeps its earlier value, and the false result makes parse() stop.
template <class T>
bool store(std::optional<T> parsed, T& field) {
    if (parsed) field = *parsed;
    return parsed.has_value();
}

// The low limit must not be negative, or the cast to size_t would turn a small negative number
// into a huge one.
bool storeCount(const std::string& value, long low, long high, size_t& field) {
    std::optional<long> number = parseNumber(value, low, high);
    if (number) field = static_cast<size_t>(*number);
    return number.has_value();
}

// Both limits must fit an int, as the range check is what makes the narrowing cast lossless.
bool storeInt(const std::string& value, long low, long high, int& field) {
    std::optional<long> number = parseNumber(value, low, high);
    if (number) field = static_cast<int>(*number);
    return number.has_value();
}

// A new option needs a row here and a mention in usage(). "config" has no row because collect()
// consumes it, and "key" has none because parse() refuses it with its own message.
const Setting kSettings[] = {
    {"listen", [](const std::string& v, ServerOptions& o) { return parseListen(v, o); }},
    {"console",
     [](const std::string& v, ServerOptions& o) { return parseAddress(v, o.consoleHost, o.consolePort); }},
    {"db",
     [](const std::string& v, ServerOptions& o) {
         if (!StorageFactory::recognises(v)) return false;
         o.databaseUrl = v;
         // Drops the seven characters of "sqlite:", so "sqlite:data/a.db" gives "data/a.db". Any
         // other URL clears the path, so a PostgreSQL URL that overrides a file's SQLite one
         // leaves no old path behind.
         o.sqlitePath = v.rfind("sqlite:", 0) == 0 ? v.substr(7) : std::string();
         return true;
     }},
    {"key-file",
     [](const std::string& v, ServerOptions& o) {
         o.keyFile = v;
         // Set together with the path, so a path the operator chose can be told from the default.
         o.keyFileGiven = true;
         return !v.empty();
     }},
    {"store-public-key",
     [](const std::string& v, ServerOptions& o) {
         // Stores the path without opening it; readStorePublicKey does the reading and checking.
         o.storePublicKeyFile = v;
         return true;
     }},
    {"data",
     [](const std::string& v, ServerOptions& o) {
         o.dataDir = v;
         return !v.empty();
     }},
    {"min-version",
     [](const std::string& v, ServerOptions& o) {
         if (isVersion(v)) o.settings.minVersion = v;
         return isVersion(v);
     }},
    {"day-offset-hours",
     [](const std::string& v, ServerOptions& o) { return storeInt(v, -12, 14, o.settings.dayOffsetHours); }},
    {"min-clear-time",
     [](const std::string& v, ServerOptions& o) {
         return store(parseSeconds(v, 0, 86400), o.settings.minClearTimeSeconds);
     }},
    {"ranking-reward-interval",
     [](const std::string& v, ServerOptions& o) {
         return store(parseSeconds(v, 1, 86400), o.settings.rankingRewardIntervalSeconds);
     }},
    {"threads", [](const std::string& v, ServerOptions& o) { return storeCount(v, 1, 1024, o.threads); }},
    {"request-deadline",
     [](const std::string& v, ServerOptions& o) {
         return store(parseSeconds(v, 0.1, 3600), o.http.requestDeadlineSeconds);
     }},
    {"idle-timeout", [](const std::string& v,
                        ServerOptions& o) { return store(parseSeconds(v, 0.1, 3600), o.http.idleSeconds); }},
    {"max-connections",
     [](const std::string& v, ServerOptions& o) { return storeCount(v, 1, 1000000, o.http.maxConnections); }},
    {"max-connections-per-address",
     [](const std::string& v, ServerOptions& o) {
         // Zero is accepted here, while max-connections must be at least 1.
         return storeCount(v, 0, 1000000, o.http.maxConnectionsPerAddress);
     }},
    {"key-failure-budget",
     [](const std::string& v, ServerOptions& o) {
         return storeInt(v, 1, 1000, o.settings.keyFailureBudget);
     }},
    {"session-idle-timeout",
     [](const std::string& v, ServerOptions& o) {
         // From one minute to 365 days, which is 31536000 seconds.
         return store(parseSeconds(v, 60, 365 * 86400.0), o.settings.keyIdleSeconds);
     }},
    {"account-creations-per-hour",
     [](const std::string& v, ServerOptions& o) {
         return storeInt(v, 1, 1000000, o.settings.accountCreationsPerHour);
     }},
    {"recommend-min-cleared-stages",
     [](const std::string& v, ServerOptions& o) {
         return storeInt(v, 0, 100000, o.settings.recommendMinClearedStage);
     }},
    {"recommend-owner-cap",
     [](const std::string& v, ServerOptions& o) {
         return storeInt(v, 0, 1000000, o.settings.recommendOwnerCap);
     }},
};

// The result points into the static table and stays valid; nullptr means an unknown name.
const Setting* findSetting(const std::string& name) {
    for (const Setting& setting : kSettings)
        if (name == setting.name) return &setting;
    return nullptr;
}

using Assignments = std::vector<std::pair<std::string, std::string>>;

std::string trim(const std::string& text) {
    // Stripping "\r" as well lets files with CRLF line ends work.
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The "name = value" lines of a settings file; nullopt and a reason naming the line otherwise.
std::optional<Assignments> readSettingsFile(const std::string& path, std::string& error) {
    std::optional<std::string> text = FileText::read(path);
    if (!text) {
        error = "cannot read the settings file " + path;
        return std::nullopt;
    }
    Assignments assignments;
    size_t lineNumber = 0;
    for (size_t start = 0; start < text->size();) {
        size_t end = text->find('\n', start);
        // A last line without a line end runs to the end of the text; start then passes the size
        // and the loop ends.
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // The comment is removed before the line is split, so a value cannot contain "#": "data =
        // a#b" yields "a".
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        size_t equals = line.find('=');
        if (equals == std::string::npos) {
            error = path + ":" + std::to_string(lineNumber) + ": expected \"name = value\"";
            return std::nullopt;
        }
        std::string name = trim(line.substr(0, equals));
        // Refused here, where the line number is known; later it would only be reported as an
        // unknown setting.
        if (name == "config") {
            error = path + ":" + std::to_string(lineNumber) + ": a settings file cannot name another";
            return std::nullopt;
        }
        assignments.emplace_back(name, trim(line.substr(equals + 1)));
    }
    return assignments;
}

// The command line as (name, value) pairs, with the settings file it names read in first, so the
// command line's own settings come later and win.
std::optional<Assignments> collect(const std::vector<std::string>& args, std::string& error) {
    Assignments fromFile, fromCommandLine;
    // Arguments are read in pairs, so the value is always a separate argument. "--threads=4" would
    // be taken as a setting named "threads=4".
    for (size_t i = 0; i < args.size(); i += 2) {
        if (args[i].rfind("--", 0) != 0 || args[i].size() < 3) {
            error = "unexpected argument " + args[i];
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return std::nullopt;
        }
        const std::string name = args[i].substr(2);
        if (name != "config") {
            fromCommandLine.emplace_back(name, args[i + 1]);
            continue;
        }
        std::optional<Assignments> file = readSettingsFile(args[i + 1], error);
        if (!file) return std::nullopt;
        // With several --config options the files are joined in the order given, so a later file
        // overrides an earlier one wherever they stand among the arguments.
        fromFile.insert(fromFile.end(), file->begin(), file->end());
    }
    fromFile.insert(fromFile.end(), fromCommandLine.begin(), fromCommandLine.end());
    return fromFile;
}

}  // namespace

// The defaults shown here repeat the initial values in ServerOptions, HttpLimits and
// ServerSettings, and nothing ties them together: change both.
const char* ServerOptions::usage() {
    return "usage: gameserver [--config FILE] --db sqlite:PATH|postgresql://... [--listen 127.0.0.1:8080]\n"
           "                  [--key-file FILE] [--data data] [--store-public-key FILE]\n"
           "                  [--min-version 2.2] [--day-offset-hours 9] [--min-clear-time 0.03]\n"
           "                  [--ranking-reward-interval 60] [--threads N] [--request-deadline 10]\n"
           "                  [--idle-timeout 5] [--max-connections 15000]\n"
           "                  [--max-connections-per-address 64] [--key-failure-budget 20]\n"
           "                  [--session-idle-timeout 86400] [--account-creations-per-hour 30]\n"
           "                  [--recommend-min-cleared-stages 5] [--recommend-owner-cap 20]\n"
           "                  [--console HOST:PORT]\n"
           "       gameserver operator add|list|remove ... (operator accounts of the console)\n"
           "FILE of --config holds the same settings as \"name = value\" lines; the command line wins.\n"
           "Without --key-file (or PB_PAYLOAD_KEY_FILE) the key is payload.key beside the SQLite\n"
           "database, made owner-only on the first start. See docs/protocol.md for every setting.\n";
}

std::optional<ServerOptions> ServerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions options;
    // Read before the settings are applied, so a key-file setting overrides the variable. A
    // variable that is set but empty counts as unset.
    if (const char* keyFile = std::getenv("PB_PAYLOAD_KEY_FILE"); keyFile && *keyFile) {
        options.keyFile = keyFile;
        options.keyFileGiven = true;
    }
    std::optional<Assignments> assignments = collect(args, error);
    if (!assignments) return std::nullopt;
    // Every pair is checked, even one that a later pair overrides, so a bad value in the file
    // fails although the command line replaces it.
    for (const auto& [name, value] : *assignments) {
        const Setting* setting = findSetting(name);
        if (!setting) {
            error = name == "key" ? "the key is never given on the command line: use --key-file FILE"
                                  : "unknown setting " + name;
            return std::nullopt;
        }
        if (!setting->apply(value, options)) {
            error = "bad value for " + name;
            return std::nullopt;
        }
    }
    if (options.databaseUrl.empty()) {
        error = "--db sqlite:PATH or --db postgresql://... is required";
        return std::nullopt;
    }
    // Must follow the loop, since the default depends on the final sqlitePath: "data/a.db" leads
    // to "data/payload.key". keyFileGiven stays false.
    if (options.keyFile.empty()) options.keyFile = ServerFiles::defaultKeyFile(options.sqlitePath);
    return options;
}

std::optional<std::string> ServerOptions::readKey(const std::string& path, std::string& error) {
    std::optional<std::string> text = FileText::read(path);
    if (!text) {
        error = "cannot read the key file " + path;
        return std::nullopt;
    }
    std::string key = *text;
    // The newline goes first, then the carriage return before it: 32 bytes plus CRLF shrink from
    // 34 to 32. Other surplus bytes, such as a trailing space, count towards the length and are
    // refused.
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
    // The text is returned as read, untrimmed; the check above only decides whether it is
    // accepted.
    return *text;
}
