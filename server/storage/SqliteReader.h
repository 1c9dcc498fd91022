#pragma once
// One more connection to a WAL database, for transactions that only read: they see the last
// committed state and run beside the writer instead of waiting for its next commit. The connection
// refuses every write at prepare time (an authorizer) and remembers that one was tried, so a work
// that turns out to write is reported and can run again on the writer, whatever it did with the
// refusal. Used by one thread at a time.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "server/storage/SqliteStatementCache.h"
#include "server/storage/StorageTransaction.h"

class SqliteReader {
  public:
    // Opens `path`, which must already hold the schema. Throws StorageError when it cannot.
    explicit SqliteReader(const std::string& path);
    ~SqliteReader();
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    // Runs `work` in one read transaction. False when the work tried to write: its outcome, result
    // or exception, is void and it must run on the writer. Otherwise what the work threw propagates.
    bool run(const std::function<void(StorageTransaction&)>& work);

  private:
    static int authorize(void* self, int action, const char*, const char*, const char*, const char*);
    void finish();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::unique_ptr<SqliteStatementCache> statements_;
    bool writeTried_ = false;
};
