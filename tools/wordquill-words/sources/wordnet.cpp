#include "sources/wordnet.h"

#include <iterator>
#include <set>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "sources/source_file.h"
#include "sources/source_limits.h"
#include "sources/wordnet_fields.h"
#include "sources/wordnet_forms.h"
#include "sources/wordnet_synset.h"
#include "text/lines.h"
#include "text/numbers.h"
#include "text/path_text.h"
#include "text/printable.h"
#include "text/white_space.h"

namespace {

constexpr std::size_t kParts = std::size(kPartsOfSpeech);
static_assert(kParts == std::extent_v<decltype(WordNetFiles::index)>);

// What a sense or an "Also:" line adds to a meaning besides its text: its
// number or label and the line break before it.
constexpr std::size_t kLineExtra = 8;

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
    std::size_t partBytes[kParts] = {};       // what the senses of each part add to a meaning
    std::size_t bytes = 0;                    // the whole meaning's, about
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
    std::size_t bytes = 0;  // the meaning's, about
};

// Everything gathered so far, lemmas and forms found by their words as
// WordNet writes them (views into the files' bytes).
struct WordNet {
    std::vector<Lemma> lemmas;
    std::unordered_map<std::string_view, std::size_t> lemmaPlaces;
    std::vector<Form> forms;
    std::unordered_map<std::string_view, std::size_t> formPlaces;
    // The forms already named for a lemma (true) or a form, by its place, the
    // part of speech and the base: each is named once.
    std::set<std::tuple<bool, std::size_t, std::size_t, std::string_view>> formsNamed;
    SourceBudget budget;
};

// One index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt
// tagsense_cnt synset_offset... ; adds a sense for each offset.
bool addIndexLine(WordNet& wordNet, std::size_t part, std::string_view data, std::string_view line,
                  std::string& problem) {
    std::vector<std::string_view> fields;
    std::size_t synsets = 0;
    std::size_t pointers = 0;
    if (!splitFields(line, fields)) {
        problem = "more than " + std::to_string(kMaxLineFields) + " fields";
        return false;
    }
    if (fields.size() < 4 || !parseNumber(fields[2], synsets) ||
        !parseNumber(fields[3], pointers)) {
        problem = "not an index line";
        return false;
    }
    if (synsets > fields.size() || pointers > fields.size() ||
        fields.size() != 4 + pointers + 2 + synsets) {
        problem = "its number of fields does not match its counts";
        return false;
    }
    auto [place, isNew] = wordNet.lemmaPlaces.emplace(fields[0], wordNet.lemmas.size());
    if (isNew) {
        if (!spendEntry(wordNet.budget, fields[0].size(), problem)) return false;
        wordNet.lemmas.push_back(Lemma{readableText(fields[0]), {}, {}});
    }
    Lemma& lemma = wordNet.lemmas[place->second];
    Synset synset;
    for (std::size_t i = fields.size() - synsets; i < fields.size(); ++i) {
        SynsetRead read = readSynsetAt(data, fields[i], synset);
        if (read != SynsetRead::kRead) {
            problem = (read == SynsetRead::kNoSynsetThere ? "no synset at offset "
                                                          : "the synset at offset ") +
                      printableText(fields[i]) + " of data." + kPartsOfSpeech[part].fileName +
                      (read == SynsetRead::kNoSynsetThere ? "" : " is not a synset line");
            return false;
        }
        std::string sense = senseText(synset, lemma.word, kPartsOfSpeech[part].label);
        std::size_t added = sense.size() + kLineExtra;
        if (!spendMoreText(wordNet.budget, added, lemma.bytes + added, problem)) return false;
        lemma.bytes += added;
        lemma.partBytes[part] += added;
        lemma.senses[part].push_back(std::move(sense));
    }
    return true;
}

bool readIndex(WordNet& wordNet, std::size_t part, const SourceFile& index, std::string_view data,
               std::string& error) {
    std::string problem;
    std::size_t badLine = 0;
    forEachLine(index.bytes, [&](std::string_view line, std::size_t lineNumber) {
        if (isHeaderLine(line) || line.empty()) return true;
        if (addIndexLine(wordNet, part, data, line, problem)) return true;
        badLine = lineNumber;
        return false;
    });
    if (badLine == 0) return true;
    error = lineProblem(index.name, badLine, problem);
    return false;
}

