#pragma once
// Counts an endpoint's open connections, in all and per client address, and says whether one more
// may be served. Safe from every thread.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

class HttpConnectionLimits {
  public:
    enum class Admission { Admitted, OverAddressLimit, OverTotalLimit };

    // perAddress 0: no limit per address.
    HttpConnectionLimits(size_t total, size_t perAddress) : total_(total), perAddress_(perAddress) {}

    // Counts a new connection from `address` when it is admitted; an admitted one must be released.
    Admission admit(const std::string& address);
    void release(const std::string& address);
    size_t open() const;

  private:
    size_t total_;
    size_t perAddress_;
    mutable std::mutex mutex_;
    size_t open_ = 0;
    std::unordered_map<std::string, size_t> perAddressOpen_;
};
