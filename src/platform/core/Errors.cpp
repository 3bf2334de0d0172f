/*
 * Turns error codes into message text and carries uncaught exceptions to a replaceable handler. A
 * catch block calls reportCurrent, which rethrows to learn the exception's text and passes it to
 * report; that calls the installed handler, or logs when there is none. The handler sits in one
 * function-local static shared by setHandler and report.
 */
#include "platform/core/Errors.h"

#include "platform/core/Log.h"

namespace tovik {
namespace {

const char* standardText(RuntimeError::Kind kind, int code) {
    switch (code) {
    case 2006:
        return "The supplied index is out of bounds.";
    case 2007:
        return "Parameter must be non-null.";
    case 2012:
        return "Class cannot be instantiated.";
    case 2024:
        return "An object cannot be added as a child of itself.";
    case 2025:
        return "The supplied object must be a child of the caller.";
    case 2037:
        return "Functions called in incorrect sequence, or earlier call was unsuccessful.";
    case 2150:
        return "An object cannot be added as a child to one of it's children (or children's children, etc.).";
    case 3008:
        return "This operation is not supported.";
    default:
        return kind == RuntimeError::Kind::Error ? "Error." : "Error";
    }
}

// Code 2006 with an empty message gives "Error #2006: The supplied index is out of bounds."; code
// 0 drops the number and leaves the message alone.
std::string describe(RuntimeError::Kind kind, int code, const std::string& message) {
    std::string text = code != 0 ? "Error #" + std::to_string(code) + ": " : std::string();
    return text + (message.empty() ? standardText(kind, code) : message);
}

uncaught::Handler& handler() {
    static uncaught::Handler installed;
    return installed;
}

} // namespace

RuntimeError::RuntimeError(Kind kind, int code, const std::string& message)
    : std::runtime_error(describe(kind, code, message)), kind_(kind), code_(code) {}

namespace uncaught {

Handler setHandler(Handler next) {
    Handler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

void report(const std::string& message, const std::string& where) {
    if (handler()) {
        handler()(message, where);
    } else {
        log::error("Uncaught error in {}: {}", where, message);
    }
}

void reportCurrent(const std::string& where) {
    try {
        // Rethrows the exception in flight so that its type can be matched; with none being
        // handled, a bare throw ends the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        report(e.what(), where);
    } catch (...) {
        report("unknown exception", where);
    }
}

} // namespace uncaught
} // namespace tovik
