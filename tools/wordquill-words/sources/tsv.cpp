#include "sources/tsv.h"

#include <string_view>

#include "sources/source_file.h"
#include "sources/source_limits.h"
#include "text/lines.h"

namespace {

std::string unescapeMeaning(std::string_view text) {
    std::string meaning;
    meaning.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            meaning += next == 'n' ? "\r\n" : next == 't' ? "\t" : "\\";
            ++i;
        } else {
            meaning += text[i];
        }
    }
    return meaning;
}

}  // namespace

bool readTsv(const std::filesystem::path& file, ReadSource& source, std::string& error) {
    std::string bytes;
    source.files.push_back(file);
    return readFileBytes(file, bytes, error) &&
           readTsvFile(SourceFile{file.string(), bytes}, source, error);
}

bool readTsvFile(const SourceFile& file, ReadSource& source, std::string& error) {
    SourceBudget budget;
    return forEachLine(
        withoutByteOrderMark(file.bytes), [&](std::string_view line, std::size_t lineNumber) {
            auto fail = [&](const std::string& problem) {
                error = lineProblem(file.name, lineNumber, problem);
                return false;
            };
            line = withoutCarriageReturn(line);
            if (line.empty()) return true;
            std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos)
                return fail("no tab between the word and its meaning");
            std::string problem;
            if (!spendEntry(budget, line.size(), problem)) return fail(problem);
            source.entries.push_back(
                {std::string(line.substr(0, tab)), unescapeMeaning(line.substr(tab + 1)), {}});
            return true;
        });
}
