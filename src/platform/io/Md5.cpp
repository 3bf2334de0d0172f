/*
 * Hashes the bytes in one pass and spells each digest byte as two hex digits, high half first, so
 * that 0x0A gives "0a".
 */
#include "platform/io/Md5.h"

#include <sys/types.h>

#include <md5.h>

namespace tovik {

std::string md5Hex(ByteView bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, bytes.data(), bytes.size());
    std::uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
}

} // namespace tovik
