#pragma once
// One caller's work handed to the SQLite writer. It lives on the caller's stack: the writer runs it
// and fills in `error`; once the batch's commit is durable, the writer or another caller sets `done`
// under the job's own mutex. So releasing a batch does not make its callers queue for the storage's
// lock, and a caller cannot return and destroy its job while the releasing thread still touches it.
// A job may carry up to two others that its caller releases once it is itself awake, so one thread
// need not wake a whole batch.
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

    // Jobs this job's caller releases after waking; set before this job is released.
    void handOn(SqliteJob* first, SqliteJob* second) {
        handOn_[0] = first;
        handOn_[1] = second;
    }
    // Lets the caller go. The job must not be touched after this returns.
    void release() {
        std::lock_guard lock(mutex_);
        done_ = true;
        released_.notify_one();
    }
    // Waits until released, then releases the jobs handed on to this one.
    void waitUntilReleased() {
        {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return done_; });
        }
        for (SqliteJob* next : handOn_) {
            if (next) next->release();
        }
    }

    std::exception_ptr error;

  private:
    const TransactionWork& work_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
    SqliteJob* handOn_[2] = {nullptr, nullptr};
};
