#include "tests/support/file_bytes.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

void writeBytes(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool readInflated(const fs::path& file, std::string& bytes) {
    bytes.clear();
    gzFile in = gzopen(file.string().c_str(), "rb");
    if (in == nullptr) return false;
    char chunk[1 << 16];
    int got;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0) bytes.append(chunk, got);
    // gzclose tells of a stream that ended in the middle.
    return gzclose(in) == Z_OK && got == 0;
}
