#pragma once
// What every command needs: the storage, the tables' sizes, the settings and the clock; the shop
// rows and the nickname word filter (both empty unless loaded).
#include <functional>

#include "server/core/BadWordList.h"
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
};
