#pragma once
// What every command needs: the storage, the tables' sizes, the settings and the clock; the shop
// rows and the nickname word filter (both empty unless loaded); the failed key checks counted.
#include <functional>
#include <memory>

#include "server/core/BadWordList.h"
#include "server/core/KeyFailureBudget.h"
#include "server/core/ServerMetrics.h"
#include "server/core/ServerSettings.h"
#include "server/core/ShopCatalog.h"
#include "server/core/StateValidator.h"
#include "server/core/TableSizes.h"
#include "server/storage/Storage.h"

struct ServiceContext {
    Storage& storage;
    TableSizes tables;
    ServerSettings settings;
    std::function<double()> now;  // seconds since 1970 UTC
    StateValidator validator{tables};
    ShopCatalog shop{};
    BadWordList badWords{};
    ServerMetrics* metrics = nullptr;  // counts every request when set (the operators' metrics)
    // Shared by the copies of a context, as the counts are the server's, not a command's.
    std::shared_ptr<KeyFailureBudget> keyFailures = std::make_shared<KeyFailureBudget>();
};
