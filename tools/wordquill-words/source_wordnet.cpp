#include "source_wordnet.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "source_text.h"
#include "wordnet_fields.h"
#include "wordnet_forms.h"
#include "wordnet_synset.h"

namespace {

constexpr std::size_t kParts = std::size(kPartsOfSpeech);

// Header lines of WordNet's files begin with two spaces and their number.
bool isHeaderLine(std::string_view line) {
    return line.size() >= 2 && line.substr(0, 2) == "  ";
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

struct Lemma {
    std::string word;                         // as it reads
    std::vector<std::string> senses[kParts];  // senseText, in WordNet's order
    std::vector<std::string> forms;           // what this word is an irregular form of
};

// An irregular form that is no lemma: each of its bases in turn, with the
// part of speech whose senses follow.
struct Form {
    std::string word;
    struct Base {
        std::string phrase;  // formPhrase
        std::size_t part;
        std::size_t lemma;
    };
    std::vector<Base> bases;
};

// Everything gathered so far, lemmas and forms found by their words as
// WordNet writes them.
struct WordNet {
    std::vector<Lemma> lemmas;
    std::unordered_map<std::string_view, std::size_t> lemmaPlaces;
    std::vector<Form> forms;
    std::unordered_map<std::string_view, std::size_t> formPlaces;
    // The files' bytes, which the places above point into.
    std::string indexes[kParts];
    std::string data[kParts];
    std::string exceptions[kParts];
};

// One index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt
// tagsense_cnt synset_offset... ; adds a sense for each offset.
bool addIndexLine(WordNet& wordNet, std::size_t part, std::string_view data, std::string_view line,
                  std::string& problem) {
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
    auto [place, isNew] = wordNet.lemmaPlaces.emplace(fields[0], wordNet.lemmas.size());
    if (isNew) wordNet.lemmas.push_back(Lemma{readableText(fields[0]), {}, {}});
    Lemma& lemma = wordNet.lemmas[place->second];
    Synset synset;
    for (std::size_t i = fields.size() - synsets; i < fields.size(); ++i) {
        SynsetRead read = readSynsetAt(data, fields[i], synset);
        if (read != SynsetRead::kRead) {
            problem = (read == SynsetRead::kNoSynsetThere ? "no synset at offset "
                                                          : "the synset at offset ") +
                      std::string(fields[i]) + " of data." + kPartsOfSpeech[part].fileName +
                      (read == SynsetRead::kNoSynsetThere ? "" : " is not a synset line");
            return false;
        }
        lemma.senses[part].push_back(senseText(synset, lemma.word, kPartsOfSpeech[part].label));
    }
    return true;
}

bool readIndex(WordNet& wordNet, std::size_t part, const std::filesystem::path& indexFile,
               std::string_view index, std::string_view data, std::string& error) {
    std::string problem;
    std::size_t badLine = 0;
    forEachLine(index, [&](std::string_view line, std::size_t lineNumber) {
        if (isHeaderLine(line) || line.empty()) return true;
        if (addIndexLine(wordNet, part, data, line, problem)) return true;
        badLine = lineNumber;
        return false;
    });
    if (badLine == 0) return true;
    error = indexFile.string() + " line " + std::to_string(badLine) + ": " + problem;
    return false;
}

// Files each line of an exception list under its form: with the lemma of
// that word, or as a form of its own. Forms that are their own base, and
// bases that have no senses in this part of speech, lead nowhere and are
// passed over.
void addForms(WordNet& wordNet, std::size_t part, const std::vector<ExceptionLine>& lines) {
    for (const ExceptionLine& line : lines) {
        for (std::string_view base : line.bases) {
            auto baseLemma = wordNet.lemmaPlaces.find(base);
            if (base == line.form || baseLemma == wordNet.lemmaPlaces.end() ||
                wordNet.lemmas[baseLemma->second].senses[part].empty())
                continue;
            std::string phrase = formPhrase(kPartsOfSpeech[part].wordClass, line.form, base);
            auto formLemma = wordNet.lemmaPlaces.find(line.form);
            if (formLemma != wordNet.lemmaPlaces.end()) {
                std::vector<std::string>& forms = wordNet.lemmas[formLemma->second].forms;
                if (std::find(forms.begin(), forms.end(), phrase) == forms.end())
                    forms.push_back(std::move(phrase));
                continue;
            }
            auto [place, isNew] = wordNet.formPlaces.emplace(line.form, wordNet.forms.size());
            if (isNew) wordNet.forms.push_back(Form{readableText(line.form), {}});
            std::vector<Form::Base>& bases = wordNet.forms[place->second].bases;
            bool known = false;
            for (const Form::Base& other : bases)
                known = known || (other.part == part && other.phrase == phrase);
            if (!known) bases.push_back(Form::Base{std::move(phrase), part, baseLemma->second});
        }
    }
}

bool readExceptions(WordNet& wordNet, std::size_t part, const std::filesystem::path& file,
                    std::string& error) {
    std::error_code code;
    if (!std::filesystem::exists(file, code)) return true;
    std::string& text = wordNet.exceptions[part];
    if (!readFileBytes(file, text, error)) return false;
    std::vector<ExceptionLine> lines;
    std::size_t badLine = 0;
    if (!readExceptionList(text, lines, badLine)) {
        error = file.string() + " line " + std::to_string(badLine) +
                ": not a form followed by its base words";
        return false;
    }
    addForms(wordNet, part, lines);
    return true;
}

// "1. (noun) ...", one per line, numbered from first.
void appendSenses(const std::vector<std::string>& senses, int& number, std::string& meaning) {
    for (const std::string& sense : senses) {
        if (!meaning.empty()) meaning += "\r\n";
        meaning += std::to_string(++number);
        meaning += ". ";
        meaning += sense;
    }
}

void appendEntries(const WordNet& wordNet, std::vector<Entry>& entries) {
    entries.reserve(entries.size() + wordNet.lemmas.size() + wordNet.forms.size());
    for (const Lemma& lemma : wordNet.lemmas) {
        Entry entry{lemma.word, std::string()};
        int number = 0;
        for (const std::vector<std::string>& senses : lemma.senses)
            appendSenses(senses, number, entry.meaning);
        for (const std::string& form : lemma.forms) entry.meaning += "\r\nAlso: " + form;
        entries.push_back(std::move(entry));
    }
    for (const Form& form : wordNet.forms) {
        Entry entry{form.word, std::string()};
        for (const Form::Base& base : form.bases) {
            if (!entry.meaning.empty()) entry.meaning += "\r\n";
            entry.meaning += base.phrase;
            int number = 0;
            appendSenses(wordNet.lemmas[base.lemma].senses[base.part], number, entry.meaning);
        }
        entries.push_back(std::move(entry));
    }
}

}  // namespace

bool readWordNet(const std::filesystem::path& dir, std::vector<Entry>& entries,
                 std::string& license, std::string& error) {
    WordNet wordNet;
    for (std::size_t part = 0; part < kParts; ++part) {
        std::string name = kPartsOfSpeech[part].fileName;
        std::string& index = wordNet.indexes[part];
        std::string& data = wordNet.data[part];
        if (!readFileBytes(dir / ("index." + name), index, error) ||
            !readFileBytes(dir / ("data." + name), data, error))
            return false;
        if (license.empty()) license = headerText(index);
        if (!readIndex(wordNet, part, dir / ("index." + name), index, data, error)) return false;
    }
    for (std::size_t part = 0; part < kParts; ++part) {
        std::string name = kPartsOfSpeech[part].fileName;
        if (!readExceptions(wordNet, part, dir / (name + ".exc"), error)) return false;
    }
    appendEntries(wordNet, entries);
    return true;
}
