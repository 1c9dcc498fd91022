#pragma once
// "buymoneyitem": credits one store purchase. The purchase's original JSON must carry the store's
// signature and agree with the request's order id, product id, token and time; the product must be
// a shop row's. Each order id is credited once ("3" afterwards), an event package once per account.
// Reply "1": one record (product id, jewels, product id, shop row). See docs/protocol.md.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class BuyMoneyItemCommand {
  public:
    static Reply run(ServiceContext& context, const Request& request);
};
