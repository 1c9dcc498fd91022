#pragma once
// One credited store purchase. The order id is the store's own and unique: a purchase is credited
// at most once per order id.
#include <cstdint>
#include <string>

struct Purchase {
    std::string orderId;
    std::string productId;
    int32_t shopIndex = -1;    // the shop table row credited
    int32_t jewels = 0;        // what the server credited for it
    int64_t purchaseTime = 0;  // the store's purchase time, milliseconds since 1970
    double creditedAt = 0;     // seconds since 1970
};
