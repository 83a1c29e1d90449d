#include "tests/tools/hostile_sources.h"

#include <cstdint>
#include <fstream>

#include "tests/tools/dictd_fixture.h"
#include "tests/tools/stardict_fixture.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"
#include "tests/tools/wordnet_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// One byte more than a source's file may hold.
constexpr std::uintmax_t kPastFileBound = (std::uintmax_t{512} << 20) + 1;
// Big enough that about fifty copies pass the bound on all entries of a
// source, small enough that one entry stays within the bound on one entry.
constexpr std::size_t kHugeText = 10 * kMiB;
// Entries pointing at one huge text: twice as many as the bound allows.
constexpr int kManyEntries = 100;

// start, then zero bytes up to size: a sparse file, made at once and taking
// no disk.
void writeSparse(const fs::path& file, const std::string& start, std::uintmax_t size) {
    writeBytes(file, start);
    fs::resize_file(file, size);
}

// A gzip file that inflates to 4 GiB of zeros, yet holds about 4 MB: gzip
// members back to back read as one stream, and 1 MiB of zeros deflates to
// about 1 KB.
void writeGzipBomb(const fs::path& file) {
    const std::string member = gzipped(std::string(kMiB, '\0'));
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 4096; ++i)
        out.write(member.data(), static_cast<std::streamsize>(member.size()));
}

std::string bigEndian64(std::uint64_t number) {
    return bigEndian32(number >> 32) + bigEndian32(number & 0xFFFFFFFF);
}

std::vector<std::string> dictd(const fs::path& index) {
    return {"--dictd", index.string()};
}

std::vector<std::string> stardict(const fs::path& ifo) {
    return {"--stardict", ifo.string()};
}

std::vector<std::string> wordnet(const fs::path& dir) {
    return {"--wordnet", dir.string()};
}

std::vector<std::string> tsv(const fs::path& file) {
    return {"--tsv", file.string()};
}

// A StarDict dictionary of one short plain-text record, "quill".
fs::path writeOneRecord(const fs::path& base, StarDictLayout layout = {}) {
    layout.sameTypes = true;
    return writeStarDict(base, {{"quill", {{'m', "a pen made from a feather"}}}}, layout);
}

// kHugeText bytes of text in lines of 64 (each line break becomes CR LF),
// under the headword "quill".
std::string hugeLines() {
    std::string text = "quill\n";
    while (text.size() < kHugeText) text += std::string(63, 'q') + "\n";
    return text;
}

// A WordNet database whose noun synset "pen" has a gloss of kHugeText bytes.
Database hugeGlossDatabase() {
    Database db;
    db.data[kNoun].add("pen", "06 n 01 pen 0 000 | " + std::string(kHugeText, 'g'));
    return db;
}

// A word list that reads well, and one whose first line is no entry.
std::vector<std::string> goodList(const fs::path& dir) {
    writeBytes(dir / "new.tsv", "banana\ta new fruit\nquill\ta new pen\nzoo\tanimals\n");
    return tsv(dir / "new.tsv");
}

std::vector<std::string> badList(const fs::path& dir) {
    writeBytes(dir / "bad.tsv", "quill a pen\n");
    return tsv(dir / "bad.tsv");
}

// The build's --out, its last argument.
std::string outOf(const std::vector<std::string>& args) {
    return args.back();
}

// A second build while the first waits with its files half written; the
// first is stopped then.
ToolRun runBesideAPausedBuild(const std::vector<std::string>& args, const fs::path& dir) {
    ToolProcess first;
    if (!startTool(first, args, dir / "runs", "writing")) return ToolRun{};
    ToolRun second = runToolProcess(args, dir / "runs");
    stopTool(first, terminateStop());
    EXPECT_EQ(waitForTool(first).status, terminateStop().status);
    return second;
}

ToolRun runStoppedWhileWriting(const std::vector<std::string>& args, const fs::path& dir) {
    ToolProcess build;
    if (!startTool(build, args, dir / "runs", "writing")) return ToolRun{};
    stopTool(build, terminateStop());
    return waitForTool(build);
}

