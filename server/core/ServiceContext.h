#pragma once
// What every command needs: the storage, the tables' sizes, the settings and the clock.
#include <functional>

#include "server/core/ServerSettings.h"
#include "server/core/StateValidator.h"
#include "server/core/TableSizes.h"
#include "server/storage/Storage.h"

struct ServiceContext {
    Storage& storage;
    TableSizes tables;
    ServerSettings settings;
    std::function<double()> now;  // seconds since 1970 UTC
    StateValidator validator{tables};
};
