// The shipped shop table against the shipped art and texts: every picture a shop row names exists,
// and the shop screens' in-code captions are the shipped numbered texts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/core/ErrorList.h"
#include "game/economy/ShopCaptions.h"
#include "game/tables/GameTableManager.h"

namespace {

// Compares shipped data files with the art and the captions built into the code, without a scene
// or a frame. The helper takes a whole file as raw bytes, and a missing file simply gives an empty
// string. Both tests therefore first make sure that something was parsed.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShopAssets, EveryShopRowNamesAPictureThatExists) {
    auto rows = GameTableManager::ParseTable<ShopTable>(
        "SHT", ReadFile(std::string(PB_TEST_DATA_DIR) + "/GameTable/SHT"));
    // With no rows the loop below would check nothing and pass.
    ASSERT_GT(rows.size(), 0u);
    engine::Resources resources(PB_TEST_DATA_DIR, PB_TEST_ASSET_DIR);
    for (const auto& row : rows)
        for (const std::string& image : row->ShopImageName)
            EXPECT_TRUE(resources.sprite(image).found) << "row " << row->index << ": " << image;
}

TEST(ShopAssets, InCodeCaptionsAreTheShippedNumberedTexts) {
    // The list is static, so leftovers of another test would be compared as if they were shipped.
    ErrorList::Clear();
    ASSERT_GT(
        ErrorList::LoadFromText(ReadFile(std::string(PB_TEST_DATA_DIR) + "/GameTable/ErrorList"), "shipped"),
        0u);
    int checked = 0;
    for (const ErrorListStruct& entry : ErrorList::m_ErrorList) {
        const Caption* caption = ShopCaptions::Find(entry.m_Index);
        // Most numbered texts need no caption in the code and are passed over. The count after the
        // loop catches the opposite case, a caption whose number is absent from the shipped file.
        if (!caption) continue;
        ++checked;
        // The caption and the list must agree on the order of the six languages, not just on their
        // wording.
        for (int language = 0; language < 6; ++language)
            EXPECT_EQ(WindowParts::Text(*caption, language), entry.m_Text[static_cast<size_t>(language)])
                << "text " << entry.m_Index << " language " << language;
    }
    ErrorList::Clear();
    EXPECT_EQ(checked, ShopCaptions::kCount) << "every caption of the table has its numbered text";
}

}  // namespace
