/*
 * Converts between paths and UTF-8 text, through wide strings on Windows, while elsewhere the
 * bytes are passed on unchanged in both directions.
 */
#include "text/path_text.h"

#ifdef _WIN32

#include "text/utf16.h"

std::filesystem::path pathFromText(std::string_view text) {
    return std::filesystem::path(wideOfUtf8(text));
}

std::string pathText(const std::filesystem::path& path) {
    return utf8OfWide(path.native());
}

#else

std::filesystem::path pathFromText(std::string_view text) {
    return std::filesystem::path(std::string(text));
}

std::string pathText(const std::filesystem::path& path) {
    return path.native();
}

#endif
