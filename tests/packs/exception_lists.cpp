#include "tests/packs/exception_lists.h"

#include <string_view>
#include <system_error>

#include "sources/wordnet_fields.h"
#include "sources/wordnet_forms.h"
#include "tests/support/file_bytes.h"

namespace {

// The words of a line, at its spaces; white space at its end is no word.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::size_t last = line.find_last_not_of(" \t\r\v\f");
    line = line.substr(0, last == std::string_view::npos ? 0 : last + 1);
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

bool readExceptionLists(const std::filesystem::path& dir, std::vector<FormOfBase>& forms,
                        std::string& error) {
    bool found = false;
    for (const PartOfSpeech& part : kPartsOfSpeech) {
        std::filesystem::path file = dir / (std::string(part.fileName) + ".exc");
        std::error_code code;
        if (!std::filesystem::is_regular_file(file, code)) continue;
        found = true;
        std::string bytes;
        if (!readInflated(file, bytes)) {
            error = "cannot read " + file.string();
            return false;
        }
        std::size_t lineNumber = 0;
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos) end = bytes.size();
            std::vector<std::string_view> words =
                wordsOf(std::string_view(bytes).substr(start, end - start));
            start = end + 1;
            ++lineNumber;
            if (words.empty()) continue;
            if (words.size() < 2) {
                error =
                    file.string() + ":" + std::to_string(lineNumber) + ": a form without a base";
                return false;
            }
            for (std::size_t i = 1; i < words.size(); ++i) {
                if (words[i] == words[0]) continue;
                forms.push_back({readableText(words[0]), readableText(words[i]),
                                 formPhrase(part.wordClass, words[0], words[i])});
            }
        }
    }
    if (!found) error = "none of noun.exc, verb.exc, adj.exc and adv.exc in " + dir.string();
    return found;
}
