/*
 * Checks, inflates and produces gzip data in memory with zlib. Decompression tests the magic and
 * the input size first, then inflates member after member through a fixed buffer, counting the
 * output against a limit. Its failures come back as messages, while compression throws.
 */
#include "platform/io/Gzip.h"

#include <limits>
#include <zlib.h>

#include "platform/core/Errors.h"

namespace tovik::gzip {
namespace {

// Returns false in every case, so that callers can report and leave in one statement.
bool fail(std::string* error, std::string_view name, const std::string& why) {
    if (error != nullptr) {
        *error = name.empty() ? why : std::string(name) + ": " + why;
    }
    return false;
}

/// Inflates every member into `out`; zlib's gzip mode reads one member at a time.
bool inflateMembers(ByteView data, Bytes& out, std::size_t limit, std::string* error, std::string_view name) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer and check the
    // trailer's checksum.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return fail(error, name, "the decompressor could not start");
    }
    // Frees zlib's state on each way out of the loop; declared after the successful start, since
    // there is nothing to end before it.
    struct End {
        z_stream* s;
        ~End() { inflateEnd(s); }
    } end{&stream};

    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    std::uint8_t chunk[65536];
    for (;;) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the append, so `out` does not outgrow the limit. With a limit of 100000
        // and 65536 bytes held, a chunk of 40000 is refused.
        if (out.size() + produced > limit) {
            return fail(error, name, "decompresses to more than " + std::to_string(limit) + " bytes");
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (result == Z_STREAM_END) {
            // Another member may follow; zero padding after the last one is tolerated.
            const ByteView rest(stream.next_in, stream.avail_in);
            if (isGzip(rest)) {
                // The reset keeps the input position, so the next round starts at the following
                // member's header and appends to the same output.
                if (inflateReset(&stream) != Z_OK) {
                    return fail(error, name, "the decompressor could not restart");
                }
                continue;
            }
            for (const auto byte : rest) {
                if (byte != 0) {
                    return fail(error, name, "unexpected data after the end of the gzip data");
                }
            }
            return true;
        }
        // No input left and nothing produced means that the member's end is missing. Z_BUF_ERROR
        // by itself is not fatal to zlib, which is why the next check lets it pass.
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && produced == 0) {
            return fail(error, name, "the gzip data is cut short");
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            return fail(error, name,
                        std::string("damaged gzip data: ") + (stream.msg != nullptr ? stream.msg : zError(result)));
        }
    }
}

} // namespace

bool isGzip(ByteView bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

std::optional<Bytes> decompress(ByteView data, std::string* error, std::size_t limit, std::string_view name) {
    if (!isGzip(data)) {
        fail(error, name, data.empty() ? "empty, not gzip data" : "not gzip data");
        return std::nullopt;
    }
    // zlib counts its input in a uInt, so a larger size would be cut by the cast.
    if (data.size() > std::numeric_limits<uInt>::max()) {
        fail(error, name, "too large to decompress");
        return std::nullopt;
    }
    Bytes out;
    if (!inflateMembers(data, out, limit, error, name)) {
        return std::nullopt;
    }
    return out;
}

Bytes compress(ByteView data, int level) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "The compressor could not start");
    }
    // Room for the worst case, so that a single call with Z_FINISH can complete the stream without
    // a loop.
    Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case; only the bytes written are kept.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "The compressor ran out of room");
    }
    return out;
}

} // namespace tovik::gzip
