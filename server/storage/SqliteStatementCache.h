#pragma once
// Prepared statements kept for reuse on one SQLite connection. Preparing is most of the cost of a
// short statement, and the server runs the same few dozen texts over and over. While a cache is
// installed on a thread, every SqliteStatement made on that thread for its connection takes a
// prepared statement from it and hands it back, reset, when done; elsewhere statements are prepared
// and finalized as before. Only the connection's own thread may use a cache.
#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SqliteStatementCache {
  public:
    // Texts beyond this many distinct ones are prepared each time (statements built from input).
    static constexpr size_t kMaxTexts = 256;
    // Idle statements kept per text (as many as are open at once in one transaction, normally one).
    static constexpr size_t kMaxIdlePerText = 8;

    explicit SqliteStatementCache(sqlite3* db) : db_(db) {}
    ~SqliteStatementCache();  // finalizes every kept statement; call before closing the connection
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    // Makes `cache` the one statements on this thread use (nullptr: none).
    static void install(SqliteStatementCache* cache);

    // Installs a cache on this thread for as long as it lives, then puts the previous one back.
    class Installed {
      public:
        explicit Installed(SqliteStatementCache* cache) : previous_(installed()) { install(cache); }
        ~Installed() { install(previous_); }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

      private:
        SqliteStatementCache* previous_;
    };
    // The cache installed on this thread, or nullptr.
    static SqliteStatementCache* installed();
    // The cache installed on this thread for `db`, or nullptr.
    static SqliteStatementCache* forConnection(sqlite3* db);

    // A prepared statement for `sql` (nullptr with the connection's error when it does not prepare).
    sqlite3_stmt* take(std::string_view sql);
    // Takes back a statement from take(): reset, its bindings cleared, kept for the next take().
    void giveBack(sqlite3_stmt* statement);
    // Finalizes every kept statement.
    void clear();

  private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3* db_;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> idle_;
};
