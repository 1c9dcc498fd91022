#pragma once
// The rules of every command, chosen by the request's "select". A command returns its result (see
// CommandResult) or reports a named failure as CommandError; anything else that goes wrong (storage)
// propagates as an exception.
#include <string_view>

#include "server/core/CommandResult.h"
#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

class GameService {
  public:
    explicit GameService(ServiceContext context) : context_(std::move(context)) {}

    // True when `command` is one this server answers.
    static bool knows(std::string_view command);
    // Runs the request's command; the command must be known.
    CommandResult handle(const Request& request);

    ServiceContext& context() { return context_; }

  private:
    ServiceContext context_;
};
