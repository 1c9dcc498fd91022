#pragma once
// Brings the stored nickname claims to the server's key function (NicknameRules::kKeyVersion): a
// claim made by an older one (which folded ASCII case only) is given the folded key of its nickname,
// so a new look-alike of an old nickname is refused. A claim whose new key another account already
// holds (two old nicknames that look alike) keeps its old key, with a warning: both were accepted.
// Runs at start, in batches, before the server takes requests; safe beside other processes.
#include "server/storage/Storage.h"

class NicknameKeys {
  public:
    // The number of claims given their new key.
    static int upgrade(Storage& storage);
};
