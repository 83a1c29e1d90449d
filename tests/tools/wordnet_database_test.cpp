// The whole real WordNet build held against the WordNet database itself, read
// here with code of the test's own: every lemma's senses, every irregular form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "tests/tools/tool_test_support.h"
#include "text/long_lines.h"
#include "text/replaced_text.h"

namespace fs = std::filesystem;

namespace {

struct Part {
    const char* file;
    const char* label;
    std::vector<std::string> formKinds;  // what an exception list may call a form
};

const Part kParts[] = {
    {"noun", "noun", {"plural of "}},
    {"verb", "verb", {"present participle of ", "form of the verb "}},
    {"adj", "adjective", {"form of the adjective "}},
    {"adv", "adverb", {"form of the adverb "}},
};

std::string spaced(std::string text) {
    for (char& c : text) {
        if (c == '_') c = ' ';
    }
    return text;
}

std::string lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The tool writes each "#" as "No.".
std::string withoutHashes(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '#') {
            out += "No.";
        } else {
            out += c;
        }
    }
    return out;
}

// A synset's line of a data file at offset: its words and its gloss.
struct SynsetLine {
    std::vector<std::string> words;
    std::string gloss;
};

SynsetLine synsetAt(const std::string& data, unsigned long offset) {
    std::string line = data.substr(offset, data.find('\n', offset) - offset);
    SynsetLine synset;
    std::size_t bar = line.find(" | ");
    if (bar != std::string::npos) {
        // Some glosses have more than one space around them.
        synset.gloss = line.substr(bar + 3);
        synset.gloss.erase(synset.gloss.find_last_not_of(' ') + 1);
        synset.gloss.erase(0, synset.gloss.find_first_not_of(' '));
    }
    std::istringstream fields(line.substr(0, bar));
    std::string field;
    fields >> field >> field >> field >> field;
    unsigned long count = std::strtoul(field.c_str(), nullptr, 16);
    for (unsigned long i = 0; i < count; ++i) {
        fields >> field;
        std::size_t marker = field.find('(');
        if (marker != std::string::npos) field.erase(marker);
        synset.words.push_back(field);
        fields >> field;
    }
    return synset;
}

// What WordNet holds: for each lemma, in each part of speech, the sense lines
// the tool is to show, "(noun) others: gloss" without their numbers.
struct Database {
    std::map<std::string, std::vector<std::string>[4]> lemmas;
    std::vector<std::string> lemmaOrder;
};

void readPart(int part, Database& db) {
    std::string data =
        readBytes(fs::path(kRealWordNet) / (std::string("data.") + kParts[part].file));
    std::istringstream index(
        readBytes(fs::path(kRealWordNet) / (std::string("index.") + kParts[part].file)));
    std::string line;
    while (std::getline(index, line)) {
        if (line.rfind("  ", 0) == 0) continue;
        std::istringstream fields(line);
        std::string lemma, pos;
        unsigned long synsets = 0, pointers = 0, senses = 0, tagged = 0;
        fields >> lemma >> pos >> synsets >> pointers;
        for (unsigned long i = 0; i < pointers; ++i) fields >> pos;
        fields >> senses >> tagged;
        if (db.lemmas.find(lemma) == db.lemmas.end()) db.lemmaOrder.push_back(lemma);
        std::vector<std::string>& lines = db.lemmas[lemma][part];
        for (unsigned long i = 0; i < synsets; ++i) {
            std::string offset;
            fields >> offset;
            SynsetLine synset = synsetAt(data, std::stoul(offset));
            std::string others;
            for (const std::string& word : synset.words) {
                if (lowered(word) == lemma) continue;
                others += (others.empty() ? "" : ", ") + spaced(word);
            }
            lines.push_back(withoutHashes("(" + std::string(kParts[part].label) + ") " +
                                          (others.empty() ? "" : others + ": ") +
                                          spaced(synset.gloss)));
        }
    }
}

// The lines of text between CR LF breaks.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

bool isSenseLine(const std::string& line) {
    std::size_t digits = line.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string::npos && line.compare(digits, 3, ". (") == 0;
}

// The sense lines of one lemma numbered from 1, as its meaning is to hold them.
std::vector<std::string> numbered(const std::vector<std::string>& senses) {
    std::vector<std::string> lines;
    for (const std::string& sense : senses)
        lines.push_back(std::to_string(lines.size() + 1) + ". " + sense);
    return lines;
}

// Whether the meaning holds lines as its sense lines, all of them and in
// order: the whole meaning or one of the parts an empty line separates
// (entries merged with another of the same headword).
// meaning with the breaks that a build puts into long lines taken out again:
// each CR LF after a space, which no line of WordNet's ends in.
std::string withLongLinesJoined(const std::string& meaning) {
    std::string joined;
    appendReplaced(meaning, " \r\n", " ", joined);
    return joined;
}

bool holdsAsItsSenses(const std::string& built, const std::vector<std::string>& lines) {
    const std::string meaning = withLongLinesJoined(built);
    std::size_t start = 0;
    while (true) {
        std::size_t end = meaning.find("\r\n\r\n", start);
        std::vector<std::string> senses;
        for (const std::string& line : linesOf(meaning.substr(start, end - start)))
            if (isSenseLine(line)) senses.push_back(line);
        if (senses == lines) return true;
        if (end == std::string::npos) return false;
        start = end + 4;
    }
}

