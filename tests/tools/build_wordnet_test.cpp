#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

const char kHeader[] = "  1 This is a test license.  \n  2 Keep it.  \n";

// Builds one data file whose synset lines start at the byte offsets they
// name, as WordNet's do; offsets[key] is the offset of the synset key.
struct DataFile {
    std::string bytes = kHeader;
    std::map<std::string, std::string> offsets;

    void add(const std::string& key, const std::string& rest) {
        char offset[16];
        std::snprintf(offset, sizeof offset, "%08zu", bytes.size());
        offsets[key] = offset;
        bytes += std::string(offset) + " " + rest + "  \n";
    }
};

using BuildWordNet = ToolTest;

// A tiny database: "quill" as two nouns and a verb, a lemma in two synsets'
// words, a "#" in a gloss, a lemma in UTF-8, one beginning with a dot and
// one in upper case.
void writeDatabase(const fs::path& dir, bool breakAnOffset = false) {
    DataFile noun, verb, adj, adv;
    noun.add("pen",
             "06 n 02 quill 0 quill_pen 0 001 @ 00000000 n 0000 | pen made from a bird's "
             "feather");
    noun.add("spine", "05 n 01 quill 0 000 | a stiff hollow protective spine; \"a #2 spine\"");
    noun.add("cafe", "06 n 01 caf\xC3\xA9 0 000 | a small restaurant");
    noun.add("rifle", "06 n 01 .22 0 000 | a rifle");
    verb.add("pleat", "35 v 01 quill 0 000 01 + 08 00 | press pleats into");
    adj.add("zany", "00 s 01 zany 0 000 | ludicrous");

    std::string spine = breakAnOffset ? "00000001" : noun.offsets["spine"];
    writeBytes(dir / "data.noun", noun.bytes);
    writeBytes(dir / "data.verb", verb.bytes);
    writeBytes(dir / "data.adj", adj.bytes);
    writeBytes(dir / "data.adv", adv.bytes);
    writeBytes(dir / "index.noun", std::string(kHeader) + ".22 n 1 0 1 0 " + noun.offsets["rifle"] +
                                       "  \ncaf\xC3\xA9 n 1 0 1 0 " + noun.offsets["cafe"] +
                                       "  \nquill n 2 1 @ 2 1 " + spine + " " +
                                       noun.offsets["pen"] + "  \nquill_pen n 1 1 @ 1 0 " +
                                       noun.offsets["pen"] + "  \n");
    writeBytes(dir / "index.verb",
               std::string(kHeader) + "quill v 1 0 1 0 " + verb.offsets["pleat"] + "  \n");
    writeBytes(dir / "index.adj",
               std::string(kHeader) + "Zany a 1 0 1 0 " + adj.offsets["zany"] + "  \n");
    writeBytes(dir / "index.adv", kHeader);
}

TEST_F(BuildWordNet, WritesEveryLemmaWithItsNumberedSenses) {
    writeDatabase(folder_ / "wordnet");
    ToolRun run = runTool({"build", "--wordnet", (folder_ / "wordnet").string(), "--out",
                           (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("skipped 1 headwords that do not begin with a to z, such as \".22\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("replaced 1 \"#\""), std::string::npos) << run.out;

    expectBuiltWords(folder_ / "words",
                     {{"quill",
                       "1. (noun) a stiff hollow protective spine; \"a No.2 spine\"\r\n"
                       "2. (noun) pen made from a bird's feather\r\n"
                       "3. (verb) press pleats into"},
                      {"quill pen", "1. (noun) pen made from a bird's feather"},
                      {"caf\xE9", "1. (noun) a small restaurant"},
                      {"zany", "1. (adjective) ludicrous"}});
    EXPECT_EQ(readBytes(folder_ / "words" / "LICENSE.txt"),
              "This is a test license.\r\nKeep it.\r\n");
    // Nothing is written beside the words folder.
    std::size_t entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        EXPECT_TRUE(entry.path().filename() == "words" || entry.path().filename() == "wordnet")
            << entry.path();
        ++entries;
    }
    EXPECT_EQ(entries, 2u);
}

TEST_F(BuildWordNet, NamesTheIndexLineWhoseOffsetHoldsNoSynset) {
    writeDatabase(folder_ / "wordnet", true);
    ToolRun run = runTool({"build", "--wordnet", (folder_ / "wordnet").string(), "--out",
                           (folder_ / "words").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("index.noun line 5: no synset at offset 00000001 of data.noun"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(folder_ / "words"));
}

}  // namespace
