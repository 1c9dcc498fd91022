/*
 * Keeps the total and the per-address counts in step under one mutex.
 */
#include "server/http/HttpConnectionLimits.h"

HttpConnectionLimits::Admission HttpConnectionLimits::admit(const std::string& address) {
    std::lock_guard lock(mutex_);
    if (open_ >= total_) return Admission::OverTotalLimit;
    size_t& fromAddress = perAddressOpen_[address];
    // The lookup above may insert a zero count, but a refusal here needs a count of at least one,
    // so a refused address leaves no empty entry behind.
    if (perAddress_ != 0 && fromAddress >= perAddress_) return Admission::OverAddressLimit;
    ++fromAddress;
    ++open_;
    return Admission::Admitted;
}

void HttpConnectionLimits::release(const std::string& address) {
    std::lock_guard lock(mutex_);
    auto found = perAddressOpen_.find(address);
    if (found == perAddressOpen_.end()) return;
    --open_;
    // Addresses without connections are forgotten, so the map never outgrows the open connections.
    if (--found->second == 0) perAddressOpen_.erase(found);
}

size_t HttpConnectionLimits::open() const {
    std::lock_guard lock(mutex_);
    return open_;
}
