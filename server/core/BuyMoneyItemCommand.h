#pragma once
// "buymoneyitem": credits one store purchase. The purchase's original JSON must carry the store's
// signature and agree with the request's order id, product id, token and time; the product must be
// a shop row's. Each order id is credited once (AlreadyCredited afterwards), an event package once
// per account. See docs/protocol.md.
#include <cstdint>
#include <string>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

struct PurchaseResult {
    enum class Outcome {
        Credited,         // the jewels are the player's
        AlreadyCredited,  // the order was credited before, or the event package is owned: nothing given
    };
    Outcome outcome = Outcome::Credited;
    std::string productId;
    int32_t jewels = 0;     // credited
    int32_t shopIndex = 0;  // the shop row's index
};

class BuyMoneyItemCommand {
  public:
    static PurchaseResult run(ServiceContext& context, const Request& request);
};
