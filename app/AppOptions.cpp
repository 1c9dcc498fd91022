/*
 * Turns the command-line arguments into either one AppOptions value or one error message. A single
 * pass reads each flag and, where it takes one, the argument after it, then checks and stores the
 * value; the first bad argument ends the parse. Rules that link several options run only after
 * that pass, so the order of the flags doesn't matter to them. The number helpers may already have
 * written their output when they report failure, but none of it gets out, because a failure
 * returns no options at all.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

#include "app/scene/StageShortcut.h"

namespace {

// stod throws on text without a number and on one outside the range of a double; the catch turns
// both into a plain false.
bool parseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        // stod stops at the first character it can't use, so "3s" leaves used at 1 against a size
        // of 2 and is refused. It also reads "inf" and "nan", which isfinite turns away.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Splits at the first lower-case 'x': "450x800" gives "450" and "800". A second 'x' stays in the
// height part and fails there, as in "450x800x2".
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto parse = [](std::string_view s, int& v) {
        // from_chars skips no blanks and takes no plus sign, and an empty side, as in "x800",
        // comes back as an error.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc{} && p == s.data() + s.size() && v >= 64 && v <= 8192;
    };
    std::string_view all(text);
    // With the 'x' as the last character, x + 1 equals the size; substr then gives an empty view
    // instead of throwing, and the height fails to parse.
    return parse(all.substr(0, x), w) && parse(all.substr(x + 1), h);
}

bool parseSeed(const std::string& text, uint64_t& out) {
    // For an unsigned type from_chars takes no minus sign, so "-1" fails, and a number above the
    // 64-bit range returns an error instead of wrapping round.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && p == text.data() + text.size();
}

}  // namespace

// The defaults quoted in this text (3, 450x800, 1800 and 1) are copies of the initial values in
// AppOptions, so a change there needs the same change here.
std::string AppUsage() {
    return "usage: game [--headless] [--screenshot FILE.png] [--at SECONDS] [--size WIDTHxHEIGHT]\n"
           "  --headless        run without a window or sound (the same game loop)\n"
           "  --screenshot F    headless: render the frame at --at seconds of game time to F and exit\n"
           "  --at SECONDS      game time of the screenshot (default 3)\n"
           "  --size WxH        window or output size in pixels (default 450x800)\n"
           "  --window NAME     headless: open the registered window NAME for the screenshot\n"
           "  --language N      0 Korean, 1 English, 2 Japanese, 3 Chinese (simplified),\n"
           "                    4 Chinese (traditional), 5 Spanish; default: the system language\n"
           "  --fps             show the frame rate\n"
           "  --stage TYPE      enter a stage once the login is done: normal, boss, special,\n"
           "                    ranking or ranking2 (until the lobby exists, the way into a fight)\n"
           "  --data-dir DIR    keep the game's files (progress, options, embedded server) in DIR\n"
           "                    instead of ~/.local/share/pocketblade\n"
           "  --server URL      play against the game server at URL instead of the embedded one\n"
           "  --server-key-file F  the 32-byte payload key shared with that server (needs --server)\n"
           "  --store-key-file F   with --server: the sandbox store's private key (PEM) that server\n"
           "                    checks purchases with; without it the store's purchases are off\n"
           "  --autoplay        headless: play a normal stage by itself and print a summary; with\n"
           "                    --screenshot every frame is drawn and the last one is written\n"
           "  --game-seconds N  autoplay: game time to play (default 1800), run as fast as possible\n"
           "  --seed S          autoplay: the battle's random seed (default 1)\n"
           "  --autoplay-without-pets  autoplay: leave pets and runes alone (a baseline to compare with)\n"
           "  The server settings can also be kept in <data folder>/settings.json as\n"
           "  {\"server\": URL, \"server-key-file\": FILE, \"store-key-file\": FILE};\n"
           "  the command line wins.\n";
}

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the flag's value and moves i onto it, so the loop's own ++i
        // goes on to the next flag. The result is null when the flag comes last; otherwise it
        // points into args, so nothing is copied until the value is stored.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)flag;
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Help is only recorded and the parse goes on, so a bad argument after it still ends
            // in an error result.
            o.help = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v || v->empty()) return {std::nullopt, "--screenshot needs a file name"};
            o.screenshotPath = *v;
        } else if (a == "--at") {
            const std::string* v = value("--at");
            // The null test has to come first, and the range tests work on the value parseDouble
            // has just written. Both ends count: 0 and 86400 pass.
            if (!v || !parseDouble(*v, o.atSeconds) || o.atSeconds < 0 || o.atSeconds > 24 * 3600)
                return {std::nullopt, "--at needs a number of seconds between 0 and 86400"};
        } else if (a == "--size") {
            const std::string* v = value("--size");
            if (!v || !parseSize(*v, o.width, o.height))
                return {std::nullopt, "--size needs WIDTHxHEIGHT, each between 64 and 8192"};
            o.sizeGiven = true;
        } else if (a == "--fps") {
            o.showFps = true;
        } else if (a == "--window") {
            const std::string* v = value("--window");
            if (!v || v->empty()) return {std::nullopt, "--window needs a window name"};
            o.previewWindow = *v;
        } else if (a == "--stage") {
            const std::string* v = value("--stage");
            // Parse serves only as a check here; the option keeps the text itself.
            if (!v || !StageShortcut::Parse(*v))
                return {std::nullopt, "--stage needs normal, boss, special, ranking or ranking2"};
            o.stage = *v;
        } else if (a == "--language") {
            const std::string* v = value("--language");
            // Exactly one character from '0' to '5' is let through, so the subtraction below can
            // only give 0 to 5: "3" becomes 3, while "03" is refused.
            if (!v || v->size() != 1 || (*v)[0] < '0' || (*v)[0] > '5')
                return {std::nullopt, "--language needs a language number from 0 to 5"};
            o.language = (*v)[0] - '0';
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-without-pets") {
            o.autoplayPets = false;
        } else if (a == "--game-seconds") {
            const std::string* v = value("--game-seconds");
            // Zero is refused here, unlike for --at; the upper end, 604800 seconds, is still
            // accepted.
            if (!v || !parseDouble(*v, o.gameSeconds) || o.gameSeconds <= 0 || o.gameSeconds > 7 * 24 * 3600)
                return {std::nullopt, "--game-seconds needs a number of seconds above 0, at most a week"};
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v || !parseSeed(*v, o.seed))
                return {std::nullopt, "--seed needs a whole number of 0 or more"};
        } else if (a == "--data-dir" || a == "--server" || a == "--server-key-file" ||
                   a == "--store-key-file") {
            const std::string* v = value(a.c_str());
            if (!v || v->empty()) return {std::nullopt, a + " needs a value"};
            if (a == "--data-dir")
                o.dataDir = *v;
            else if (a == "--server")
                o.serverUrl = *v;
            else if (a == "--server-key-file")
                o.serverKeyFile = *v;
            else
                o.storeKeyFile = *v;
        } else {
            return {std::nullopt, "unknown option: " + a};
        }
    }
    // This must stay ahead of the checks below: it lets --screenshot with --window or --autoplay
    // pass them without --headless being written out.
    if (!o.screenshotPath.empty() && !o.headless) o.headless = true;
    if (!o.previewWindow.empty() && !o.headless) return {std::nullopt, "--window needs --headless"};
    if (o.autoplay && !o.headless) return {std::nullopt, "--autoplay needs --headless"};
    // autoplayPets is false only when its flag was given, so this catches the flag used on its
    // own.
    if (!o.autoplayPets && !o.autoplay) return {std::nullopt, "--autoplay-without-pets needs --autoplay"};
    if (o.autoplay && (!o.previewWindow.empty() || !o.stage.empty()))
        return {std::nullopt, "--autoplay plays a normal stage by itself: no --window or --stage"};
    // Success is a filled options value with an empty error; the failures above return the
    // reverse.
    return {o, {}};
}