// Whether lines holds heading followed at once by senses.
bool holdsBlock(const std::vector<std::string>& lines, const std::string& heading,
                const std::vector<std::string>& senses) {
    for (std::size_t i = 0; i + senses.size() < lines.size(); ++i) {
        if (lines[i] != heading) continue;
        if (std::equal(senses.begin(), senses.end(), lines.begin() + i + 1)) return true;
    }
    return false;
}

class WordNetDatabase : public ToolTest {
  protected:
    // Up to a few failures shown in full, all of them counted.
    void fail(const std::string& what, const std::string& word, const std::string& meaning) {
        if (++failures_ <= 10) ADD_FAILURE() << what << ": " << word << "\n" << meaning;
    }
    std::size_t failures_ = 0;
};

TEST_F(WordNetDatabase, EveryLemmaAndIrregularFormReadsAsWordNetHoldsIt) {
    if (!haveRealWordNet()) GTEST_SKIP() << "no WordNet database in " << kRealWordNet;
    ToolRun build = buildRealWordNet(folder_);
    ASSERT_EQ(build.status, 0) << build.err;
    ASSERT_TRUE(loadWords(folder_));
    std::unordered_map<std::string, const Entry*> built;
    std::size_t underscores = 0;
    std::size_t longestLine = 0;
    for (const LetterList& list : wordStore) {
        for (const Entry& entry : list) {
            built[entry.word] = &entry;
            underscores += std::count(entry.meaning.begin(), entry.meaning.end(), '_');
            longestLine = std::max(longestLine, longestLineBytes(entry.meaning));
        }
    }
    EXPECT_EQ(underscores, 0u);
    // Every line of WordNet has spaces enough to be broken within the bound;
    // its longest ones are twice as long.
    EXPECT_LE(longestLine, kMostLineBytes);

    Database db;
    for (int part = 0; part < 4; ++part) readPart(part, db);
    // WordNet's words are ASCII: code page 1252 leaves them as they are.
    auto headword = [](const std::string& word) { return lowered(spaced(word)); };
    auto filed = [](const std::string& word) { return word[0] >= 'a' && word[0] <= 'z'; };

    std::size_t lemmasChecked = 0;
    for (const std::string& lemma : db.lemmaOrder) {
        if (!filed(lemma)) continue;
        ++lemmasChecked;
        std::vector<std::string> senses;
        for (const std::vector<std::string>& part : db.lemmas[lemma])
            senses.insert(senses.end(), part.begin(), part.end());
        auto found = built.find(headword(lemma));
        if (found == built.end()) {
            fail("lemma not found", lemma, "");
        } else if (!holdsAsItsSenses(found->second->meaning, numbered(senses))) {
            std::string expected;
            for (const std::string& line : numbered(senses)) expected += line + "\n";
            fail("senses differ from WordNet's", lemma,
                 found->second->meaning + "\nexpected:\n" + expected);
        }
    }
    EXPECT_GT(lemmasChecked, 145000u);

    // Every line "form base..." of the exception lists whose base has senses
    // in the list's part of speech.
    std::set<std::string> forms;
    std::size_t formsChecked = 0;
    for (int part = 0; part < 4; ++part) {
        std::istringstream list(
            readBytes(fs::path(kRealWordNet) / (std::string(kParts[part].file) + ".exc")));
        std::string line;
        while (std::getline(list, line)) {
            std::istringstream fields(line);
            std::string form, base;
            fields >> form;
            while (fields >> base) {
                auto baseLemma = db.lemmas.find(base);
                if (base == form || baseLemma == db.lemmas.end() ||
                    baseLemma->second[part].empty() || !filed(form))
                    continue;
                ++formsChecked;
                auto found = built.find(headword(form));
                if (found == built.end()) {
                    fail("irregular form not found", form, "");
                    continue;
                }
                std::vector<std::string> lines =
                    linesOf(withLongLinesJoined(found->second->meaning));
                bool named = false;
                for (const std::string& kind : kParts[part].formKinds) {
                    std::string phrase = kind + spaced(base);
                    named = named ||
                            (db.lemmas.count(form)
                                 ? std::count(lines.begin(), lines.end(), "Also: " + phrase) == 1
                                 : holdsBlock(lines, phrase, numbered(baseLemma->second[part])));
                }
                if (!named) fail(std::string("no base ") + base, form, found->second->meaning);
                if (!db.lemmas.count(form)) forms.insert(headword(form));
            }
        }
    }
    EXPECT_GT(formsChecked, 4000u);

    // Nothing else was made up: each word is a lemma or an irregular form (a
    // lemma such as "'hood" may be filed without its leading apostrophe).
    std::set<std::string> known = forms;
    for (const std::string& lemma : db.lemmaOrder) {
        known.insert(headword(lemma));
        known.insert(headword(lemma.substr(lemma.find_first_not_of('\''))));
    }
    for (const auto& [word, entry] : built) {
        if (!known.count(word)) fail("neither lemma nor irregular form", word, entry->meaning);
    }
    EXPECT_EQ(failures_, 0u);
}

}  // namespace
