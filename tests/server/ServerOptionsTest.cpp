// The gameserver command line and its key file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "server/core/ServerOptions.h"

// Feeds argument lists, settings files and key files to ServerOptions and checks the parsed values
// or the refusal. parse returns an empty optional and fills the error text when it refuses, so the
// cases look at both. Files are written to the temporary folder under names holding the process id
// and are removed at the end of their test.
TEST(ServerOptions, ParsesTheCommandLine) {
    std::string error;
    // The list starts with the first option, without a program name. The value -5 is taken as the
    // offset although it begins with a dash.
    auto options =
        ServerOptions::parse({"--listen", "0.0.0.0:9000", "--db", "sqlite:/tmp/g.db", "--key-file", "k",
                              "--data", "d", "--min-version", "2.21", "--day-offset-hours", "-5"},
                             error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->host, "0.0.0.0");
    EXPECT_EQ(options->port, 9000);
    // The path loses its "sqlite:" prefix while databaseUrl keeps the text as given. For a
    // PostgreSQL address the path stays empty, as checked further down.
    EXPECT_EQ(options->sqlitePath, "/tmp/g.db");
    EXPECT_EQ(options->databaseUrl, "sqlite:/tmp/g.db");
    EXPECT_EQ(options->keyFile, "k");
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->settings.minVersion, "2.21");
    EXPECT_EQ(options->settings.dayOffsetHours, -5);
    auto ranking = ServerOptions::parse({"--db", "sqlite:g.db", "--key-file", "k", "--min-clear-time", "1.5",
                                         "--ranking-reward-interval", "300"},
                                        error);
    ASSERT_TRUE(ranking.has_value()) << error;
    EXPECT_EQ(ranking->settings.minClearTimeSeconds, 1.5);
    EXPECT_EQ(ranking->settings.rankingRewardIntervalSeconds, 300);
    // Without the option the minimum version falls back to a default.
    EXPECT_EQ(ServerOptions::parse({"--db", "sqlite:g.db", "--key-file", "k"}, error)->settings.minVersion,
              "2.2");
    auto postgres =
        ServerOptions::parse({"--db", "postgresql://game@db.local/game", "--key-file", "k"}, error);
    ASSERT_TRUE(postgres.has_value()) << error;
    EXPECT_EQ(postgres->databaseUrl, "postgresql://game@db.local/game");
    EXPECT_TRUE(postgres->sqlitePath.empty());
}

