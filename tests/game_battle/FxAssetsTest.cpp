// The battle's sounds and effect art exist: every sound the sound table lists or the game code plays
// is a playable WAV file of sensible length and level, and every sprite the item, weapon, pet and skill
// tables name, the element badges and frames, the grade marks and the hit effects of combat have art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/core/CommonFuctions.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/ItemTable.h"
#include "game/tables/PetTable.h"
#include "game/tables/SkillTable.h"
#include "game/tables/SoundDataTable.h"
#include "game/tables/WeaponTable.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes of the WAV files unchanged on platforms that translate line
    // ends. A file that cannot be opened gives an empty string, which the callers have to notice
    // through their own checks.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table code serves twice, as the file name in the GameTable folder and as the code given to
// the parser.
template <typename Record>
TableArray<Record> loadTable(const char* code) {
    return GameTableManager::ParseTable<Record>(
        code, readFile(std::string(PB_TEST_DATA_DIR) + "/GameTable/" + code));
}

// What a 16-bit mono PCM WAV file holds, or ok = false with the reason.
struct WavSummary {
    // Stays false on each early return, so a caller may use the length and peak only after
    // checking it.
    bool ok = false;
    std::string problem;
    double seconds = 0;
    int peak = 0;  // largest absolute sample
};

// Builds the number from the highest byte down: the bytes 01 02 00 00 give 513. The unsigned cast
// keeps bytes above 127 from being sign-extended into the upper bits. There is no bounds check, so
// four bytes must be present at the offset.
uint32_t le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

uint16_t le16(const std::string& s, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1])
                                                                         << 8);
}

// Walks the chunks in file order, remembers the sample rate from the format chunk and finishes at
// the first data chunk. Chunks of other kinds are skipped, so extra metadata before the samples
// does no harm.
WavSummary summarise(const std::string& bytes) {
    WavSummary w;
    // 44 bytes is the smallest usual layout: 12 for the RIFF header, 24 for the format chunk and 8
    // for the data chunk's header.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        w.problem = "not a RIFF WAVE file";
        return w;
    }
    uint32_t rate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        uint32_t size = le32(bytes, at + 4);
        size_t body = at + 8;
        // This bound keeps the sample loop below inside the buffer when a file is cut short or
        // states too large a size.
        if (body + size > bytes.size()) {
            w.problem = "chunk " + id + " runs past the end";
            return w;
        }
        if (id == "fmt ") {
            // The fields read are the format tag, where 1 means PCM, the channel count and the
            // bits per sample. The sample rate follows at offset 4.
            if (le16(bytes, body) != 1 || le16(bytes, body + 2) != 1 || le16(bytes, body + 14) != 16) {
                w.problem = "not 16-bit mono PCM";
                return w;
            }
            rate = le32(bytes, body + 4);
        } else if (id == "data") {
            // The rate is still 0 when no format chunk came first. Stopping here also keeps the
            // division for the length from having a zero divisor.
            if (rate == 0 || size == 0) {
                w.problem = rate == 0 ? "data before format" : "no samples";
                return w;
            }
            // The value is widened to int before the absolute value is taken, because 32768, the
            // size of the lowest sample, does not fit in 16 bits. An odd last byte is ignored.
            for (size_t i = body; i + 1 < body + size; i += 2)
                w.peak = std::max(w.peak, std::abs(static_cast<int>(static_cast<int16_t>(le16(bytes, i)))));
            // Each sample takes two bytes, so 88200 bytes at a rate of 44100 last one second.
            w.seconds = static_cast<double>(size / 2) / rate;
            w.ok = true;
            return w;
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size. A chunk of
        // 5 bytes therefore moves on by 6; without this the next chunk name would be read one byte
        // off.
        at = body + size + (size & 1);
    }
    w.problem = "no data chunk";
    return w;
}

// String literals the game's sources hand to the sound player or to a hit (a hit's first literal is
// its effect, the second its sound), and named sound and effect constants and defaults.
struct CodeReferences {
    std::set<std::string> sounds;
    std::set<std::string> hitEffects;
};

