#pragma once

#include <string>

#include "platform/io/Bytes.h"

namespace tovik {

/// The MD5 digest (RFC 1321) of the bytes as 32 lower-case hexadecimal digits: names of cached files, tracking tags
/// and checksums that a service expects. Not for anything that must resist an attacker.
[[nodiscard]] std::string md5Hex(ByteView bytes);

} // namespace tovik
