// A database that fails answers every command with its own "0" reply, never a crash or a success.
#include <gtest/gtest.h>

#include "server/api/RequestHandler.h"
#include "server/core/ServerLog.h"
#include "server/storage/StorageError.h"

namespace {

// Stands in for a database whose every transaction throws, to check that the request handler turns
// the exception into a reply.
class FailingStorage : public Storage {
  public:
    void runTransaction(const TransactionWork&) override { throw StorageError("disk I/O error"); }
};

}  // namespace

TEST(ServerStorageFailure, EveryCommandRepliesZero) {
    ServerLog::setQuiet(true);
    FailingStorage storage;
    // The clock is fixed at 0, so replies cannot depend on the time.
    GameService service(ServiceContext{storage, TableSizes{1, 1, 1, 1}, {}, [] { return 0.0; }});
    RequestHandler handler(service, std::string(32, 'k'));
    for (const char* command : {"login", "saveuserdata", "getmaillist", "reporthack"}) {
        // One request carries the fields for all four commands, so only the command name varies.
        Request request({{"select", command},
                         {"GoogleID", "g"},
                         {"UserNickName", ""},
                         {"UserID", "1"},
                         {"UserIDLoginKey", "1"},
                         {"LoginKey", "5"}});
        // For login the whole reply must be "login?0&".
        EXPECT_EQ(handler.answer(request).text(), std::string(command) + "?0&");
    }
    ServerLog::setQuiet(false);
}
