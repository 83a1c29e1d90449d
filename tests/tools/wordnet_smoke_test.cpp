/*
 * Checks a build of the real WordNet database, and skips where there is none. The first test runs
 * the tool's check on the built word files, then loads them and looks at the total, known entries
 * and the license. The second asks the wn program about a few words, parses its printed output
 * into parts of speech and senses, and rewrites those as the numbered lines a meaning must hold.
 * Both build before they load, and load before they look words up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>

#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

using WordNetSmoke = ToolTest;

TEST_F(WordNetSmoke, BuildsTheRealDictionaryAndFindsKnownWords) {
    if (!haveRealWordNet()) GTEST_SKIP() << "no WordNet database in " << kRealWordNet;
    ToolRun build = buildRealWordNet(folder_);
    ASSERT_EQ(build.status, 0) << build.err;
    ToolRun check = runTool({"check", (folder_ / "words").string()});
    ASSERT_EQ(check.status, 0) << check.out;
    EXPECT_THAT(check.out, HasSubstr("check: ok"));

    ASSERT_TRUE(loadWords(folder_));
    std::size_t words = 0;
    for (const LetterList& list : wordStore) words += list.size();
    EXPECT_GT(words, 140000u);
    for (const char* word : {"dictionary", "quill", "new york", "zebra", "a"}) {
        const Entry* found = findWord(word);
        ASSERT_NE(found, nullptr) << word;
        EXPECT_THAT(found->meaning, StartsWith("1. (")) << word;
    }
    EXPECT_THAT(findWord("quill")->meaning,
                HasSubstr("1. (noun) quill pen: pen made from a bird's feather"));
    // An irregular form leads to its base word and its senses.
    const Entry* geese = findWord("geese");
    ASSERT_NE(geese, nullptr);
    EXPECT_THAT(geese->meaning, StartsWith("plural of goose\r\n1. (noun) web-footed"));
    // WordNet's files write the spaces of a phrase as underscores, so one left in a meaning is a
    // phrase that was not turned back.
    std::size_t underscores = 0;
    for (const LetterList& list : wordStore) {
        for (const Entry& entry : list)
            underscores += std::count(entry.meaning.begin(), entry.meaning.end(), '_');
    }
    EXPECT_EQ(underscores, 0u);
    // The license travels with the word files.
    EXPECT_THAT(readBytes(folder_ / "words" / "LICENSE.txt"), HasSubstr("Princeton University"));
}

// What WordNet's own browser shows for "wn WORD -over": each part of speech
// it finds the word or its base in, with that word's senses in order.
struct BrowserSense {
    std::vector<std::string> words;
    std::string gloss;
};
struct BrowserPart {
    std::string label;  // as the tool writes it: "noun", "adjective"
    std::string word;   // the lemma shown, the base for an irregular form
    std::vector<BrowserSense> senses;
};

// Runs wn and parses what it prints. The result is empty on Windows, where wn is missing and where
// it finds nothing.
std::vector<BrowserPart> browse(const std::string& word) {
    std::vector<BrowserPart> parts;
#ifndef _WIN32
    std::string output;
    // word stands between single quotes in the shell command, so it must hold no apostrophe.
    if (FILE* pipe = popen(("wn '" + word + "' -over 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
        pclose(pipe);
    }
    const std::map<std::string, std::string> labels = {
        {"noun", "noun"}, {"verb", "verb"}, {"adj", "adjective"}, {"adv", "adverb"}};
    // "The noun quill has 4 senses (...)", then "1. (1) quill, quill pen -- (gloss)".
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t has = line.find(" has ");
        // The search starts after "The ". In "The noun quill has 4 senses" space is 8 and has is
        // 14, which gives the label "noun" and the word "quill", or a whole phrase if the lemma
        // has spaces.
        std::size_t space = line.find(' ', 4);
        if (line.rfind("The ", 0) == 0 && has != std::string::npos && space < has &&
            labels.count(line.substr(4, space - 4))) {
            parts.push_back(BrowserPart{
                labels.at(line.substr(4, space - 4)), line.substr(space + 1, has - space - 1), {}});
            continue;
        }
        std::size_t dot = line.find_first_not_of("0123456789");
        std::size_t dash = line.find(" -- (");
        // A sense line needs a heading before it to belong to. The tests for npos come before
        // compare, which would throw on it.
        if (parts.empty() || dot == 0 || dot == std::string::npos ||
            line.compare(dot, 2, ". ") != 0 || dash == std::string::npos || line.back() != ')')
            continue;
        std::size_t start = dot + 2;
        // The number of times the sense was tagged, when it was: "(1) ".
        if (line[start] == '(') start = line.find(") ", start) + 2;
        // Skips the five characters of " -- (" and leaves off the closing parenthesis.
        BrowserSense found{{}, line.substr(dash + 5, line.size() - dash - 6)};
        std::string words = line.substr(start, dash - start);
        for (std::size_t from = 0; from <= words.size();) {
            // With no comma left, min gives the end of the text, so the last word is taken too and
            // from then passes the size, which ends the loop. "quill, quill pen" has 16
            // characters: from goes 0, 7, 18.
            std::size_t end = std::min(words.find(", ", from), words.size());
            found.words.push_back(words.substr(from, end - from));
            from = end + 2;
        }
        parts.back().senses.push_back(found);
    }
#else
    (void)word;
#endif
    return parts;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The sense lines the tool is to write for part, numbered from first.
std::vector<std::string> senseLines(const BrowserPart& part, int& number) {
    std::vector<std::string> lines;
    for (const BrowserSense& sense : part.senses) {
        std::string others;
        for (const std::string& word : sense.words) {
            // The headword is left out whatever its case, since the meaning names only the other
            // words of the sense.
            if (lowered(word) != lowered(part.word)) others += (others.empty() ? "" : ", ") + word;
        }
        // number belongs to the caller and runs on from one part to the next: after a noun with 4
        // senses, a verb's first sense is 5.
        lines.push_back(std::to_string(++number) + ". (" + part.label + ") " +
                        (others.empty() ? "" : others + ": ") + sense.gloss);
    }
    return lines;
}

// Splits at each line feed and cuts the carriage return before it. A line break at the end adds no
// empty line.
std::vector<std::string> meaningLines(const std::string& meaning) {
    std::vector<std::string> lines;
    std::istringstream in(meaning);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

TEST_F(WordNetSmoke, ShowsWhatWordNetsBrowserShows) {
    if (!haveRealWordNet()) GTEST_SKIP() << "no WordNet database in " << kRealWordNet;
    // An empty answer for a common word means wn cannot be run here.
    if (browse("quill").empty()) GTEST_SKIP() << "no WordNet browser wn to compare with";
    ToolRun build = buildRealWordNet(folder_);
    ASSERT_EQ(build.status, 0) << build.err;
    ASSERT_TRUE(loadWords(folder_));

    // Lemmas: the browser's senses of the word itself, in its order.
    for (const char* word : {"quill", "calif.", "last", "goose"}) {
        SCOPED_TRACE(word);
        std::vector<std::string> expected;
        int number = 0;
        for (const BrowserPart& part : browse(word)) {
            // The browser also lists parts it reached through a base form. They are passed over
            // before senseLines, so they use up no numbers.
            if (part.word != word) continue;
            std::vector<std::string> lines = senseLines(part, number);
            expected.insert(expected.end(), lines.begin(), lines.end());
        }
        ASSERT_FALSE(expected.empty());
        const Entry* found = findWord(word);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(meaningLines(found->meaning), expected);
    }
    // Irregular forms: the browser shows the base instead, and so does the
    // form's meaning, after a line naming the base.
    struct Form {
        const char* word;
        const char* heading;
    } forms[] = {
        {"geese", "plural of goose"}, {"mice", "plural of mouse"}, {"went", "form of the verb go"}};
    for (const Form& form : forms) {
        SCOPED_TRACE(form.word);
        std::vector<BrowserPart> parts = browse(form.word);
        // Exactly one part is expected, and parts[0] is read below.
        ASSERT_EQ(parts.size(), 1u);
        const Entry* found = findWord(form.word);
        ASSERT_NE(found, nullptr);
        std::vector<std::string> lines = meaningLines(found->meaning);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], form.heading);
        std::string heading = form.heading;
        // The heading's last word is the base: "goose" from "plural of goose".
        EXPECT_EQ(heading.substr(heading.rfind(' ') + 1), parts[0].word);
        int number = 0;
        std::vector<std::string> expected = senseLines(parts[0], number);
        // The heading is left out, and the senses after it are numbered from 1.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
    }
}

}  // namespace
