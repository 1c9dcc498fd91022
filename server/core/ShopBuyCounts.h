#pragma once
// The account's shop purchase counts: one decimal entry per shop slot, joined by "," (what login
// sends). Missing or unreadable entries count as 0.
#include <cstdint>
#include <string>
#include <vector>

class ShopBuyCounts {
  public:
    static ShopBuyCounts parse(const std::string& text, size_t slots);
    int32_t at(size_t slot) const { return slot < counts_.size() ? counts_[slot] : 0; }
    // Raises the slot's count by one (saturating at the 32-bit limit).
    void raise(size_t slot);
    std::string text() const;

  private:
    std::vector<int32_t> counts_;
};
