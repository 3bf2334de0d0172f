#pragma once

#include <cstdint>

namespace tovik {

/// A tag that bodies and shapes carry so that begin-interaction listeners can pick the pairs they want. Every
/// constructed type is new; copies are the same type.
class CallbackType {
public:
    CallbackType();

    [[nodiscard]] std::uint64_t id() const { return id_; }
    friend bool operator==(CallbackType, CallbackType) = default;

private:
    std::uint64_t id_;
};

} // namespace tovik
