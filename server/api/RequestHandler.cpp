#include "server/api/RequestHandler.h"

#include <chrono>
#include <exception>

#include "server/api/CommandReplies.h"
#include "server/api/Envelope.h"
#include "server/core/CommandError.h"
#include "server/core/LogThrottle.h"
#include "server/core/ServerLog.h"
#include "server/storage/StorageError.h"

namespace {

// Every request that cannot be read gets this same answer, whatever failed (Base64, padding, JSON,
// limits): a reply that told them apart would let a client decrypt captured traffic a block at a
// time by watching which failure each altered ciphertext gives.
const char kUndecodable[] = "refused: undecodable request\n";

// Any client can cause these lines at will; a flood of them is counted, not written line by line.
LogThrottle g_refusalLines(20);
LogThrottle g_undecodableLines(20);

void logRefusal(const std::string& line) {
    if (std::optional<std::string> note = g_refusalLines.admit()) ServerLog::info(line + *note);
}

// The reason a refusal carries must itself be fit for a reply field, and short.
std::string cleanReason(std::string reason) {
    for (char& c : reason) {
        if (c == '&' || c == '`' || c == '?') c = ' ';
    }
    return ServerLog::printable(reason, 200);
}

Reply mapFailure(std::string_view command, const CommandError& error) {
    switch (error.failure()) {
        case CommandFailure::KeyError:
            return Reply::of("keyerror", "0");
        case CommandFailure::BannedUser:
            return Reply::withBody("banuser", "0", cleanReason(error.what()));
        case CommandFailure::HackBanned:
            return Reply::of("hackbantime", "0");
        case CommandFailure::Refused:
            break;
    }
    return Reply::of(command, "0", {{cleanReason(error.what())}});
}

// The result label of the request metrics for a named failure.
const char* failureName(CommandFailure failure) {
    switch (failure) {
        case CommandFailure::KeyError:
            return "keyerror";
        case CommandFailure::BannedUser:
        case CommandFailure::HackBanned:
            return "banned";
        case CommandFailure::Refused:
            break;
    }
    return "refused";
}

}  // namespace

Reply RequestHandler::answer(const Request& request) {
    const auto started = std::chrono::steady_clock::now();
    std::string_view result = "failed";
    Reply reply = answer(request, result);
    if (ServerMetrics* metrics = service_.context().metrics) {
        const std::string command =
            GameService::knows(request.command()) ? std::string(request.command()) : "unknown";
        metrics->recordRequest(
            command, result,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (result == "storage") metrics->recordStorageError();
    }
    return reply;
}

Reply RequestHandler::answer(const Request& request, std::string_view& result) {
    const std::string command(request.command());
    if (!GameService::knows(command)) {
        logRefusal("unknown command \"" + ServerLog::cut(command, 40) + "\"");
        result = "unknown";
        // The game shows an "error" body as it stands, so it carries no record end.
        return Reply::withBody("error", "0", "unknown command");
    }
    try {
        Reply reply = CommandReplies::of(command, service_.handle(request));
        result = "ok";
        return reply;
    } catch (const CommandError& error) {
        if (error.failure() != CommandFailure::BannedUser)
            logRefusal(command + " refused: " + cleanReason(error.what()));
        result = failureName(error.failure());
        return mapFailure(command, error);
    } catch (const StorageError& error) {
        result = "storage";
        ServerLog::error(command + " storage failure: " + error.what());
    } catch (const std::exception& error) {
        ServerLog::error(command + " failed: " + error.what());
    }
    return Reply::of(command, "0");
}

WireResponse RequestHandler::handle(std::string_view data, std::string_view clientAddress) {
    engine::NetResult<Request> decoded = Envelope::decodeRequest(data, key_);
    if (!decoded) {
        if (std::optional<std::string> note = g_undecodableLines.admit())
            ServerLog::info("request refused: " + decoded.error() + *note);
        return WireResponse{400, kUndecodable, "text/plain"};
    }
    Request request = std::move(decoded).value();
    request.setClientAddress(std::string(clientAddress));
    Reply reply = answer(request);
    return WireResponse{200, Envelope::encodeReply(reply.text(), key_), "text/plain"};
}
