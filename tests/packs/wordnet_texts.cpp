/*
 * Makes the entries a WordNet database should give, in three steps that must keep their order.
 * First the index files are read, and senseAt fetches each sense from the data file by its byte
 * offset. Then the exception lists are matched against those lemmas, which must all be known by
 * then: a form that is itself a lemma gains an "Also:" line, and another gets a Form with its
 * base's senses. Last, the lemmas and then the forms are written to texts, so a failure while
 * reading the database leaves texts as it was.
 */
#include "tests/packs/wordnet_texts.h"

#include <array>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "sources/wordnet_fields.h"
#include "sources/wordnet_forms.h"
#include "tests/packs/source_lines.h"
#include "tests/support/file_bytes.h"
#include "text/ascii_case.h"
#include "text/lines.h"
#include "text/white_space.h"

namespace {

// One index stands for a part of speech both in kPartsOfSpeech and in Lemma::senses.
constexpr std::size_t kParts = 4;

// A synset's words, with an adjective's "(a)", "(p)" or "(ip)" left off.
std::string_view withoutMarker(std::string_view word) {
    for (std::string_view marker : {"(a)", "(p)", "(ip)"}) {
        // The word must be longer than the marker, so a word that is nothing but "(a)" is kept;
        // "outback(a)" becomes "outback".
        if (word.size() > marker.size() && word.substr(word.size() - marker.size()) == marker)
            return word.substr(0, word.size() - marker.size());
    }
    return word;
}

// "(noun) others: gloss" for the synset at offset, as lemma's sense.
bool senseAt(std::string_view data, std::string_view offset, std::string_view label,
             std::string_view lemma, std::string& sense) {
    std::size_t start = std::stoul(std::string(offset));
    // A synset starts only at the start of the data or just after a line break; an offset into the
    // middle of a line is refused.
    if (start >= data.size() || (start > 0 && data[start - 1] != '\n')) return false;
    std::string_view line = data.substr(start, data.find('\n', start) - start);
    std::size_t bar = line.find('|');
    std::vector<std::string_view> fields = spaceSeparated(line.substr(0, bar));
    // The line must repeat its own offset as its first field, which shows that the index and data
    // files belong together.
    if (fields.size() < 4 || fields[0] != offset) return false;
    // The word count is hexadecimal: "0a" means 10 words.
    std::size_t count = std::stoul(std::string(fields[3]), nullptr, 16);
    // From field 4 on, each word takes two fields, itself and a number, so 2 words need at least 8
    // fields.
    if (fields.size() < 4 + 2 * count) return false;
    sense = "(" + std::string(label) + ") ";
    bool named = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::string word = readableText(withoutMarker(fields[4 + 2 * i]));
        // The lemma is not listed among its own synonyms. For "quill", the words quill and
        // quill_pen leave "(noun) quill pen: " before the gloss; if no other word is left, the
        // gloss follows the label directly.
        if (equalIgnoringAsciiCase(word, lemma)) continue;
        sense += (named ? ", " : "") + word;
        named = true;
    }
    if (named) sense += ": ";
    std::string_view gloss = trimEnd(bar == std::string_view::npos ? "" : line.substr(bar + 1));
    std::size_t first = gloss.find_first_not_of(' ');
    if (first != std::string_view::npos) sense += readableText(gloss.substr(first));
    return true;
}

// A word of the index files, with raw as spelled there and its senses kept apart by part of
// speech, since an irregular form takes only those of its own part.
struct Lemma {
    std::string raw;
    std::array<std::vector<std::string>, kParts> senses;
    std::vector<std::string> also;
};

struct Form {
    std::string raw;
    std::vector<std::string> lines;
};

// number goes on from where the caller left it, so one count can run through several parts: after
// two noun senses the first verb sense is 3.
void appendNumbered(const std::vector<std::string>& senses, std::size_t& number,
                    std::vector<std::string>& lines) {
    for (const std::string& sense : senses)
        lines.push_back(std::to_string(++number) + ". " + sense);
}

}  // namespace

