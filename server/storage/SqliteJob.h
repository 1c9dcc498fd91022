#pragma once
// One caller's work handed to the SQLite writer. It lives on the caller's stack: the writer runs it,
// fills in `error` and, once the batch's commit is durable, sets `done` under the job's own mutex.
// So releasing a batch does not make its callers queue for the storage's lock, and a caller cannot
// return and destroy its job while the writer still touches it.
#include <condition_variable>
#include <exception>
#include <mutex>

#include "server/storage/Storage.h"

class SqliteJob {
  public:
    explicit SqliteJob(const TransactionWork& work) : work_(work) {}
    SqliteJob(const SqliteJob&) = delete;
    SqliteJob& operator=(const SqliteJob&) = delete;

    const TransactionWork& work() const { return work_; }

    // Lets the caller go. The job must not be touched after this returns.
    void release() {
        std::lock_guard lock(mutex_);
        done_ = true;
        released_.notify_one();
    }
    void waitUntilReleased() {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return done_; });
    }

    std::exception_ptr error;

  private:
    const TransactionWork& work_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
};
