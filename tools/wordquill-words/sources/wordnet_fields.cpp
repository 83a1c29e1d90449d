/*
 * Cuts a line into its non-empty fields as views of the caller's text, which must outlive them,
 * and turns underscores into spaces in a copy.
 */
#include "sources/wordnet_fields.h"

bool splitFields(std::string_view line, std::vector<std::string_view>& fields,
                 std::size_t maxFields) {
    fields.clear();
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) {
            // On false, fields keeps the first maxFields, which readSynsetAt goes on to use.
            if (fields.size() == maxFields) return false;
            fields.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return true;
}

std::string readableText(std::string_view text) {
    std::string readable(text);
    for (char& c : readable) {
        if (c == '_') c = ' ';
    }
    return readable;
}
