#pragma once
// Resumable routines as C++20 coroutines, resumed by the frame loop on the main thread.
//
//   engine::Routine Blink(Widget& w) {
//       co_await engine::WaitSeconds{0.5f};
//       w.setAlpha(0);
//       co_await engine::WaitEndOfFrame{};
//       co_await engine::WaitUntil{[&] { return ready; }};
//       co_await OtherRoutine();   // runs the child to completion, then continues
//   }
//   Scheduler::start(Blink(w), this);
//
// GCC 12 destroys twice the temporaries of a co_await expression that suspends. Lambdas that
// capture by reference are unaffected; a lambda that owns what it captures (a shared_ptr, say)
// must be named before the co_await: `auto done = [req] { ... }; co_await WaitUntil{done};`.
//
// A Routine does nothing until it is started or awaited. An exception escaping a routine ends
// that routine (and the routines awaiting it); the scheduler logs it and carries on.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;
struct RoutineRoot;

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        RoutineRoot* root = nullptr;           // the started routine this one runs under
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Awaiting a routine from another routine runs it as a child.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        handle_.promise().root = parent.promise().root;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Each registers the suspended routine with the scheduler of its root.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass (the equivalent of yielding nothing).
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after the current frame has been drawn.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine pass in which the condition holds (tested from the next pass on).
struct WaitUntil {
    // A constructor, not an aggregate: GCC 12 destroys the members of an aggregate temporary
    // twice when it is the operand of co_await, which would release the condition's captures twice.
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