// A build of a good list killed with half its files moved in, then the
// case's own build.
ToolRun runAfterAKillMidSwap(const std::vector<std::string>& args, const fs::path& dir) {
    std::vector<std::string> first = {"build"};
    for (const std::string& arg : goodList(dir / "first")) first.push_back(arg);
    first.insert(first.end(), {"--out", outOf(args)});
    ToolProcess killed;
    if (!startTool(killed, first, dir / "runs", "moving")) return ToolRun{};
    stopTool(killed, kKill);
    EXPECT_EQ(waitForTool(killed).status, kKill.status);
    // Half old, half new, and the killed build's folder.
    EXPECT_GT(listFolder(outOf(args)).count(".wordquill-build/old/a.txt"), 0u);
    return runToolProcess(args, dir / "runs");
}

const std::vector<HostileSource> kSources = {
    // Gzip bombs: each stops at the bound while inflating.
    {"DictdGzipBomb",
     [](const fs::path& dir) {
         writeBytes(dir / "bomb.index", "quill\tA\tBA\n");
         writeGzipBomb(dir / "bomb.dict.dz");
         return dictd(dir / "bomb.index");
     },
     {"bomb.dict.dz: inflates to more than the 512 MiB"}},
    {"StarDictDictGzipBomb",
     [](const fs::path& dir) {
         fs::path ifo = writeOneRecord(dir / "bomb");
         fs::remove(dir / "bomb.dict");
         writeGzipBomb(dir / "bomb.dict.dz");
         return stardict(ifo);
     },
     {"bomb.dict.dz: inflates to more than the 512 MiB"}},
    {"StarDictIdxGzipBomb",
     [](const fs::path& dir) {
         fs::path ifo = writeOneRecord(dir / "bomb");
         fs::remove(dir / "bomb.idx");
         writeGzipBomb(dir / "bomb.idx.gz");
         return stardict(ifo);
     },
     {"bomb.idx.gz: inflates to more than the 512 MiB"}},

    // Counts, offsets and sizes that claim gigabytes the files do not hold.
    {"StarDictClaimsFourGigaRecords",
     [](const fs::path& dir) {
         StarDictLayout layout;
         layout.extraIfo = "wordcount=4294967296\n";
         return stardict(writeOneRecord(dir / "claims", layout));
     },
     {"claims.idx: holds 1 records where", "says 4294967296 (wordcount)"}},
    {"StarDictClaimsFourGigaSynonyms",
     [](const fs::path& dir) {
         StarDictLayout layout;
         layout.synonyms = {{"pen", 0}};
         layout.extraIfo = "synwordcount=4294967296\n";
         return stardict(writeOneRecord(dir / "claims", layout));
     },
     {"claims.syn: holds 1 synonyms where", "says 4294967296 (synwordcount)"}},
    {"StarDictRecordSizeNearFourGiB",
     [](const fs::path& dir) {
         fs::path ifo = writeOneRecord(dir / "huge");
         writeBytes(dir / "huge.idx",
                    std::string("quill\0", 6) + bigEndian32(0) + bigEndian32(0xFFFFFFF0));
         return stardict(ifo);
     },
     {"huge.idx: record 0 (\"quill\"): its data lies beyond the end of", "huge.dict"}},
    {"StarDictOffsetNearTwoToThe64",
     [](const fs::path& dir) {
         StarDictLayout layout;
         layout.offsets64 = true;
         fs::path ifo = writeOneRecord(dir / "huge", layout);
         writeBytes(dir / "huge.idx",
                    std::string("quill\0", 6) + bigEndian64(0xFFFFFFFFFFFFFFF0) + bigEndian32(16));
         return stardict(ifo);
     },
     {"huge.idx: record 0 (\"quill\"): its data lies beyond the end of", "huge.dict"}},
    {"DictdLengthNearFourGiB",
     [](const fs::path& dir) {
         // D///// is 4 GiB less one.
         writeBytes(dir / "huge.index", "quill\tA\tD/////\n");
         writeBytes(dir / "huge.dict", "quill\n   a pen made from a feather\n");
         return dictd(dir / "huge.index");
     },
     {"huge.index line 1: the definition lies beyond the end of", "huge.dict"}},
    {"DictdOffsetNearTwoToThe64",
     [](const fs::path& dir) {
         // P////////// is 2^64 less one: offset plus length wraps around.
         writeBytes(dir / "huge.index", "quill\tP//////////\tBA\n");
         writeBytes(dir / "huge.dict", "quill\n   a pen made from a feather\n");
         return dictd(dir / "huge.index");
     },
     {"huge.index line 1: the definition lies beyond the end of", "huge.dict"}},
    {"DictdOffsetPastTheEndWithAShortLength",
     [](const fs::path& dir) {
         // An offset of 64 into a file of 35 bytes, for one byte.
         writeBytes(dir / "past.index", "quill\tBA\tB\n");
         writeBytes(dir / "past.dict", "quill\n   a pen made from a feather\n");
         return dictd(dir / "past.index");
     },
     {"past.index line 1: the definition lies beyond the end of", "past.dict"}},

    // Files and entries past their bounds, refused before they are copied.
    {"TsvLineOfThreeHundredMegabytes",
     [](const fs::path& dir) {
         writeSparse(dir / "long.tsv", "quill\t", 300'000'000);
         return tsv(dir / "long.tsv");
     },
     {"long.tsv line 1: an entry of more than 16 MiB"}},
    {"TsvFileLargerThanTheBound",
     [](const fs::path& dir) {
         writeSparse(dir / "big.tsv", "quill\ta pen\n", kPastFileBound);
         return tsv(dir / "big.tsv");
     },
     {"big.tsv: holds 536870913 bytes, more than the 512 MiB"}},
    {"DictdDictFileLargerThanTheBound",
     [](const fs::path& dir) {
         writeBytes(dir / "big.index", "quill\tA\tBA\n");
         writeSparse(dir / "big.dict", "quill\n", kPastFileBound);
         return dictd(dir / "big.index");
     },
     {"big.dict: holds 536870913 bytes, more than the 512 MiB"}},
    {"DictdEntryLongerThanTheBound",
     [](const fs::path& dir) {
         writeBytes(dir / "long.index", "quill\tA\t" + dictdNumber(16 * kMiB) + "\n");
         writeSparse(dir / "long.dict", "quill\n", 16 * kMiB);
         return dictd(dir / "long.index");
     },
     {"long.index line 1: an entry of more than 16 MiB"}},

    // Amplification: many entries made from one huge text, each within the
    // bound on one entry, together past the bound on all of them.
    {"DictdEntriesSharingOneHugeDefinition",
     [](const fs::path& dir) {
         std::string index;
         for (int i = 0; i < kManyEntries; ++i)
             index += "quill" + std::to_string(i) + "\tA\t" + dictdNumber(kHugeText) + "\n";
         writeBytes(dir / "many.index", index);
         writeSparse(dir / "many.dict", "quill\n", kHugeText);
         return dictd(dir / "many.index");
     },
     // 51 copies of 10 MiB fit in 512 MiB, the 52nd does not.
     {"many.index line 52: its entries take more than 512 MiB"}},
    {"StarDictSynonymsOfOneHugeRecord",
     [](const fs::path& dir) {
         StarDictLayout layout;
         layout.sameTypes = true;
         layout.compressed = true;
         for (unsigned i = 0; i < kManyEntries; ++i)
             layout.synonyms.emplace_back("pen" + std::to_string(i), 0);
         return stardict(writeStarDict(dir / "many", {{"quill", {{'m', hugeLines()}}}}, layout));
     },
     // The record and 49 synonyms fit, synonym 49 (the 50th) does not.
     {"many.syn: synonym 49 (\"pen49\"): its entries take more than 512 MiB"}},
    {"WordNetLemmasOfOneHugeSynset",
     [](const fs::path& dir) {
         Database db = hugeGlossDatabase();
         for (int i = 0; i < kManyEntries; ++i)
             db.lemma(kNoun, "quill" + std::to_string(i), {"pen"});
         db.write(dir);
         return wordnet(dir);
     },
     // Two header lines, then 51 lemmas that fit.
     {"index.noun line 54: its entries take more than 512 MiB"}},
    {"WordNetIrregularFormsOfOneHugeLemma",
     [](const fs::path& dir) {
         Database db = hugeGlossDatabase();
         db.lemma(kNoun, "quill", {"pen"});
         for (int i = 0; i < kManyEntries; ++i)
             db.exceptions[kNoun] += "quills" + std::to_string(i) + " quill\n";
         db.write(dir);
         return wordnet(dir);
     },
     // Each form repeats the lemma's senses: the lemma and 50 forms fit.
     {"noun.exc line 51: its entries take more than 512 MiB"}},
    {"WordNetLemmaNamingTheHugeSynsetTwice",
     [](const fs::path& dir) {
         Database db = hugeGlossDatabase();
         db.lemma(kNoun, "quill", {"pen", "pen"});
         db.write(dir);
         return wordnet(dir);
     },
     {"index.noun line 3: an entry of more than 16 MiB"}},
    {"WordNetIndexLineOfTooManyFields",
     [](const fs::path& dir) {
         Database db;
         db.data[kNoun].add("pen", "06 n 01 pen 0 000 | a pen made from a feather");
         db.lemma(kNoun, "quill", std::vector<std::string>(70'000, "pen"));
         db.write(dir);
         return wordnet(dir);
     },
     {"index.noun line 3: more than 65536 fields"}},

    // The output folder. A link and "..": the folder beside the link's
    // target, where a name is a folder, not the folder the path reads as.
    {"OutThroughALinkAndDotDot",
     goodList,
     {"elsewhere/words/m.txt: is a folder", "elsewhere/words is left as it was"},
     [](const fs::path& parent) -> std::string {
#ifdef _WIN32
         (void)parent;
         return "";  // Windows takes ".." off a path before it follows a link
#else
         writeKnownWords(parent / "here" / "words");
         writeBytes(parent / "elsewhere" / "words" / "m.txt" / "inside.txt", "in the way");
         fs::create_directories(parent / "elsewhere" / "sub");
         fs::create_directory_symlink("../elsewhere/sub", parent / "here" / "link");
         return (parent / "here" / "link" / ".." / "words").string();
#endif
     }},
    {"TwoBuildsAtOnce",
     goodList,
     {"words: another build is writing into this folder now"},
     nullptr,
     runBesideAPausedBuild},
    {"StoppedWhileWriting",
     goodList,
     {"stopped; ", "words is left as it was"},
     nullptr,
     runStoppedWhileWriting,
     terminateStop().status},
    // The next build, of a list that fails, first undoes the killed one's
    // moves.
    {"KilledMidSwapThenBuiltAgain", badList, {"bad.tsv line 1: "}, nullptr, runAfterAKillMidSwap},
    // A word list that is a.txt of the words folder itself.
    {"IntoTheSourcesOwnFolder",
     [](const fs::path& dir) { return tsv(dir.parent_path() / "parent" / "words" / "a.txt"); },
     {"a.txt: is the source's own file", "words is left as it was"},
     [](const fs::path& parent) {
         writeKnownWords(parent / "words");
         writeBytes(parent / "words" / "a.txt", "apple\ta fruit\n");
         return (parent / "words").string();
     }},
    {"WindowsDeviceNameAsOut",
     goodList,
     {"NUL.txt is a name Windows keeps for a device"},
     [](const fs::path& parent) { return (parent / "NUL.txt").string(); },
     [](const std::vector<std::string>& args, const fs::path& dir) {
         return runToolProcess(args, dir / "runs");
     }},
};

}  // namespace

const std::vector<HostileSource>& hostileSources() {
    return kSources;
}

void writeKnownWords(const fs::path& out) {
    writeBytes(out / "a.txt", "apple#a fruit#aster#a flower#");
    writeBytes(out / "q.txt", "quill#a pen made from a feather#");
    writeBytes(out / "my notes.txt", "words to look up: quire, quoin\n");
    writeBytes(out / "old" / "z.txt", "zebra#a striped horse#");
}
