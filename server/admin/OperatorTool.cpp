/*
 * Carries out one operator command: it parses the words and options, opens the storage, and then
 * lists, removes or adds an account through OperatorAccounts. Bad usage is found before the
 * storage is opened, and a password is read only for an add, after the storage has opened. Results
 * go to the output stream, while prompts and errors go to the error stream, so the list can be
 * piped without them.
 */
#include "server/admin/OperatorTool.h"

#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>

#include "server/core/console/ConsoleError.h"
#include "server/core/console/OperatorAccounts.h"
#include "server/storage/StorageError.h"
#include "server/storage/StorageFactory.h"

namespace {

struct ToolArgs {
    std::string verb;
    std::string name;
    std::string role;
    std::string db;
};

// Options and words may come in any order. The error text must be empty on entry, because the last
// check takes any text in it as a failure.
std::optional<ToolArgs> parse(const std::vector<std::string>& args, std::string& error) {
    ToolArgs parsed;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--role" || args[i] == "--db") {
            if (i + 1 >= args.size()) {
                error = args[i] + " needs a value";
                return std::nullopt;
            }
            std::string& target = args[i] == "--role" ? parsed.role : parsed.db;
            // Takes the next argument whatever it looks like and steps over it. A repeated option
            // keeps its last value, and "--role=admin" in one piece counts as unknown.
            target = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            error = "unknown option " + args[i] + " (a password is never given on the command line)";
            return std::nullopt;
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.empty()) {
        error = "add, list or remove?";
        return std::nullopt;
    }
    parsed.verb = words[0];
    // The count includes the verb: "list" stands alone, while "add" and "remove" need a name, so
    // "list bob" is refused for having 2 words instead of 1.
    const size_t wanted = parsed.verb == "list" ? 1 : 2;
    if ((parsed.verb != "add" && parsed.verb != "list" && parsed.verb != "remove") ||
        words.size() != wanted) {
        error = "add NAME, list or remove NAME";
        return std::nullopt;
    }
    if (wanted == 2) parsed.name = words[1];
    if (parsed.verb == "add" && parsed.role.empty()) error = "add needs --role admin or --role viewer";
    // When both the role and the database are missing, this message replaces the one about the
    // role.
    if (parsed.db.empty()) error = "--db URL is required";
    if (!error.empty()) return std::nullopt;
    return parsed;
}

// One line from the terminal with echo off, or from a stream that is no terminal.
std::optional<std::string> readLine(std::istream& in, bool terminal, const char* prompt, std::ostream& err) {
    // Filled and used only for a terminal; other streams never touch the terminal settings.
    termios saved{};
    if (terminal) {
        err << prompt << std::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also discards input typed but not yet read, so keys pressed before the prompt
        // do not become part of the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool got = static_cast<bool>(std::getline(in, line));
    if (terminal) {
        // Echo comes back before the result is looked at, so end of input restores the terminal
        // too. The newline stands in for the Enter that was not echoed.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        err << "\n";
    }
    if (!got) return std::nullopt;
    // Input with CRLF line ends would otherwise leave a carriage return at the end of the
    // password.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> readPassword(std::istream& in, std::ostream& err) {
    // Comparing addresses tells whether the caller passed std::cin itself; a string stream is
    // never taken for a terminal, even when the process has one.
    const bool terminal = &in == &std::cin && isatty(STDIN_FILENO);
    std::optional<std::string> first = readLine(in, terminal, "Password: ", err);
    // Without a terminal one line is enough. An empty line still counts as an answer, unlike end
    // of input.
    if (!first || !terminal) return first;
    std::optional<std::string> again = readLine(in, terminal, "Password again: ", err);
    if (!again || *again != *first) {
        err << "gameserver operator: the passwords differ\n";
        return std::nullopt;
    }
    return first;
}

double wallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* OperatorTool::usage() {
    return "usage: gameserver operator add NAME --role admin|viewer --db URL   (password from the terminal "
           "or stdin)\n"
           "       gameserver operator list --db URL\n"
           "       gameserver operator remove NAME --db URL\n";
}

int OperatorTool::run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err) {
    std::string error;
    std::optional<ToolArgs> parsed = parse(args, error);
    if (!parsed) {
        err << "gameserver operator: " << error << "\n" << usage();
        return 2;
    }
    try {
        OpenedStorage opened = StorageFactory::open(parsed->db, 2);
        OperatorAccounts accounts(*opened.storage, wallClock);
        if (parsed->verb == "list") {
            for (const Operator& op : accounts.list()) out << op.name << "\t" << op.role << "\n";
        } else if (parsed->verb == "remove") {
            accounts.remove(parsed->name);
            out << "operator " << parsed->name << " removed\n";
        } else {
            std::optional<std::string> password = readPassword(in, err);
            // Leaves before add(), so no account is created after end of input or two differing
            // entries.
            if (!password) {
                err << "gameserver operator: no password given\n";
                return 1;
            }
            accounts.add(parsed->name, parsed->role, *password);
            out << "operator " << parsed->name << " added as " << parsed->role << "\n";
        }
        return 0;
    } catch (const ConsoleError& failure) {
        err << "gameserver operator: " << failure.what() << "\n";
    } catch (const StorageError& failure) {
        err << "gameserver operator: " << failure.what() << "\n";
    }
    return 1;
}
