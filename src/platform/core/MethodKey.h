#pragma once

#include <array>
#include <cstring>

namespace tovik {

/// The bytes of a member function pointer, so that a listener made of an object and a method can be told apart from
/// another and found again to be removed.
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

template <class M>
[[nodiscard]] MethodKey methodKeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member function pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}

} // namespace tovik