TEST(ServerOptions, RefusesBadArguments) {
    // A key file is optional, so the cases without one are refused for their other arguments. Port
    // 70000 is above the largest, 65535. "nan" needs a case of its own because both less-than and
    // greater-than are false for it, so a simple range check may not catch it.
    const std::vector<std::vector<std::string>> cases = {
        {"--key-file", "k"},                       // no database
        {"--db", "mysql://x", "--key-file", "k"},  // no such engine
        {"--db", "sqlite:", "--key-file", "k"},    // no path
        {"--db", "sqlite:g.db", "--key-file", "k", "--listen", "nohost"},
        {"--db", "sqlite:g.db", "--key-file", "k", "--listen", "h:70000"},
        {"--db", "sqlite:g.db", "--key-file", "k", "--min-version", "2.x"},
        {"--db", "sqlite:g.db", "--key-file", "k", "--day-offset-hours", "30"},
        {"--db", "sqlite:g.db", "--key-file", "k", "--min-clear-time", "nan"},
        {"--db", "sqlite:g.db", "--key-file", "k", "--ranking-reward-interval", "0"},
        {"--db", "sqlite:g.db", "--key-file", "k", "--key", "secret"},  // no key on the command line
        {"--db", "sqlite:g.db", "--key-file"},
        {"--db", "sqlite:g.db", "--max-connections-per-address", "-1"},
        {"--db", "sqlite:g.db", "--request-deadline", "0"},
        {"--db", "sqlite:g.db", "stray"},
        {"--db", "sqlite:g.db", "--config", "/nonexistent/gameserver.conf"},
    };
    for (const auto& args : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check that a
        // refusal gives a reason.
        std::string error;
        EXPECT_FALSE(ServerOptions::parse(args, error).has_value()) << args.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST(ServerOptions, WithoutAKeyFileTheKeyLivesBesideTheDatabase) {
    std::string error;
    auto options = ServerOptions::parse({"--db", "sqlite:/var/lib/pb/game.db"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    // The default takes the database's folder and puts payload.key in it: /var/lib/pb/game.db
    // gives /var/lib/pb/payload.key.
    EXPECT_EQ(options->keyFile, "/var/lib/pb/payload.key");
    // Tells a derived path from one the caller named, which the path alone does not show.
    EXPECT_FALSE(options->keyFileGiven);
    auto given = ServerOptions::parse({"--db", "sqlite:game.db", "--key-file", "/etc/pb/key"}, error);
    ASSERT_TRUE(given.has_value()) << error;
    EXPECT_EQ(given->keyFile, "/etc/pb/key");
    EXPECT_TRUE(given->keyFileGiven);
}

TEST(ServerOptions, ASettingsFileHoldsTheSettingsAndTheCommandLineWins) {
    // The suite runs twice at once under ctest (once on the twice-running storage): a file of its own.
    const std::string path =
        ::testing::TempDir() + "gameserver_settings_test." + std::to_string(getpid()) + ".conf";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // parse reads it. The lines cover a full comment, a comment after a value, leading blanks, no
    // blanks around the equals sign and an empty line.
    std::ofstream(path) << "# the test server\n"
                           "listen = 0.0.0.0:9100\n"
                           "db = postgresql://game@db/game?sslmode=require   # the shared database\n"
                           "  max-connections-per-address=8\n"
                           "\n"
                           "idle-timeout = 2.5\n";
    std::string error;
    auto options = ServerOptions::parse({"--config", path, "--listen", "127.0.0.1:9200"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    // 9200 from the command line replaces the file's 9100.
    EXPECT_EQ(options->port, 9200);
    // The comment and the blanks before it are gone, but the second equals sign, inside the
    // address, stays part of the value.
    EXPECT_EQ(options->databaseUrl, "postgresql://game@db/game?sslmode=require");
    EXPECT_EQ(options->http.maxConnectionsPerAddress, 8u);
    EXPECT_EQ(options->http.idleSeconds, 2.5);
    // The command line wins even when it comes before the file.
    auto before = ServerOptions::parse({"--listen", "127.0.0.1:9300", "--config", path}, error);
    ASSERT_TRUE(before.has_value()) << error;
    EXPECT_EQ(before->port, 9300);

    struct Case {
        const char* text;
        // A fragment the message must contain; ":2:" is the number of the offending line in the
        // file.
        const char* error;
    } refused[] = {
        {"db = sqlite:g.db\nlisten 127.0.0.1:1\n", ":2: expected"},
        {"db = sqlite:g.db\nkey = secret\n", "never given on the command line"},
        {"db = sqlite:g.db\nthreads = many\n", "bad value for threads"},
        {"config = other.conf\n", "cannot name another"},
        {"db = sqlite:g.db\ncolour = blue\n", "unknown setting colour"},
    };
    for (const Case& c : refused) {
        // Opening the file again truncates it, so each case sees only its own text.
        std::ofstream(path) << c.text;
        EXPECT_FALSE(ServerOptions::parse({"--config", path}, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
    std::remove(path.c_str());
}

TEST(ServerOptions, KeyFileHoldsExactly32Bytes) {
    const std::string path = ::testing::TempDir() + "server_key_test." + std::to_string(getpid());
    // 33 bytes pass when the last is a line end and fail when it is one more key character, so
    // length alone does not decide.
    struct Case {
        std::string content;
        bool ok;
    } cases[] = {{std::string(32, 'k'), true},
                 {std::string(32, 'k') + "\n", true},
                 {std::string(31, 'k'), false},
                 {std::string(33, 'k'), false}};
    for (const Case& c : cases) {
        // Binary mode keeps the line end a single byte on any platform.
        std::ofstream(path, std::ios::binary) << c.content;
        std::string error;
        auto key = ServerOptions::readKey(path, error);
        EXPECT_EQ(key.has_value(), c.ok) << c.content.size();
        if (key) {
            // The trailing line end is not part of the key returned.
            EXPECT_EQ(*key, std::string(32, 'k'));
        }
    }
    std::remove(path.c_str());
    std::string error;
    // The file was removed just above, so this covers a path that does not exist.
    EXPECT_FALSE(ServerOptions::readKey(path, error).has_value());
}
