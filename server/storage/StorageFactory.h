#pragma once
// Opens the storage a database URL names:
//   sqlite:PATH                    an SQLite file (":memory:" for a private in-memory one)
//   postgresql://... postgres://... a PostgreSQL database, in libpq's URL form
#include <memory>
#include <string>

#include "server/storage/Storage.h"

struct OpenedStorage {
    std::unique_ptr<Storage> storage;
    int schemaVersion = 0;
};

class StorageFactory {
  public:
    // True when the URL names one of the engines above (it may still fail to open).
    static bool recognises(const std::string& url);
    // Opens and migrates the storage. Throws StorageError when the URL is not recognised or the
    // database cannot be opened or migrated; the message never holds the URL's password.
    static OpenedStorage open(const std::string& url, size_t connections = 8);
    // The URL with any password replaced by "***", for logs.
    static std::string redacted(const std::string& url);
};
