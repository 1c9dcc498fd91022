#pragma once
// The shop rows the purchase check needs, read from the same "GameTable/SHT" text the game loads:
// each row's index, category, store product id ("GoogleCode") and "GetValue".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ShopRow {
    size_t slot = 0;  // position in the table: the row's entry in the purchase counts
    int32_t index = 0;
    int32_t category = 0;  // 0 lottery offer, 1 event package, 2 jewel pack
    std::string productId;
    int32_t getValue = 0;  // jewel pack: the first-purchase bonus; event package: the jewels given
};

class ShopCatalog {
  public:
    static constexpr int32_t kEventPackage = 1;
    static constexpr int32_t kJewelPack = 2;

    ShopCatalog() = default;
    explicit ShopCatalog(std::vector<ShopRow> rows) : rows_(std::move(rows)) {}

    // Reads DIR/GameTable/SHT; nullopt and the reason in `error` when it is missing or malformed.
    static std::optional<ShopCatalog> load(const std::string& dataDir, std::string& error);
    // Parses a table text: a header naming the columns, rows ended by "\r\n" or ";", cells split by
    // "|" (the game's format).
    static std::optional<ShopCatalog> parse(std::string_view text, std::string& error);

    // The first row selling `productId` at the store (event packages and jewel packs only).
    const ShopRow* findProduct(std::string_view productId) const;
    // The jewels a jewel pack gives before any bonus: the number its product id ends with
    // ("jpcd_5000" gives 5000); nullopt when the id ends with no number.
    static std::optional<int32_t> jewelPackBase(const ShopRow& row);
    const std::vector<ShopRow>& rows() const { return rows_; }

  private:
    std::vector<ShopRow> rows_;
};
