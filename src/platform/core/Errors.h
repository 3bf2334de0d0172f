#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace tovik {

/// The runtime's standard errors: a kind and a numeric code (0 where the kind has none).
class RuntimeError : public std::runtime_error {
public:
    enum class Kind { Error, Range, Type, Argument, IllegalOperation };
    RuntimeError(Kind kind, int code, const std::string& message);
    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] int code() const { return code_; }

private:
    Kind kind_;
    int code_;
};

struct RangeError : RuntimeError {
    explicit RangeError(int code, const std::string& message = {}) : RuntimeError(Kind::Range, code, message) {}
};
struct TypeError : RuntimeError {
    explicit TypeError(int code, const std::string& message = {}) : RuntimeError(Kind::Type, code, message) {}
};
struct ArgumentError : RuntimeError {
    explicit ArgumentError(int code, const std::string& message = {}) : RuntimeError(Kind::Argument, code, message) {}
};
struct IllegalOperationError : RuntimeError {
    explicit IllegalOperationError(int code, const std::string& message = {})
        : RuntimeError(Kind::IllegalOperation, code, message) {}
};

/// Uncaught errors: an exception ends the one callback that threw it. Whoever runs callbacks (the main loop, timers,
/// loaders) catches it and reports it here; the handler sees the message and where it was caught.
namespace uncaught {
using Handler = std::function<void(const std::string& message, const std::string& where)>;
/// Installs the handler that the game reports through; returns the previous one.
Handler setHandler(Handler next);
/// Reports the exception that is being handled now (call it inside a catch block).
void reportCurrent(const std::string& where);
void report(const std::string& message, const std::string& where);
/// Runs a callback, reporting whatever it throws.
template <class F>
void guard(const char* where, F&& callback) {
    try {
        callback();
    } catch (...) {
        reportCurrent(where);
    }
}
} // namespace uncaught

} // namespace tovik
