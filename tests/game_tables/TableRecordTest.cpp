// Records: columns land in their fields, derived fields follow the record rules.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/tables/GameTableManager.h"
#include "tests/game_tables/TableFixtures.h"

using namespace tablefixture;

namespace {

// A row whose every number cell holds its column number and every text cell "c<column>".
Cells NumberedCells(const std::string& code) {
    // Since each cell differs from its neighbours, a field read from the wrong column shows up as
    // a wrong value. A number list cell holds one number and so gives a list of one element.
    Cells cells;
    const std::string& kinds = Schemas().at(code);
    for (size_t column = 0; column < kinds.size(); ++column)
        cells.push_back(kinds[column] == 't' ? "c" + std::to_string(column) : std::to_string(column));
    return cells;
}

// Takes ownership of the only record out of the table. A malformed cell throws from ParseTable,
// and at(0) throws if there is no slot; a skipped row would come back as null.
template <typename Record>
std::unique_ptr<Record> Parse(const std::string& code, const Cells& cells) {
    auto table = GameTableManager::ParseTable<Record>(code, Table({Row(cells)}));
    return std::move(table.at(0));
}

// The texts NumberedCells writes into kLanguageCount neighbouring columns starting at first, in
// language order.
LanguageSet Texts(int first) {
    LanguageSet set;
    for (int i = 0; i < kLanguageCount; ++i) set[i] = "c" + std::to_string(first + i);
    return set;
}

// Expected values are column numbers, so each line can be checked against the letters in
// Schemas().
TEST(TableRecord, ColumnsLandInTheirFields) {
    auto item = Parse<ItemTable>("ITM", NumberedCells("ITM"));
    EXPECT_EQ(item->m_iGrade, 2);
    EXPECT_EQ(item->ItemName, Texts(3));
    EXPECT_EQ(item->IconFileName, "c9");
    EXPECT_EQ(item->ItemDescription, Texts(10));

    auto shop = Parse<ShopTable>("SHT", NumberedCells("SHT"));
    EXPECT_EQ(shop->itemname, Texts(2));
    EXPECT_EQ(shop->needprice, 9);
    EXPECT_EQ(shop->gettype, 10);
    EXPECT_EQ(shop->getvalue, 11);
    EXPECT_EQ(shop->googlecode, "c12");
    EXPECT_EQ(shop->ShopImageName, Texts(13));
    EXPECT_EQ(shop->m_UnlockStageIndex, 19);
    EXPECT_EQ(shop->NeedPriceText, Texts(20));

    auto pet = Parse<PetTable>("PET", NumberedCells("PET"));
    EXPECT_EQ(pet->m_iElementType, 1);
    EXPECT_FLOAT_EQ(pet->m_fATKInterval, 4.f);
    EXPECT_EQ(pet->m_ATKCnt, 5);
    // Five neighbouring columns, 6 to 10, fill the array in order.
    EXPECT_EQ(pet->m_PassiveIndex, (std::array<int, 5>{6, 7, 8, 9, 10}));
    EXPECT_EQ(pet->m_Name, Texts(11));
    EXPECT_EQ(pet->m_ModelingFileName, "c19");

    auto boss = Parse<BossStageTable>("BST", NumberedCells("BST"));
    EXPECT_EQ(boss->m_iDropWeaponIndex, 4);
    EXPECT_EQ(boss->m_iDropItemIndex, std::vector<int>{5});
    EXPECT_EQ(boss->m_NeedBP, 8);
    EXPECT_EQ(boss->m_Name, Texts(10));

    auto level = Parse<LevelTable>("LVT", NumberedCells("LVT"));
    EXPECT_EQ(level->m_iMinExp, 2);
    EXPECT_EQ(level->m_iBossMobRewardPoint, 9);

    auto skill = Parse<SkillTable>("SKT", NumberedCells("SKT"));
    EXPECT_EQ(skill->m_RuneIndex, std::vector<int>{4});
    EXPECT_FLOAT_EQ(skill->m_SkillATKMultiple, 5.f);
    EXPECT_EQ(skill->m_Description, Texts(12));
    EXPECT_EQ(skill->m_HitEffectName, "c19");

    auto weapon = Parse<WeaponTable>("WPT", NumberedCells("WPT"));
    // The columns hold two groups of element, percent and level, 2 to 4 and 5 to 7, while the
    // record keeps one array per kind. Element 0 of each array comes from the first group and
    // element 1 from the second.
    EXPECT_EQ(weapon->m_vsElementIndex, (std::array<int, 2>{2, 5}));
    EXPECT_EQ(weapon->m_ATKPercent, (std::array<float, 2>{3.f, 6.f}));
    EXPECT_EQ(weapon->m_UnLockLevel, (std::array<int, 2>{4, 7}));
    EXPECT_EQ(weapon->IconFileName, "c14");

    auto talk = Parse<TalkTable>("TKT", NumberedCells("TKT"));
    EXPECT_EQ(talk->m_UnLockLevel, 3);
    EXPECT_EQ(talk->CharName, Texts(5));
    EXPECT_EQ(talk->m_IconFileName, "c11");

    auto quest = Parse<QuestTable>("QST", NumberedCells("QST"));
    EXPECT_EQ(quest->m_Reward, 2);
    EXPECT_EQ(quest->m_IconFileName, "c9");
    // No column feeds this field; it is progress kept at run time and starts at 0.
    EXPECT_EQ(quest->m_CurQuestValue, 0);

    auto rune = Parse<RuneTable>("RNT", NumberedCells("RNT"));
    EXPECT_EQ(rune->m_Description, Texts(8));
    auto passive = Parse<PassiveTable>("PSV", NumberedCells("PSV"));
    EXPECT_EQ(passive->m_Desciption, Texts(7));
    EXPECT_EQ(passive->m_IconFileName, "c13");
    auto line = Parse<CharTalkTable>("CTT", NumberedCells("CTT"));
    EXPECT_EQ(line->Talk, Texts(1));
}

// 5000000000 does not fit in 32 bits, and the second value is the lowest a 64-bit integer can
// hold, so both the range and the sign must survive parsing.
TEST(TableRecord, SixtyFourBitExperience) {
    Cells cells = ValidCells("WPL", 0);
    cells[1] = "5000000000";
    cells[2] = "-9223372036854775808";
    auto level = Parse<WeaponLevelTable>("WPL", cells);
    EXPECT_EQ(level->m_iNextLevelNeedExp, 5000000000LL);
    EXPECT_EQ(level->m_iMinExp, INT64_MIN);
}

// These fields have no column and must keep their initial values after parsing. The last two lines
// check records that were not parsed: their lists start with 4 and 2 elements, which a parsed cell
// replaces instead of extending.
TEST(TableRecord, RunTimeStateStartsAtItsDefaults) {
    EXPECT_EQ(Parse<SkillTable>("SKT", ValidCells("SKT", 0))->m_UseRuneArrayIndex, -1);
    EXPECT_EQ(Parse<StoryTable>("STT", ValidCells("STT", 0))->m_isSaw, 0);
    EXPECT_EQ(Parse<ShopTable>("SHT", ValidCells("SHT", 0))->m_BuyCnt, 0);
    EXPECT_EQ(SkillTable().m_RuneIndex.size(), 4u);
    EXPECT_EQ(BossStageTable().m_iDropItemIndex.size(), 2u);
}

// Grade goes in through the row, rank is set on the parsed record, and the two attack values are
// the expected results without and with rank.
struct GradeCase {
    int grade;
    int rank;
    int baseAttack;
    float attack;
};

class PetAttack : public testing::TestWithParam<GradeCase> {};

// Base attack comes from the grade alone: 100 for grade 1, doubled for each grade up to 1600 for
// grade 5, and 0 outside 1 to 5. Each rank adds a tenth of the base, so grade 3 at rank 4 gives
// 400 + 4 * 40 = 560.
TEST_P(PetAttack, FollowsGradeAndRank) {
    Cells cells = ValidCells("PET", 0);
    cells[2] = std::to_string(GetParam().grade);
    cells[3] = "999";  // the attack column is not used
    auto pet = Parse<PetTable>("PET", cells);
    // Rank changes after parsing, so GetATK must work it in at the call while m_ATK stays at the
    // base value.
    pet->m_CurRank = GetParam().rank;
    EXPECT_EQ(pet->m_ATK, GetParam().baseAttack);
    EXPECT_FLOAT_EQ(pet->GetATK(), GetParam().attack);
}

// The last case multiplies the highest int rank by 160, which is far beyond 32 bits, so the
// product must not be formed as an int.
INSTANTIATE_TEST_SUITE_P(
    TableRecord, PetAttack,
    testing::Values(GradeCase{1, 0, 100, 100}, GradeCase{2, 1, 200, 220}, GradeCase{3, 4, 400, 560},
                    GradeCase{4, 2, 800, 960}, GradeCase{5, 3, 1600, 2080}, GradeCase{6, 5, 0, 0},
                    GradeCase{0, 5, 0, 0},
                    GradeCase{5, 2147483647, 1600, static_cast<float>(1600 + 2147483647LL * 160)}));

// Columns 6 and 8 are the first and third passive. The repeat gives one warning, yet the record
// loads and keeps both values.
TEST(TableRecord, RepeatedPetPassiveOnlyLogs) {
    Cells cells = ValidCells("PET", 0);
    cells[6] = "3";
    cells[8] = "3";
    int warnings = 0;
    auto previous = engine::Log::setSink([&](engine::LogLevel level, std::string_view message) {
        // Only warnings containing "error" count, so another warning logged while parsing would
        // not disturb the result.
        if (level == engine::LogLevel::Warning && message.find("error") != std::string_view::npos) ++warnings;
    });
    auto pet = Parse<PetTable>("PET", cells);
    engine::Log::setSink(previous);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(pet->m_PassiveIndex[2], 3);
}

// Cell 6 starts a run of five monsters, 20 to 24. Cell 8 starts a run of only four cards, 30 to
// 33, and the fifth card is cell 7 taken as it is.
TEST(TableRecord, StageSpawnAndCardListsFromFirstCells) {
    Cells cells = ValidCells("SST", 0);
    cells[6] = "20";
    cells[7] = "25";
    cells[8] = "30";
    auto stage = Parse<StageTable>("SST", cells);
    EXPECT_EQ(stage->m_SpawnNormalMonsterList, (std::array<int, 5>{20, 21, 22, 23, 24}));
    EXPECT_EQ(stage->m_DropPetCardList, (std::array<int, 5>{30, 31, 32, 33, 25}));
}

// Columns 3 to 8 are the six languages, so Talk[0] comes from cell 3 and Talk[5] from cell 8. The
// line break inside cell 3 separates two talk lines without ending the row, and the quotes are
// removed.
TEST(TableRecord, TalkListsPerLanguage) {
    Cells cells = ValidCells("STT", 0);
    cells[3] = "charindex=3\n\"speech=안녕\"";
    cells[8] = "";
    auto story = Parse<StoryTable>("STT", cells);
    EXPECT_EQ(story->Talk[0], (std::vector<std::string>{"charindex=3", "speech=안녕"}));
    EXPECT_EQ(story->Talk[1], std::vector<std::string>{"speech=hello"});
    EXPECT_TRUE(story->Talk[5].empty());
}

// The list must end up empty and not keep the two elements a new record starts with.
TEST(TableRecord, EmptyBossDropCellGivesEmptyList) {
    Cells cells = ValidCells("BST", 0);
    cells[5] = "";
    EXPECT_TRUE(Parse<BossStageTable>("BST", cells)->m_iDropItemIndex.empty());
}

// The rune is a position in the skill's rune array, not a rune's index; -1 means none is chosen.
struct SkillCase {
    int skill;
    int rune;
    float needMP;
    float coolTime;
    float coolTimeWithPassive;
};

class SkillCosts : public testing::TestWithParam<SkillCase> {};

// The record is filled by hand with 10 MP and 20 seconds, so the results show only the rune and
// passive rules. The passive takes a tenth off the cool time after the rune has acted: 20 becomes
// 18, and a doubled 40 becomes 36.
TEST_P(SkillCosts, FollowTheChosenRune) {
    SkillTable skill;
    skill.m_Index = GetParam().skill;
    skill.m_UseRuneArrayIndex = GetParam().rune;
    skill.m_DefaultNeedMP = 10;
    skill.m_fDefaultCoolTime = 20;
    EXPECT_FLOAT_EQ(skill.GetNeedMP(), GetParam().needMP);
    EXPECT_FLOAT_EQ(skill.GetCoolTime(false), GetParam().coolTime);
    EXPECT_FLOAT_EQ(skill.GetCoolTime(true), GetParam().coolTimeWithPassive);
}

// Skill 0 costs nothing with rune 0 and four times the MP with rune 3. Skill 1 costs nothing with
// rune 2 and has twice the cool time with rune 3. Skill 2 costs double with rune 2. The other
// pairs listed keep the defaults, which shows that a rune position has a different effect in each
// skill.
INSTANTIATE_TEST_SUITE_P(TableRecord, SkillCosts,
                         testing::Values(SkillCase{0, -1, 10, 20, 18}, SkillCase{0, 0, 0, 20, 18},
                                         SkillCase{0, 3, 40, 20, 18}, SkillCase{0, 1, 10, 20, 18},
                                         SkillCase{1, 2, 0, 20, 18}, SkillCase{1, 3, 10, 40, 36},
                                         SkillCase{2, 2, 20, 20, 18}, SkillCase{2, 3, 10, 20, 18},
                                         SkillCase{3, 0, 10, 20, 18}, SkillCase{3, 3, 10, 20, 18}));

}  // namespace
