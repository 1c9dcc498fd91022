/*
 * Checks how DesktopPlatform turns its surroundings into answers: locale variables into a
 * language, XDG_DATA_HOME and HOME into a data folder, a file in that folder into a lasting device
 * id, and a URL into a launcher call. Tests that change variables do so through ScopedEnvironment,
 * which undoes the changes at the end of the scope, and the tests that read or prepare files work
 * inside a TempDir. Environment variables belong to the whole process, so these tests must not
 * share it with other threads that read them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/DeviceIdFile.h"
#include "services_test_support.h"

using engine::DesktopPlatform;
using engine::DeviceIdFile;
using engine::SystemLanguage;
using servicestest::TempDir;

namespace {

// A file that cannot be opened gives an empty string, so a comparison with a real id fails instead
// of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sets or clears environment variables for the duration of a test, then restores them.
class ScopedEnvironment {
  public:
    ~ScopedEnvironment() {
        // Undoing in reverse matters when a name is set twice: LC_ALL first gets its later saved
        // value back, then the one from before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) apply(it->first, it->second);
    }
    void set(const std::string& name, std::optional<std::string> value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before apply runs, because setenv may invalidate the pointer
        // that getenv returned. A variable that was absent is saved as nullopt, which is not the
        // same as an empty one.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        apply(name, value);
    }

  private:
    static void apply(const std::string& name, const std::optional<std::string>& value) {
        // An empty string still sets the variable, to nothing; only nullopt removes it. The final
        // 1 lets setenv overwrite an existing value.
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(DesktopPlatform, LanguageFromLocaleTable) {
    // The language code must be a whole part of the name, so "korean" does not count as "ko",
    // while "ES_es" shows that case is ignored. Chinese is split by what follows: TW, HK, MO and
    // Hant give Traditional, and CN, SG, Hans or a bare "zh" give Simplified.
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB@euro", SystemLanguage::English},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh_Hant_TW", SystemLanguage::ChineseTraditional},
        {"es_MX.UTF-8", SystemLanguage::Spanish},
        {"ES_es", SystemLanguage::Spanish},
        {"fr_FR.UTF-8", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Other},
        {"POSIX", SystemLanguage::Other},
        {"", SystemLanguage::Other},
        {"korean", SystemLanguage::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopPlatform::languageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DesktopPlatform, SystemLanguagePrefersLcAllThenLcMessagesThenLang) {
    ScopedEnvironment env;
    // An empty LC_ALL counts as not set, so the choice falls to LC_MESSAGES.
    env.set("LC_ALL", "");
    env.set("LC_MESSAGES", "ja_JP.UTF-8");
    env.set("LANG", "ko_KR.UTF-8");
    DesktopPlatform platform;
    EXPECT_EQ(platform.systemLanguage(), SystemLanguage::Japanese);
    // The same platform object must notice this change, so the language cannot be remembered from
    // the first call.
    env.set("LC_ALL", "es_ES.UTF-8");
    EXPECT_EQ(platform.systemLanguage(), SystemLanguage::Spanish);
    env.set("LC_ALL", std::nullopt);
    env.set("LC_MESSAGES", std::nullopt);
    // LANG still holds the Korean locale from the start and decides once the two stronger
    // variables are gone.
    EXPECT_EQ(platform.systemLanguage(), SystemLanguage::Korean);
    env.set("LANG", std::nullopt);
    EXPECT_EQ(platform.systemLanguage(), SystemLanguage::Other);
}

TEST(DesktopPlatform, PersistentDataPathFollowsXdgThenHome) {
    TempDir root;
    ScopedEnvironment env;
    // Both variables point into the temporary folder, so the folders created here never land in
    // the user's real home.
    env.set("XDG_DATA_HOME", root.path() + "/xdg");
    env.set("HOME", root.path() + "/home");
    EXPECT_EQ(DesktopPlatform("pbtest").persistentDataPath(), root.path() + "/xdg/pbtest");
    // Asking for the path also creates the folder, including the missing parent "xdg".
    EXPECT_TRUE(std::filesystem::is_directory(root.path() + "/xdg/pbtest"));

    // A relative XDG_DATA_HOME is passed over, with the same result as when it is not set at all.
    env.set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DesktopPlatform("pbtest").persistentDataPath(), root.path() + "/home/.local/share/pbtest");
    env.set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DesktopPlatform("pbtest").persistentDataPath(), root.path() + "/home/.local/share/pbtest");
    // An explicit base folder wins over the environment, and its trailing slash must not be
    // doubled in the result.
    EXPECT_EQ(DesktopPlatform("pbtest", root.path() + "/override/").persistentDataPath(),
              root.path() + "/override/pbtest");
}

TEST(DesktopPlatform, DeviceIdIsRandomHexKeptPrivatelyAcrossRuns) {
    TempDir home;
    std::string id = DesktopPlatform("pbtest", home.path()).deviceUniqueIdentifier();
    EXPECT_TRUE(DeviceIdFile::isValid(id)) << id;
    std::string file = home.path() + "/pbtest/deviceid";
    EXPECT_EQ(readFile(file), id);
    struct stat info {};
    // This has to be an ASSERT: after a failed stat the mode would say nothing about the file.
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 leaves read and write to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second object on the same folder plays the part of a restart, so the id it returns has to
    // come from the file.
    DesktopPlatform nextRun("pbtest", home.path());
    EXPECT_EQ(nextRun.deviceUniqueIdentifier(), id);
    EXPECT_EQ(nextRun.deviceUniqueIdentifier(), id);

    TempDir otherHome;
    // A different folder gives a different id, so the id is not computed from the machine or the
    // application name.
    EXPECT_NE(DesktopPlatform("pbtest", otherHome.path()).deviceUniqueIdentifier(), id);
}

TEST(DesktopPlatform, CorruptDeviceIdFileIsReplaced) {
    // Each entry breaks one rule of a valid id, which is 32 lowercase hex digits: empty, not hex,
    // uppercase, 31 digits, 33 digits.
    for (const char* corrupt : {"", "xyz", "0123456789ABCDEF0123456789ABCDEF",
                                "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0"}) {
        TempDir home;
        std::string file = home.path() + "/pbtest/deviceid";
        std::filesystem::create_directories(home.path() + "/pbtest");
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the platform reads it.
        std::ofstream(file) << corrupt;
        std::string id = DesktopPlatform("pbtest", home.path()).deviceUniqueIdentifier();
        EXPECT_TRUE(DeviceIdFile::isValid(id)) << corrupt;
        // The new id must also be written back, or the next run would find the corrupt file and
        // make yet another one.
        EXPECT_EQ(readFile(file), id) << corrupt;
    }
    // A trailing newline from hand editing is not corruption.
    TempDir home;
    std::filesystem::create_directories(home.path() + "/pbtest");
    std::ofstream(home.path() + "/pbtest/deviceid") << "00112233445566778899aabbccddeeff\n";
    // The id comes back without the newline.
    EXPECT_EQ(DesktopPlatform("pbtest", home.path()).deviceUniqueIdentifier(),
              "00112233445566778899aabbccddeeff");
}

TEST(DesktopPlatform, OpenUrlRefusesAnythingButPlainWebAddresses) {
    // A URL is opened only with an http or https scheme, in either case, followed by a host.
    // Spaces, line breaks and other control characters refuse it, even after a valid start.
    struct Case {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://example.com/help?page=1", true},
        {"http://example.com", true},
        {"HTTPS://example.com/", true},
        {"", false},
        {"example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/;$(reboot)&x=`id`", true},  // handed over as one argument, never to a shell
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 22), false},
        {"--help https://example.com", false},
    };
    for (const Case& c : cases) {
        DesktopPlatform platform("pbtest", "/tmp");
        std::vector<std::string> launched;
        // The launcher only records what it is given, so no browser starts.
        platform.setUrlLauncher([&](const std::string& url) {
            launched.push_back(url);
            return true;
        });
        EXPECT_EQ(platform.openUrl(c.url), c.opened) << c.url;
        // Returning false is not enough: a refused URL must not reach the launcher at all.
        EXPECT_EQ(launched.size(), c.opened ? 1u : 0u) << c.url;
    }
    DesktopPlatform failing("pbtest", "/tmp");
    failing.setUrlLauncher([](const std::string&) { return false; });
    // The URL is acceptable here, so the false result can only be the launcher's own failure
    // passed on.
    EXPECT_FALSE(failing.openUrl("https://example.com/"));
}
