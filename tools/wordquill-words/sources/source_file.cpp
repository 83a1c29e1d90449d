#include "sources/source_file.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "sources/source_limits.h"
#include "text/utf8.h"
#include "text/windows_1252.h"

bool readFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(file, code)) {
        error = file.string() + ": is a directory, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened for reading";
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        error = file.string() + ": size cannot be told";
        return false;
    }
    if (static_cast<std::uintmax_t>(size) > kMaxSourceFileBytes) {
        error = file.string() + ": holds " + std::to_string(size) + " bytes, more than the " +
                describeBytes(kMaxSourceFileBytes) + " a dictionary's file may have";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), size);
    if (in.gcount() != size) {
        error = file.string() + ": read failed";
        return false;
    }
    return true;
}

bool nameWithout(const std::string& file, std::string_view ending, std::string& base) {
    if (file.size() <= ending.size() ||
        std::string_view(file).substr(file.size() - ending.size()) != ending)
        return false;
    base = file.substr(0, file.size() - ending.size());
    return true;
}

std::filesystem::path findBeside(const std::string& base,
                                 std::initializer_list<const char*> endings) {
    std::error_code code;
    for (const char* ending : endings) {
        if (std::filesystem::is_regular_file(base + ending, code)) return base + ending;
    }
    return {};
}

std::string_view trimEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                       text[end - 1] == '\n'))
        --end;
    return text.substr(0, end);
}

std::string eightBitToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
            continue;
        }
        char32_t high = windows1252Character(byte);
        appendUtf8(high != 0 ? high : byte, utf8);
    }
    return utf8;
}

namespace {

// Each line break (LF, CR LF or a lone CR) as CR LF, the only line break the
// program's meaning box shows.
void appendWithCrLf(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
}

}  // namespace

void appendDefinition(std::string_view text, std::string& out) {
    text = trimEnd(text);
    std::size_t firstVisible = text.find_first_not_of(" \t\r\n");
    if (firstVisible == std::string_view::npos) return;
    std::size_t lineStart = text.find_last_of("\r\n", firstVisible);
    text.remove_prefix(lineStart == std::string_view::npos ? 0 : lineStart + 1);
    appendWithCrLf(text, out);
}
