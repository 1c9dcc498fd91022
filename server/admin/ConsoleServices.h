#pragma once
// The core pieces the admin API calls, owned by whoever runs the console (gameserver's main, the
// embedded server, tests).
#include <memory>

#include "server/core/ServerMetrics.h"
#include "server/core/ServiceContext.h"
#include "server/core/console/GameCatalog.h"
#include "server/core/console/MailConsole.h"
#include "server/core/console/OperatorAccounts.h"
#include "server/core/console/PlayerConsole.h"
#include "server/core/console/ReportConsole.h"

class ConsoleServices {
  public:
    // `context` and `metrics` must outlive the services.
    ConsoleServices(ServiceContext& context, GameCatalog catalog, ServerMetrics& metrics)
        : context_(context),
          catalog_(std::move(catalog)),
          metrics_(metrics),
          operators_(context.storage, context.now),
          players_(context, catalog_),
          mails_(context),
          reports_(context) {}

    ServiceContext& context() { return context_; }
    ServerMetrics& metrics() { return metrics_; }
    OperatorAccounts& operators() { return operators_; }
    PlayerConsole& players() { return players_; }
    MailConsole& mails() { return mails_; }
    ReportConsole& reports() { return reports_; }

  private:
    ServiceContext& context_;
    GameCatalog catalog_;
    ServerMetrics& metrics_;
    OperatorAccounts operators_;
    PlayerConsole players_;
    MailConsole mails_;
    ReportConsole reports_;
};