// Files one line of an exception list under its form: with the lemma of that
// word, or as a form of its own. Forms that are their own base, and bases
// that have no senses in this part of speech, lead nowhere and are passed
// over.
bool addForms(WordNet& wordNet, std::size_t part, const ExceptionLine& line, std::string& problem) {
    for (std::string_view base : line.bases) {
        auto baseLemma = wordNet.lemmaPlaces.find(base);
        if (base == line.form || baseLemma == wordNet.lemmaPlaces.end() ||
            wordNet.lemmas[baseLemma->second].senses[part].empty())
            continue;
        auto formLemma = wordNet.lemmaPlaces.find(line.form);
        bool ofLemma = formLemma != wordNet.lemmaPlaces.end();
        std::size_t place = ofLemma ? formLemma->second : wordNet.forms.size();
        if (!ofLemma) {
            auto [known, isNew] = wordNet.formPlaces.emplace(line.form, wordNet.forms.size());
            place = known->second;
            if (isNew) {
                if (!spendEntry(wordNet.budget, line.form.size(), problem)) return false;
                wordNet.forms.push_back(Form{readableText(line.form), {}});
            }
        }
        if (!wordNet.formsNamed.emplace(ofLemma, place, part, base).second) continue;
        std::string phrase = formPhrase(kPartsOfSpeech[part].wordClass, line.form, base);
        if (ofLemma) {
            Lemma& lemma = wordNet.lemmas[place];
            std::size_t added = phrase.size() + kLineExtra;
            if (!spendMoreText(wordNet.budget, added, lemma.bytes + added, problem)) return false;
            lemma.bytes += added;
            lemma.forms.push_back(std::move(phrase));
            continue;
        }
        Form& form = wordNet.forms[place];
        std::size_t added =
            phrase.size() + kLineExtra + wordNet.lemmas[baseLemma->second].partBytes[part];
        if (!spendMoreText(wordNet.budget, added, form.bytes + added, problem)) return false;
        form.bytes += added;
        form.bases.push_back(Form::Base{std::move(phrase), part, baseLemma->second});
    }
    return true;
}

bool readExceptions(WordNet& wordNet, std::size_t part, const SourceFile& file,
                    std::string& error) {
    std::string problem;
    std::size_t badLine = 0;
    std::size_t failedLine = 0;
    bool read = forEachExceptionLine(
        file.bytes,
        [&](const ExceptionLine& line, std::size_t lineNumber) {
            failedLine = lineNumber;
            return addForms(wordNet, part, line, problem);
        },
        badLine);
    if (read) return true;
    error = badLine != 0 ? lineProblem(file.name, badLine, "not a form followed by its base words")
                         : lineProblem(file.name, failedLine, problem);
    return false;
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

void appendEntries(const WordNet& wordNet, std::vector<SourceEntry>& entries) {
    entries.reserve(entries.size() + wordNet.lemmas.size() + wordNet.forms.size());
    for (const Lemma& lemma : wordNet.lemmas) {
        SourceEntry entry{lemma.word, std::string(), {}};
        int number = 0;
        for (const std::vector<std::string>& senses : lemma.senses)
            appendSenses(senses, number, entry.meaning);
        for (const std::string& form : lemma.forms) entry.meaning += "\r\nAlso: " + form;
        entries.push_back(std::move(entry));
    }
    for (const Form& form : wordNet.forms) {
        SourceEntry entry{form.word, std::string(), {}};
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

bool readWordNet(const std::filesystem::path& dir, ReadSource& source, std::string& error) {
    std::string indexes[kParts];
    std::string data[kParts];
    std::string exceptions[kParts];
    WordNetFiles files;
    for (std::size_t part = 0; part < kParts; ++part) {
        std::string name = kPartsOfSpeech[part].fileName;
        std::filesystem::path index = dir / pathFromText("index." + name);
        std::filesystem::path dataFile = dir / pathFromText("data." + name);
        std::filesystem::path exceptionFile = dir / pathFromText(name + ".exc");
        if (!readFileBytes(index, indexes[part], error) ||
            !readFileBytes(dataFile, data[part], error))
            return false;
        source.files.insert(source.files.end(), {index, dataFile});
        files.index[part] = SourceFile{pathText(index), indexes[part]};
        files.data[part] = SourceFile{pathText(dataFile), data[part]};
        std::error_code code;
        if (std::filesystem::exists(exceptionFile, code)) {
            if (!readFileBytes(exceptionFile, exceptions[part], error)) return false;
            source.files.push_back(exceptionFile);
            files.exceptions[part] = SourceFile{pathText(exceptionFile), exceptions[part]};
        }
    }
    return readWordNetFiles(files, source, error);
}

bool readWordNetFiles(const WordNetFiles& files, ReadSource& source, std::string& error) {
    WordNet wordNet;
    for (std::size_t part = 0; part < kParts; ++part) {
        if (source.notice.empty()) source.notice = headerText(files.index[part].bytes);
        if (!readIndex(wordNet, part, files.index[part], files.data[part].bytes, error))
            return false;
    }
    for (std::size_t part = 0; part < kParts; ++part) {
        if (files.exceptions[part] &&
            !readExceptions(wordNet, part, *files.exceptions[part], error))
            return false;
    }
    appendEntries(wordNet, source.entries);
    return true;
}
