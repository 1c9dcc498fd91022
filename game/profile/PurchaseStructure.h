#pragma once
// A purchase reported by the store billing service, passed on to the server for confirmation.
#include <cstdint>
#include <string>

class PurchaseStructure {
  public:
    std::string packageName;
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string type;
    std::string purchaseToken;
    std::string signature;
    std::string originalJson;
    int64_t purchaseTime = 0;
};