// The literals of each call of `call` up to the end of its statement (or the start of a function
// body, for a definition).
std::vector<std::vector<std::string>> callLiterals(const std::string& text, const std::string& call) {
    // Captures the text between two quotes. It knows nothing of escaped quotes, so a literal that
    // contains one would be split.
    static const std::regex literal(R"re("([^"]*)")re");
    std::vector<std::vector<std::string>> calls;
    for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        // A search that fails gives npos, the largest value, so the minimum picks whichever mark
        // exists. If both are missing, the rest of the text is taken. Stopping at the brace keeps
        // literals in a function's body out of its parameter list.
        size_t end = std::min(text.find(';', at), text.find('{', at));
        std::string statement = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::vector<std::string> literals;
        for (std::sregex_iterator it(statement.begin(), statement.end(), literal), end; it != end; ++it)
            literals.push_back((*it)[1]);
        calls.push_back(literals);
    }
    return calls;
}

CodeReferences scanSourceText(const std::string& text) {
    // Matches a name containing Sound that is given a literal, which covers constants, assignments
    // and default arguments. A comparison with == does not match, since a quote must follow the
    // single equals sign.
    static const std::regex namedSound(R"(\w*Sound\w*\s*=\s*"([^"]+)\")");
    static const std::regex namedEffect(R"(\w*EffectName\w*\s*=\s*"([^"]+)\")");
    CodeReferences refs;
    auto collect = [&](const std::regex& re, std::set<std::string>& into) {
        for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
            into.insert((*it)[1]);
    };
    // Only a literal first argument names a sound: PlaySound("name", ...).
    static const std::regex literalFirst(R"(PlaySound\(\s*"([^"]+)\")");
    collect(literalFirst, refs.sounds);
    // The position is counted among the literals, not among the arguments. In a call with a
    // number, "hit-yellow-1" and "SwordHitCritical_4", the first literal is the effect and the
    // second the sound. A call that passed only a sound as a literal would be filed as an effect.
    for (const auto& literals : callLiterals(text, "AddDamage(")) {
        if (literals.size() >= 1) refs.hitEffects.insert(literals[0]);
        if (literals.size() >= 2) refs.sounds.insert(literals[1]);
    }
    // The plain search comes first so that the slower regular expression is skipped for files that
    // cannot match.
    if (text.find("Sound") != std::string::npos) collect(namedSound, refs.sounds);
    if (text.find("EffectName") != std::string::npos) collect(namedEffect, refs.hitEffects);
    return refs;
}

// Every game source file, scanned once.
const CodeReferences& gameSourceReferences() {
    // A static local is filled on first use, so the tests that need the references share one scan
    // of the source tree.
    static const CodeReferences all = [] {
        // Three steps up lead from this file through game_battle and tests to the project root.
        // Moving the file to another depth means changing their number, and the sources must still
        // be there when the test runs.
        const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        CodeReferences refs;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "game")) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            CodeReferences file = scanSourceText(readFile(entry.path()));
            refs.sounds.insert(file.sounds.begin(), file.sounds.end());
            refs.hitEffects.insert(file.hitEffects.begin(), file.hitEffects.end());
        }
        return refs;
    }();
    return all;
}

class FxAssets : public ::testing::Test {
  protected:
    engine::Resources resources{PB_TEST_DATA_DIR, PB_TEST_ASSET_DIR};

    void expectSprite(const std::string& name, const std::string& from) {
        EXPECT_FALSE(name.empty()) << "an empty sprite name in " << from;
        if (!name.empty()) {
            // A missing sprite is a non-fatal failure, so one run lists all of them, each with the
            // row it came from.
            EXPECT_TRUE(resources.sprite(name).found) << "no sprite \"" << name << "\" (" << from << ")";
        }
    }
};

TEST(FxSourceScan, FindsSoundsAndEffectsInCallsConstantsAndDefaults) {
    struct Case {
        const char* text;
        std::set<std::string> sounds;
        std::set<std::string> effects;
    };
    // Arguments that are variables or expressions must yield nothing, since the scan cannot know
    // their value. The last case checks that a literal inside a function's body is not taken for a
    // hit effect.
    const Case cases[] = {
        {R"(sfx->PlaySound("SFX_Aura_01"); PlaySound( "SFX_Charge_01", true);)",
         {"SFX_Aura_01", "SFX_Charge_01"},
         {}},
        {R"(PlaySound(name); PlaySound(alive ? a : b);)", {}, {}},
        {R"(m->AddDamage(2 * d, "hit-yellow-1", "SwordHitCritical_4", true);)",
         {"SwordHitCritical_4"},
         {"hit-yellow-1"}},
        {R"(m->AddDamage(d);)", {}, {}},
        {R"(void AddDamage(float d, std::string_view _HitEffectName = "hit-line-2",
                   std::string_view _HitSound = "SwordHit_1", bool c = false);)",
         {"SwordHit_1"},
         {"hit-line-2"}},
        {R"(constexpr const char* kDeathSound = "Poisonball_MissleExplosion";)",
         {"Poisonball_MissleExplosion"},
         {}},
        {R"(void X::AddDamage(float d) { Log::info("not a sound"); })", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CodeReferences refs = scanSourceText(c.text);
        EXPECT_EQ(refs.sounds, c.sounds);
        EXPECT_EQ(refs.hitEffects, c.effects);
    }
}

TEST_F(FxAssets, EverySoundTableRowIsAPlayableClipOfItsKind) {
    auto sounds = loadTable<SoundDataTable>("SDT");
    // An empty table would skip the loop and pass without checking a single clip.
    ASSERT_FALSE(sounds.empty());
    for (const auto& row : sounds) {
        ASSERT_TRUE(row);
        SCOPED_TRACE(row->m_SoundFileName);
        auto file = resources.soundFile(row->m_SoundFileName);
        ASSERT_TRUE(file) << "no sound file";
        WavSummary wav = summarise(readFile(*file));
        ASSERT_TRUE(wav.ok) << wav.problem;
        // A peak at full scale counts as clipped. The lower limit is 32767 / 20, which is 1638 in
        // whole numbers, or about five percent of full scale.
        EXPECT_LT(wav.peak, 32767) << "clipped";
        EXPECT_GT(wav.peak, 32767 / 20) << "nearly silent";
        // Music loops on its channel and must not repeat too soon; effects are short one-shots.
        if (row->m_isBGM == 1) {
            EXPECT_GE(wav.seconds, 10.0);
        } else {
            EXPECT_LE(wav.seconds, 2.0);
        }
        // rfind from position 0 tests for a prefix, so this applies to Battle01 and its like, on
        // top of the limits for their kind.
        if (row->m_SoundFileName.rfind("Battle0", 0) == 0) {
            EXPECT_GE(wav.seconds, 30.0);
            EXPECT_LE(wav.seconds, 60.0);
        }
    }
}

TEST_F(FxAssets, EverySoundTheCodePlaysIsInTheSoundTableAndOnDisk) {
    auto sounds = loadTable<SoundDataTable>("SDT");
    std::set<std::string> tabled;
    for (const auto& row : sounds)
        if (row) tabled.insert(row->m_SoundFileName);
    const CodeReferences& refs = gameSourceReferences();
    // The combat sounds must be found, or the scan itself is broken.
    for (const char* known : {"SwordSlashLight_2", "SwordHit_1", "SwordHitCritical_4"})
        EXPECT_TRUE(refs.sounds.count(known)) << "the source scan did not find " << known;
    for (std::string name : refs.sounds) {
        std::vector<std::string> clips = {name};
        // "Battle" stands for one of the five battle pieces.
        if (name == "Battle") clips = {"Battle01", "Battle02", "Battle03", "Battle04", "Battle05"};
        for (const std::string& clip : clips) {
            // The table and the file are checked apart, because a clip can have a row without a
            // file or a file without a row.
            EXPECT_TRUE(tabled.count(clip)) << "\"" << clip << "\" is played but not in the sound table";
            EXPECT_TRUE(resources.soundFile(clip)) << "\"" << clip << "\" is played but has no file";
        }
    }
}

TEST_F(FxAssets, EveryIconAndEffectTheTablesNameHasArt) {
    for (const auto& item : loadTable<ItemTable>("ITM"))
        if (item) expectSprite(item->IconFileName, "item " + std::to_string(item->index));
    for (const auto& weapon : loadTable<WeaponTable>("WPT"))
        if (weapon) expectSprite(weapon->IconFileName, "weapon " + std::to_string(weapon->index));
    for (const auto& pet : loadTable<PetTable>("PET"))
        if (pet)
            expectSprite(pet->m_AtkEfffectFileName, "pet " + std::to_string(pet->m_Index) + " attack effect");
    for (const auto& skill : loadTable<SkillTable>("SKT"))
        if (skill)
            expectSprite(skill->m_HitEffectName, "skill " + std::to_string(skill->m_Index) + " effect");
    // Elements count from 0 to 4, while the grades below count from 1 to 5.
    for (int element = 0; element < 5; ++element) {
        std::string e = "element " + std::to_string(element);
        expectSprite(CommonFuctions::GetElementSpriteFileName(element), e);
        expectSprite(CommonFuctions::GetElementPetFrameFileName(element), e + " card frame");
        expectSprite(CommonFuctions::GetElementWeaponFrameFileName(element), e + " weapon frame");
    }
    for (int grade = 1; grade <= 5; ++grade)
        expectSprite(CommonFuctions::GetGradeSpriteFileName(grade), "grade " + std::to_string(grade));
}

TEST_F(FxAssets, EveryHitEffectCombatNamesHasArtOfThatName) {
    const CodeReferences& refs = gameSourceReferences();
    // The default effect must turn up, or an empty scan would let the loop pass without looking at
    // any art.
    EXPECT_TRUE(refs.hitEffects.count("hit-line-2")) << "the source scan did not find the default hit effect";
    for (const std::string& name : refs.hitEffects) expectSprite(name, "a hit effect in the game code");
}

}  // namespace
