/*
 * Reads through zlib's gzread, which inflates gzip data and hands other data over unchanged,
 * appending each chunk to what bytes already holds.
 */
#include "gzip_file.h"

#include <zlib.h>

bool readGzipOrPlainFile(const std::filesystem::path& file, std::string& bytes,
                         std::string& error) {
    gzFile in = gzopen(file.string().c_str(), "rb");
    if (in == nullptr) {
        error = file.string() + ": cannot be opened for reading";
        return false;
    }
    char chunk[1 << 16];
    int got;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0) bytes.append(chunk, got);
    // A file cut short reads as a short one; only the state tells.
    int status = Z_OK;
    // The message belongs to the open gzFile, so it is copied into error before gzclose.
    const char* message = gzerror(in, &status);
    bool complete = got == 0 && status == Z_OK;
    if (!complete) error = file.string() + ": cannot be read (" + message + ")";
    gzclose(in);
    return complete;
}
