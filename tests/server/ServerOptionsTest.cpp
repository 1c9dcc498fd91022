// The gameserver command line and its key file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "server/core/ServerOptions.h"

TEST(ServerOptions, ParsesTheCommandLine) {
    std::string error;
    auto options =
        ServerOptions::parse({"--listen", "0.0.0.0:9000", "--db", "sqlite:/tmp/g.db", "--key-file", "k",
                              "--data", "d", "--min-version", "2.21", "--day-offset-hours", "-5"},
                             error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->host, "0.0.0.0");
    EXPECT_EQ(options->port, 9000);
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
    EXPECT_EQ(ServerOptions::parse({"--db", "sqlite:g.db", "--key-file", "k"}, error)->settings.minVersion,
              "2.2");
    auto postgres =
        ServerOptions::parse({"--db", "postgresql://game@db.local/game", "--key-file", "k"}, error);
    ASSERT_TRUE(postgres.has_value()) << error;
    EXPECT_EQ(postgres->databaseUrl, "postgresql://game@db.local/game");
    EXPECT_TRUE(postgres->sqlitePath.empty());
}

TEST(ServerOptions, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {"--db", "sqlite:g.db"},                   // no key file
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
    };
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(ServerOptions::parse(args, error).has_value()) << args.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST(ServerOptions, KeyFileHoldsExactly32Bytes) {
    const std::string path = ::testing::TempDir() + "server_key_test";
    struct Case {
        std::string content;
        bool ok;
    } cases[] = {{std::string(32, 'k'), true},
                 {std::string(32, 'k') + "\n", true},
                 {std::string(31, 'k'), false},
                 {std::string(33, 'k'), false}};
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << c.content;
        std::string error;
        auto key = ServerOptions::readKey(path, error);
        EXPECT_EQ(key.has_value(), c.ok) << c.content.size();
        if (key) {
            EXPECT_EQ(*key, std::string(32, 'k'));
        }
    }
    std::remove(path.c_str());
    std::string error;
    EXPECT_FALSE(ServerOptions::readKey(path, error).has_value());
}