bool readWordNetTexts(const std::filesystem::path& dir, SourceTexts& texts, std::string& error) {
    std::vector<Lemma> lemmas;
    std::unordered_map<std::string, std::size_t> places;
    for (std::size_t part = 0; part < kParts; ++part) {
        const PartOfSpeech& pos = kPartsOfSpeech[part];
        std::string index;
        std::string data;
        std::filesystem::path indexFile = dir / (std::string("index.") + pos.fileName);
        if (!readInflated(indexFile, index) ||
            !readInflated(dir / (std::string("data.") + pos.fileName), data)) {
            error = "cannot read " + indexFile.string() + " and its data file";
            return false;
        }
        bool read = true;
        forEachLine(index, [&](std::string_view line, std::size_t) {
            // WordNet's index files open with licence lines, which are indented by two spaces.
            if (line.empty() || line.substr(0, 2) == "  ") return true;
            std::vector<std::string_view> fields = spaceSeparated(line);
            std::size_t synsets = fields.size() < 4 ? 0 : std::stoul(std::string(fields[2]));
            // This also keeps fields.size() - synsets below from wrapping.
            if (fields.size() < 4 + synsets) {
                read = false;
                return false;
            }
            // A word already met in an earlier part keeps its Lemma and its place; only its senses
            // for this part are added.
            auto [place, isNew] = places.emplace(std::string(fields[0]), lemmas.size());
            if (isNew) lemmas.push_back(Lemma{std::string(fields[0]), {}, {}});
            Lemma& lemma = lemmas[place->second];
            std::string readable = readableText(lemma.raw);
            // The offsets are counted from the end of the line, as the number of pointer symbols
            // before them varies.
            for (std::size_t i = fields.size() - synsets; i < fields.size() && read; ++i) {
                std::string sense;
                read = senseAt(data, fields[i], pos.label, readable, sense);
                lemma.senses[part].push_back(std::move(sense));
            }
            return read;
        });
        if (!read) {
            error = indexFile.string() + ": a line that is no index line, or names no synset";
            return false;
        }
    }

    // The exception lists, each form named once for each part and base.
    std::vector<Form> forms;
    std::unordered_map<std::string, std::size_t> formPlaces;
    // Lemmas and forms are both numbered from 0, so the bool tells which of the two lists the
    // place belongs to.
    std::set<std::tuple<bool, std::size_t, std::size_t, std::string>> named;
    for (std::size_t part = 0; part < kParts; ++part) {
        const PartOfSpeech& pos = kPartsOfSpeech[part];
        std::string list;
        // An exception list that cannot be read is passed over, while a missing index or data file
        // is an error.
        if (!readInflated(dir / (std::string(pos.fileName) + ".exc"), list)) continue;
        forEachLine(list, [&](std::string_view line, std::size_t) {
            // For a line of nothing but white space, find_last_not_of gives npos, and npos + 1 is
            // 0, so no words are left.
            std::vector<std::string_view> words =
                spaceSeparated(line.substr(0, line.find_last_not_of(" \t\r") + 1));
            for (std::size_t i = 1; i < words.size(); ++i) {
                std::string base(words[i]);
                auto baseLemma = places.find(base);
                // A base counts only if it is another word than the form and has a sense in this
                // very part of speech.
                if (words[i] == words[0] || baseLemma == places.end() ||
                    lemmas[baseLemma->second].senses[part].empty())
                    continue;
                std::string form(words[0]);
                auto formLemma = places.find(form);
                bool ofLemma = formLemma != places.end();
                std::size_t place = ofLemma ? formLemma->second : forms.size();
                if (!ofLemma) {
                    auto [known, isNew] = formPlaces.emplace(form, forms.size());
                    place = known->second;
                    if (isNew) forms.push_back(Form{form, {}});
                }
                // Decided after place is known, so that a base repeated for the same form and part
                // adds its lines once.
                if (!named.emplace(ofLemma, place, part, base).second) continue;
                std::string phrase = formPhrase(pos.wordClass, words[0], words[i]);
                if (ofLemma) {
                    lemmas[place].also.push_back("Also: " + phrase);
                    continue;
                }
                forms[place].lines.push_back(phrase);
                // The numbers start again at 1 under each base's phrase, unlike a lemma's, which
                // run on through its parts.
                std::size_t number = 0;
                appendNumbered(lemmas[baseLemma->second].senses[part], number, forms[place].lines);
            }
            return true;
        });
    }

    for (std::size_t i = 0; i < lemmas.size(); ++i) {
        SourceText entry;
        entry.key = lemmas[i].raw;
        entry.word = readableText(lemmas[i].raw);
        std::size_t number = 0;
        for (const std::vector<std::string>& senses : lemmas[i].senses)
            appendNumbered(senses, number, entry.lines);
        entry.lines.insert(entry.lines.end(), lemmas[i].also.begin(), lemmas[i].also.end());
        entry.placeKind = SourcePlaceKind::kLemma;
        entry.place = i;
        texts.entries.push_back(std::move(entry));
    }
    // place starts again at 0 here; placeKind tells form 0 from lemma 0.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SourceText entry;
        entry.key = forms[i].raw;
        entry.word = readableText(forms[i].raw);
        entry.lines = std::move(forms[i].lines);
        entry.placeKind = SourcePlaceKind::kForm;
        entry.place = i;
        texts.entries.push_back(std::move(entry));
    }
    return true;
}
