#pragma once
// The statements of the hottest requests (every command's session check, every save), prepared on
// each connection as it opens, so the server plans them once per connection instead of once per
// request. The library registers them with the server at their first use.
#include <pqxx/connection>

namespace pg_statements {

inline constexpr const char* kAccountByUserId = "account_by_user_id";
// One statement for a whole save: the account's version counter (whose row lock orders two saves of
// one account, in any process), the new version, and the versions beyond the kept ones dropped.
// Given a login key ($12), it stores nothing unless the account still has that key; it returns the
// new version's number, no row when nothing was stored.
inline constexpr const char* kSaveProfile = "save_profile";

void prepareAll(pqxx::connection& connection);

}  // namespace pg_statements
