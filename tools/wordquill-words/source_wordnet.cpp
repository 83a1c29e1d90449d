#include "source_wordnet.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

#include "source_text.h"

namespace {

struct PartOfSpeech {
    const char* fileSuffix;
    const char* label;
};

constexpr PartOfSpeech kPartsOfSpeech[] = {
    {"noun", "noun"}, {"verb", "verb"}, {"adj", "adjective"}, {"adv", "adverb"}};

// Header lines of WordNet's files begin with two spaces and their number.
bool isHeaderLine(std::string_view line) {
    return line.size() >= 2 && line.substr(0, 2) == "  ";
}

// Splits line at single spaces, dropping empty fields (lines end in spaces).
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool parseNumber(std::string_view text, std::size_t& number) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// The license from the header of an index file: each header line reads
// "  N text", N being the line number.
std::string headerText(std::string_view index) {
    std::string text;
    forEachLine(index, [&](std::string_view line, std::size_t) {
        if (!isHeaderLine(line)) return false;
        std::size_t numberEnd = line.find(' ', 2);
        std::string_view rest =
            numberEnd == std::string_view::npos ? "" : line.substr(numberEnd + 1);
        text += trimEnd(rest);
        text += "\r\n";
        return true;
    });
    return text;
}

// The gloss of the synset whose line starts at offset in data, after its
// "|"; false when no synset line starts there.
bool glossAt(std::string_view data, std::string_view offsetField, std::string_view& gloss) {
    std::size_t offset = 0;
    if (!parseNumber(offsetField, offset) || offset >= data.size()) return false;
    if (offset > 0 && data[offset - 1] != '\n') return false;
    std::size_t lineEnd = data.find('\n', offset);
    std::string_view line = data.substr(offset, lineEnd - offset);
    if (line.substr(0, offsetField.size()) != offsetField) return false;
    std::size_t bar = line.find('|');
    gloss = bar == std::string_view::npos ? std::string_view() : trimEnd(line.substr(bar + 1));
    while (!gloss.empty() && gloss.front() == ' ') gloss.remove_prefix(1);
    return true;
}

// Everything gathered so far: the entries, the place of each lemma among
// them and how many senses each has.
struct Lemmas {
    std::vector<Entry>& entries;
    std::vector<int> senseCounts;
    std::unordered_map<std::string, std::size_t> places;
};

void addSense(Lemmas& lemmas, std::string_view lemma, const char* label, std::string_view gloss) {
    std::string word(lemma);
    for (char& c : word) {
        if (c == '_') c = ' ';
    }
    auto [place, isNew] = lemmas.places.emplace(word, lemmas.entries.size());
    if (isNew) {
        lemmas.entries.push_back(Entry{std::move(word), std::string()});
        lemmas.senseCounts.push_back(0);
    }
    std::string& meaning = lemmas.entries[place->second].meaning;
    int& count = lemmas.senseCounts[place->second];
    if (count > 0) meaning += "\r\n";
    meaning += std::to_string(++count);
    meaning += ". (";
    meaning += label;
    meaning += ") ";
    meaning += gloss;
}

// One index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt
// tagsense_cnt synset_offset... ; adds a sense for each offset.
bool addIndexLine(Lemmas& lemmas, const PartOfSpeech& part, std::string_view data,
                  std::string_view line, std::string& problem) {
    std::vector<std::string_view> fields = splitFields(line);
    std::size_t synsets = 0;
    std::size_t pointers = 0;
    if (fields.size() < 4 || !parseNumber(fields[2], synsets) ||
        !parseNumber(fields[3], pointers)) {
        problem = "not an index line";
        return false;
    }
    if (fields.size() != 4 + pointers + 2 + synsets) {
        problem = "its number of fields does not match its counts";
        return false;
    }
    for (std::size_t i = fields.size() - synsets; i < fields.size(); ++i) {
        std::string_view gloss;
        if (!glossAt(data, fields[i], gloss)) {
            problem =
                "no synset at offset " + std::string(fields[i]) + " of data." + part.fileSuffix;
            return false;
        }
        addSense(lemmas, fields[0], part.label, gloss);
    }
    return true;
}

}  // namespace

bool readWordNet(const std::filesystem::path& dir, std::vector<Entry>& entries,
                 std::string& license, std::string& error) {
    Lemmas lemmas{entries, {}, {}};
    for (const PartOfSpeech& part : kPartsOfSpeech) {
        std::filesystem::path indexFile = dir / (std::string("index.") + part.fileSuffix);
        std::string index;
        std::string data;
        if (!readFileBytes(indexFile, index, error)) return false;
        if (!readFileBytes(dir / (std::string("data.") + part.fileSuffix), data, error))
            return false;
        if (license.empty()) license = headerText(index);
        std::string problem;
        std::size_t badLine = 0;
        forEachLine(index, [&](std::string_view line, std::size_t lineNumber) {
            if (isHeaderLine(line) || line.empty()) return true;
            if (addIndexLine(lemmas, part, data, line, problem)) return true;
            badLine = lineNumber;
            return false;
        });
        if (badLine != 0) {
            error = indexFile.string() + " line " + std::to_string(badLine) + ": " + problem;
            return false;
        }
    }
    return true;
}
