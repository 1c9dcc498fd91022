#pragma once
// The files the standalone server keeps: its SQLite database (and the journal files SQLite makes
// beside it, which take the database's mode) and its payload key. They hold every player's identity
// and session key, so the server makes them owner-only: missing folders 0700, new files 0600.
#include <string>

class ServerFiles {
  public:
    // Creates the database's missing folders and the empty file, owner-only; an existing file that
    // other users may open is left as it is, with a warning in the log. False and a reason when the
    // place cannot be made.
    static bool prepareDatabase(const std::string& path, std::string& error);
    // Creates the missing folders of `path` (not the last part), each mode 0700.
    static bool createFolders(const std::string& path, std::string& error);
    // The key file used when none is given: "payload.key" beside the SQLite database, or in the
    // working folder for PostgreSQL.
    static std::string defaultKeyFile(const std::string& sqlitePath);
};
