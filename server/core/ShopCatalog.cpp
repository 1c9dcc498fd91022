/*
 * Reads the shop table into typed rows and answers product lookups over them. The file text is cut
 * into rows, the four needed columns are found by their header names, and the cells are converted;
 * one malformed row rejects the whole table. Splitting works on views into the caller's text, and
 * the product id is copied into its row, so the finished catalog does not depend on that text.
 */
#include "server/core/ShopCatalog.h"

#include <algorithm>
#include <charconv>

#include "server/core/FileText.h"

namespace {

// The piece after the last row end is kept even when empty: "h\r\na;" gives "h", "a" and "". A
// "\r" without a following "\n" stays part of its row.
std::vector<std::string_view> splitRows(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ';' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            pieces.push_back(text.substr(start, i - start));
            if (text[i] == '\r') ++i;
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(std::min(start, text.size())));
    return pieces;
}

std::vector<std::string_view> splitCells(std::string_view row) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        size_t bar = row.find('|', start);
        cells.push_back(
            row.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return cells;
        start = bar + 1;
    }
}

// Accepts only a text that is a 32-bit number from first to last character; an empty cell, a
// leading space or an overflow gives nullopt.
std::optional<int32_t> parseInt(std::string_view text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<size_t> column(const std::vector<std::string_view>& header, std::string_view name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return i;
    return std::nullopt;
}

}  // namespace

std::optional<ShopCatalog> ShopCatalog::parse(std::string_view text, std::string& error) {
    std::vector<std::string_view> pieces = splitRows(text);
    if (pieces.size() < 2) {
        error = "the shop table has no header row end";
        return std::nullopt;
    }
    std::vector<std::string_view> header = splitCells(pieces[0]);
    std::optional<size_t> index = column(header, "index"), category = column(header, "Category"),
                          code = column(header, "GoogleCode"), value = column(header, "GetValue");
    if (!index || !category || !code || !value) {
        error = "the shop table lacks index, Category, GoogleCode or GetValue";
        return std::nullopt;
    }
    std::vector<ShopRow> rows;
    // Leaves out the header and the piece after the last row end, the same count as
    // TableSizes::countSlots. "h;a;b;" has four pieces and gives slots 0 and 1.
    for (size_t slot = 0; slot + 2 < pieces.size(); ++slot) {
        std::vector<std::string_view> cells = splitCells(pieces[slot + 1]);
        // The rightmost needed column decides whether a row is long enough, so a short row is
        // reported as malformed and its cells are never indexed.
        const size_t last = std::max({*index, *category, *code, *value});
        std::optional<int32_t> i = cells.size() > last ? parseInt(cells[*index]) : std::nullopt;
        std::optional<int32_t> c = cells.size() > last ? parseInt(cells[*category]) : std::nullopt;
        std::optional<int32_t> v = cells.size() > last ? parseInt(cells[*value]) : std::nullopt;
        if (!i || !c || !v) {
            error = "shop table row " + std::to_string(slot) + " is malformed";
            return std::nullopt;
        }
        rows.push_back(ShopRow{slot, *i, *c, std::string(cells[*code]), *v});
    }
    return ShopCatalog(std::move(rows));
}

std::optional<ShopCatalog> ShopCatalog::load(const std::string& dataDir, std::string& error) {
    const std::string path = dataDir + "/GameTable/SHT";
    std::optional<std::string> text = FileText::read(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::optional<ShopCatalog> catalog = parse(*text, error);
    if (!catalog) error = path + ": " + error;
    return catalog;
}

const ShopRow* ShopCatalog::findProduct(std::string_view productId) const {
    // Without this an empty id would match a sold row whose product id cell is empty.
    if (productId.empty()) return nullptr;
    for (const ShopRow& row : rows_) {
        bool sold = row.category == kEventPackage || row.category == kJewelPack;
        // The pointer refers into rows_, so it must not be used after this catalog is gone.
        if (sold && row.productId == productId) return &row;
    }
    return nullptr;
}

std::optional<int32_t> ShopCatalog::jewelPackBase(const ShopRow& row) {
    // Finds the last character that is not a digit: index 4 in "jpcd_5000", so the tail starts at
    // 5. An id made only of digits is its own tail, and one ending in a letter leaves an empty
    // tail, which parseInt refuses.
    size_t digits = row.productId.find_last_not_of("0123456789");
    std::string_view tail =
        std::string_view(row.productId).substr(digits == std::string::npos ? 0 : digits + 1);
    std::optional<int32_t> base = parseInt(tail);
    if (!base || *base <= 0) return std::nullopt;
    return base;
}
