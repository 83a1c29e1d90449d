/*
 * Gives the caller a file's content as plain bytes, whether it is stored as gzip or not. The first
 * two bytes decide: plain input is passed on as a view, anything else is inflated chunk by chunk
 * into the caller's string. The resulting view points into one or the other, so both must outlive
 * it unchanged.
 */
#include "sources/gzip_file.h"

#include <zlib.h>

#include <cstddef>

#include "sources/source_limits.h"

namespace {

bool isGzip(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] == '\x1F' && bytes[1] == '\x8B';
}

// Inflates the gzip members of bytes into out, at most kMaxSourceFileBytes.
// problem is set on failure.
bool inflateMembers(std::string_view bytes, std::string& out, std::string& problem) {
    z_stream stream{};
    // 15 + 16: the largest window, with a gzip header and trailer.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        problem = "zlib cannot start inflating";
        return false;
    }
    // zlib takes at most 4 GiB at once; readFileBytes never gives more.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    char chunk[1 << 16];
    bool done = false;
    while (!done) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        int status = inflate(&stream, Z_NO_FLUSH);
        // Counted before status is looked at, since the call that ends a member can deliver bytes
        // too.
        std::size_t produced = sizeof chunk - stream.avail_out;
        // Checked before appending, so out stays within the limit and the subtraction cannot wrap
        // around; this relies on out starting empty.
        if (produced > kMaxSourceFileBytes - out.size()) {
            problem = "inflates to more than the " + describeBytes(kMaxSourceFileBytes) +
                      " a dictionary's file may have; it is not read further";
            break;
        }
        out.append(chunk, produced);
        if (status == Z_STREAM_END) {
            std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
            // inflateReset keeps the input position, so the next pass goes on with the following
            // member.
            done = !isGzip(rest) || inflateReset(&stream) != Z_OK;
        } else if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            // Each pass offers an empty output buffer, so no progress with no input left means the
            // member's end is lacking.
            problem = "cannot be read: it is cut short inside its compressed data";
            break;
        } else if (status != Z_OK) {
            problem = status == Z_MEM_ERROR
                          ? std::string("cannot be read: out of memory")
                          : std::string("cannot be read: it is damaged (") +
                                (stream.msg != nullptr ? stream.msg : "zlib") + ")";
            break;
        }
    }
    inflateEnd(&stream);
    return done;
}

}  // namespace

bool inflateIfGzip(const SourceFile& file, std::string& inflated, std::string_view& bytes,
                   std::string& error) {
    if (!isGzip(file.bytes)) {
        bytes = file.bytes;
        return true;
    }
    std::string problem;
    inflated.clear();
    if (!inflateMembers(file.bytes, inflated, problem)) {
        // Swapping with an empty string gives the memory back, which clear() need not do.
        std::string().swap(inflated);
        error = file.name + ": " + problem;
        return false;
    }
    // Taken only now, because growing the string may move its bytes.
    bytes = inflated;
    return true;
}
