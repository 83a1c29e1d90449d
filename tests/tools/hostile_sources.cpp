#include "tests/tools/hostile_sources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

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

// A FIFO where a word list is given, that nothing writes to: reading it waits
// for ever. On Windows a named pipe waiting for its client is that FIFO: it
// is left open until the test program ends.
std::vector<std::string> fifoWordList(const fs::path& dir) {
#ifdef _WIN32
    static int pipes = 0;
    std::string name = "\\\\.\\pipe\\wordquill-test-" + std::to_string(GetCurrentProcessId()) +
                       "-" + std::to_string(++pipes);
    HANDLE pipe = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                   1, 0, 0, 0, nullptr);
    EXPECT_NE(pipe, INVALID_HANDLE_VALUE) << name;
    fs::create_directories(dir);
    return tsv(name);
#else
    fs::create_directories(dir);
    EXPECT_EQ(mkfifo((dir / "fifo.tsv").c_str(), 0600), 0);
    return tsv(dir / "fifo.tsv");
#endif
}

// A device where a word list is given, one that reads as an empty file or
// as zero bytes without end.
std::vector<std::string> deviceWordList(const fs::path& dir) {
    fs::create_directories(dir);
#ifdef _WIN32
    return tsv("NUL");
#else
    return tsv("/dev/zero");
#endif
}

#ifndef _WIN32
// Puts a FIFO in the place of file.
void makeFifo(const fs::path& file) {
    fs::remove(file);
    EXPECT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
}
#endif

// text in UTF-16 as Notepad saves a list as "Unicode" (little-endian) or
// "Unicode big endian": its byte-order mark first.
std::string utf16Bytes(std::u16string_view text, bool bigEndian, bool withMark = true) {
    std::string bytes;
    auto put = [&](char16_t unit) {
        char high = static_cast<char>(unit >> 8);
        char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    if (withMark) put(u'\xFEFF');
    for (char16_t unit : text) put(unit);
    return bytes;
}

// A list as a Windows user writes it: CR LF line breaks, none after the
// last line, a letter beyond ASCII, the euro sign and a character beyond the
// 16 bits of one UTF-16 unit (which code page 1252 has no place for).
const std::u16string_view kNotepadList =
    u"caf\u00E9\tcoffee, \u20AC 2\r\nquill\ta pen \U0001F58B\r\n\r\nna\u00EFve\tinnocent";
const std::vector<ExpectedWord> kNotepadWords = {
    {"caf\xE9", "coffee, \x80 2"}, {"quill", "a pen ?"}, {"na\xEFve", "innocent"}};

// A source run as the program users get too, as a process of its own, not
// only in-process.
HostileSource alsoAsProgram(HostileSource source) {
    source.asProgramToo = true;
    return source;
}

// A source that builds, with every word its words folder must then hold.
HostileSource building(HostileSource source, std::vector<ExpectedWord> words) {
    source.status = 0;
    source.words = std::move(words);
    return source;
}

// A StarDict name that would clear the terminal and retitle its window,
// then go on on a line of its own, were it shown as it is.
const char kEscapingName[] = "q\x1B]0;PWNED\x07\x1B[2J\nnext line";
const char kEscapingNameShown[] = "\"q\\x1B]0;PWNED\\x07\\x1B[2J\\nnext line\"";

// A word list that reads well, and one whose first line is no entry.
std::vector<std::string> goodList(const fs::path& dir) {
    writeBytes(dir / "new.tsv", "banana\ta new fruit\nquill\ta new pen\nzoo\tanimals\n");
    return tsv(dir / "new.tsv");
}

std::vector<std::string> badList(const fs::path& dir) {
    writeBytes(dir / "bad.tsv", "quill a pen\n");
    return tsv(dir / "bad.tsv");
}

// The folder the test lays out around OUT, beside dir, where the source is
// written: what a key named there does to it is held byte for byte.
fs::path parentOf(const fs::path& dir) {
    return dir.parent_path() / "parent";
}

// The good list, its key written to key.
std::vector<std::string> goodListWithKey(const fs::path& dir, const fs::path& key) {
    std::vector<std::string> args = goodList(dir);
    args.insert(args.end(), {"--pronunciation-key", key.string()});
    return args;
}

// The good list with its key in parent/words, the word folder OUT, as name.
template <const char* name>
std::vector<std::string> keyInOut(const fs::path& dir) {
    return goodListWithKey(dir, parentOf(dir) / "words" / name);
}

constexpr char kWordFileA[] = "a.txt";
// b.txt to Windows, a name of its own elsewhere.
constexpr char kWordFileBInCapitals[] = "B.TXT";
constexpr char kLockName[] = ".wordquill-lock";
constexpr char kInsideTheWorkFolder[] = ".wordquill-build/new/key.txt";
constexpr char kWorkFolder[] = ".wordquill-build";
// A folder of the user's there (writeKnownWords).
constexpr char kFolderOfTheUsers[] = "old";

// A pronunciation of forty IPA symbols, each of its own X-SAMPA.
constexpr char kFortySymbols[] =
    "\xCE\xB8\xC9\xAA\xC5\x8B\xCA\x83\xC3\xA6\xCA\x92\xC3\xB0\xC9\x99\xCA\x8A\xC9\x91\xC9\x92\xC9"
    "\x94\xC9\x9B\xC9\x9C\xCA\x8C\xC9\x90\xC9\xA8\xCA\x89\xC9\xAF\xC9\xA4\xC9\xB5\xC9\x98\xC9\xBE"
    "\xC9\xB9\xC9\xBB\xCA\x8E\xC9\xB2\xC9\xB3\xC9\xAD\xC9\x96\xCA\x88\xC9\x9F\xC9\xA3\xCF\x87\xCA"
    "\x81\xC4\xA7\xCA\x95\xC9\xA6\xCE\xB2\xC9\xB8";

// A key that is there, read-only; made writable again once the build ends,
// so that the test's folder can be removed on Windows too.
std::vector<std::string> readOnlyKey(const fs::path& dir) {
    const fs::path key = parentOf(dir) / "key.txt";
    writeBytes(key, "an old key\n");
    fs::permissions(key, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    return goodListWithKey(dir, key);
}

ToolRun runWithReadOnlyKey(const std::vector<std::string>& args, const fs::path& dir) {
    ToolRun run = runToolProcess(args, dir / "runs");
    fs::permissions(dir / "parent" / "key.txt", fs::perms::owner_write, fs::perm_options::add);
    return run;
}

// A key of the user's beside OUT, which a build that fails or is stopped
// leaves as it was.
std::vector<std::string> keptKey(const fs::path& dir) {
    const fs::path key = parentOf(dir) / "key.txt";
    writeBytes(key, "the key of the last build\n");
    return goodListWithKey(dir, key);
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

// A build into the folder two above OUT waits with its files half written
// while the case's build runs; it is stopped then.
ToolRun runBesideABuildTwoAbove(const std::vector<std::string>& args, const fs::path& dir) {
    std::vector<std::string> first = args;
    first.back() = fs::path(outOf(args)).parent_path().parent_path().string();
    ToolProcess paused;
    if (!startTool(paused, first, dir / "runs", "writing")) return ToolRun{};
    ToolRun second = runToolProcess(args, dir / "runs");
    stopTool(paused, terminateStop());
    EXPECT_EQ(waitForTool(paused).status, terminateStop().status);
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

    // What is no file, where a file of a source should be: refused before
    // it is read, since reading it would wait for ever or never end.
    alsoAsProgram(
        {"WordListThatIsAFifo", fifoWordList, {": is a FIFO (a named pipe), not a file"}}),
    alsoAsProgram({"WordListThatIsADevice", deviceWordList, {": is a device, not a file"}}),
    alsoAsProgram({"WordListThatIsAFolder",
                   [](const fs::path& dir) {
                       fs::create_directories(dir / "list.tsv");
                       return tsv(dir / "list.tsv");
                   },
                   {"list.tsv: is a folder, not a file"}}),
    alsoAsProgram({"DictdDefinitionsThatAreAFolder",
                   [](const fs::path& dir) {
                       writeBytes(dir / "pen.index", "quill\tA\tBA\n");
                       fs::create_directories(dir / "pen.dict");
                       return dictd(dir / "pen.index");
                   },
                   {"pen.dict: is a folder, not a file"}}),
#ifndef _WIN32
    {"DictdIndexThatIsAFifo",
     [](const fs::path& dir) {
         writeDictd(dir / "pen", {{"quill", "a pen made from a feather"}}, false);
         makeFifo(dir / "pen.index");
         return dictd(dir / "pen.index");
     },
     {"pen.index: is a FIFO (a named pipe), not a file"}},
    {"StarDictIfoThatIsAFifo",
     [](const fs::path& dir) {
         fs::path ifo = writeOneRecord(dir / "pen");
         makeFifo(ifo);
         return stardict(ifo);
     },
     {"pen.ifo: is a FIFO (a named pipe), not a file"}},
    {"StarDictSynonymsThatAreAFifo",
     [](const fs::path& dir) {
         StarDictLayout layout;
         layout.synonyms = {{"pen", 0}};
         fs::path ifo = writeOneRecord(dir / "pen", layout);
         makeFifo(dir / "pen.syn");
         return stardict(ifo);
     },
     {"pen.syn: is a FIFO (a named pipe), not a file"}},
    {"StarDictDataThatIsADevice",
     [](const fs::path& dir) {
         fs::path ifo = writeOneRecord(dir / "pen");
         fs::remove(dir / "pen.dict");
         fs::create_symlink("/dev/zero", dir / "pen.dict");
         return stardict(ifo);
     },
     {"pen.dict: is a device, not a file"}},
    {"WordNetExceptionsThatAreAFifo",
     [](const fs::path& dir) {
         Database db;
         db.data[kNoun].add("pen", "06 n 01 pen 0 000 | a pen made from a feather");
         db.lemma(kNoun, "quill", {"pen"});
         db.write(dir);
         makeFifo(dir / "verb.exc");
         return wordnet(dir);
     },
     {"verb.exc: is a FIFO (a named pipe), not a file"}},
    {"IrregularFormsListThatIsAFifo",
     [](const fs::path& dir) {
         writeBytes(dir / "list.tsv", "apple\tfruit\n");
         writeBytes(dir / "own" / "verb.exc", "went go\n");
         makeFifo(dir / "own" / "noun.exc");
         std::vector<std::string> args = tsv(dir / "list.tsv");
         args.insert(args.end(), {"--irregular-forms", (dir / "own").string()});
         return args;
     },
     {"noun.exc: is a FIFO (a named pipe), not a file"}},
#endif

    // Sources that give no word: building them would empty the words folder.
    alsoAsProgram({"EmptyWordList",
                   [](const fs::path& dir) {
                       writeBytes(dir / "empty.tsv", "");
                       return tsv(dir / "empty.tsv");
                   },
                   {"empty.tsv: gives no word: it holds no entries"}}),
    {"DictdOfItsOwnEntriesOnly",
     [](const fs::path& dir) {
         writeDictd(dir / "info",
                    {{"00-database-info", "made by a test\n"}, {"00-database-utf8", "\n"}}, false);
         return dictd(dir / "info.index");
     },
     {"info.index: gives no word: it holds no entries"}},
    {"WordListWithoutHeadwordsAToZ",
     [](const fs::path& dir) {
         writeBytes(dir / "digits.tsv", "9lives\tof a cat\n\xCE\xB1\tgreek\n");
         return tsv(dir / "digits.tsv");
     },
     {"digits.tsv: gives no word: none of its 2 entries has a headword that begins with a to z "
      "(such as \"9lives\")"}},
    // An empty headword is nothing to show as an example.
    {"WordListOfAnEmptyHeadwordAndADigit",
     [](const fs::path& dir) {
         writeBytes(dir / "nowords.tsv", "\tno headword\n9lives\tof a cat\n");
         return tsv(dir / "nowords.tsv");
     },
     {"nowords.tsv: gives no word: none of its 2 entries has a headword that begins with a to z "
      "(such as \"9lives\")"}},

    // Lists saved by Notepad as "Unicode": built, as UTF-16.
    alsoAsProgram(
        building({"WordListFromNotepadInUtf16",
                  [](const fs::path& dir) {
                      writeBytes(dir / "notepad.tsv", utf16Bytes(kNotepadList, false));
                      return tsv(dir / "notepad.tsv");
                  },
                  {"read 3 entries", "read it as UTF-16 little-endian text, by its byte-order mark",
                   "wrote 3 words"}},
                 kNotepadWords)),
    alsoAsProgram(
        building({"WordListFromNotepadInUtf16BigEndian",
                  [](const fs::path& dir) {
                      writeBytes(dir / "notepad.tsv", utf16Bytes(kNotepadList, true));
                      return tsv(dir / "notepad.tsv");
                  },
                  {"read 3 entries", "read it as UTF-16 big-endian text, by its byte-order mark",
                   "wrote 3 words"}},
                 kNotepadWords)),
    // Exception lists of one's own for --irregular-forms: a form reaches a
    // word file only as a headword would, or not at all.
    alsoAsProgram(
        building({"IrregularFormsHoldingAHashAControlByteAndADigit",
                  [](const fs::path& dir) {
                      writeBytes(dir / "list.tsv", "apple\tfruit\nlife\tliving\n");
                      writeBytes(dir / "own" / "noun.exc",
                                 std::string("app#les apple\nap\x1B[2Jps apple\n9lives life\n") +
                                     std::string("li\0fes life\n", 11));
                      std::vector<std::string> args = tsv(dir / "list.tsv");
                      args.insert(args.end(), {"--irregular-forms", (dir / "own").string()});
                      return args;
                  },
                  {"gave 3 irregular forms", "passed over 1 forms that do not begin with a to z",
                   "replaced 1 \"#\" by \"No.\""}},
                 {{"apple", "fruit"},
                  {"life", "living"},
                  {"appNo.les", "plural of apple\r\nfruit"},
                  {"ap [2jps", "plural of apple\r\nfruit"},
                  {"li fes", "plural of life\r\nliving"}})),
    alsoAsProgram({"IrregularFormsListThatIsAFolder",
                   [](const fs::path& dir) {
                       writeBytes(dir / "list.tsv", "apple\tfruit\n");
                       writeBytes(dir / "own" / "verb.exc", "went go\n");
                       fs::create_directories(dir / "own" / "noun.exc");
                       std::vector<std::string> args = tsv(dir / "list.tsv");
                       args.insert(args.end(), {"--irregular-forms", (dir / "own").string()});
                       return args;
                   },
                   {"noun.exc: is a folder, not a file"}}),
    alsoAsProgram({"WordListFromNotepadWithALineWithoutItsTab",
                   [](const fs::path& dir) {
                       writeBytes(dir / "notepad.tsv",
                                  utf16Bytes(u"quill\ta pen\r\n\r\nno tab here\r\nquire\tpaper\r\n",
                                             false));
                       return tsv(dir / "notepad.tsv");
                   },
                   {"notepad.tsv line 3: no tab between the word and its meaning"}}),
    alsoAsProgram({"WordListInUtf16WithoutItsMark",
                   [](const fs::path& dir) {
                       writeBytes(dir / "nomark.tsv", utf16Bytes(kNotepadList, false, false));
                       return tsv(dir / "nomark.tsv");
                   },
                   {"nomark.tsv: looks like UTF-16 without a byte-order mark",
                    "save it as UTF-8, or as UTF-16 with its byte-order mark"}}),

    // Names that would reach the terminal as escape sequences and line breaks.
    {"StarDictRecordNameOfEscapes",
     [](const fs::path& dir) {
         StarDictLayout layout;
         layout.sameTypes = true;
         fs::path ifo = writeStarDict(dir / "esc", {{kEscapingName, {{'m', "a pen"}}}}, layout);
         writeBytes(dir / "esc.dict", "");  // the record's data lies past its end
         return stardict(ifo);
     },
     {std::string("esc.idx: record 0 (") + kEscapingNameShown + "): its data lies beyond"}},
    {"StarDictSynonymNameOfEscapes",
     [](const fs::path& dir) {
         StarDictLayout layout;
         layout.synonyms = {{kEscapingName, 7}};
         return stardict(writeOneRecord(dir / "esc", layout));
     },
     {std::string("esc.syn: synonym 0 (") + kEscapingNameShown +
      "): it names record 7, past the index's last"}},

    // Text that grows as it is written: each "#" becomes "No.", three bytes.
    {"WordListOfHashesTripledPastTheEntryBound",
     [](const fs::path& dir) {
         writeBytes(dir / "hashes.tsv", "hash\t" + std::string(6 * kMiB, '#') + "\n");
         return tsv(dir / "hashes.tsv");
     },
     {"hashes.tsv: the entry \"hash\" takes more than 16 MiB as written (in code page 1252, "
      "each \"#\" as \"No.\")"}},
    // A repair that makes each "e" of 1 KiB 100 KB: counted before it is
    // made, and named, since it is the repair's doing, not the source's.
    {"WordListRepairedPastTheEntryBound",
     [](const fs::path& dir) {
         writeBytes(dir / "list.tsv", "quill\t" + std::string(1024, 'e') + "\n");
         std::vector<std::string> args = tsv(dir / "list.tsv");
         args.insert(args.end(), {"--repair", "first:e>" + std::string(100'000, 'x')});
         return args;
     },
     {"list.tsv: --repair \"first:e>xxxx", "...\" makes an entry of more than 16 MiB"}},
    {"DictdOfHashesTripledPastTheSourceBound",
     [](const fs::path& dir) {
         // 40 entries of 5 MiB are 200 MiB as read, 600 MiB as written.
         std::string index;
         for (int i = 0; i < 40; ++i)
             index += "hash" + std::to_string(i) + "\tA\t" + dictdNumber(5 * kMiB) + "\n";
         writeBytes(dir / "hashes.index", index);
         writeBytes(dir / "hashes.dict.dz", gzipped(std::string(5 * kMiB, '#')));
         return dictd(dir / "hashes.index");
     },
     {"hashes.index: its entries take more than 512 MiB as written (in code page 1252, each "
      "\"#\" as \"No.\")"}},
    // Each entry counts 128 bytes besides its text, in the native and the
    // 32-bit tool alike: 4,098,251 entries of three bytes fit in 512 MiB, the
    // next does not.
    {"WordListOfShortEntriesPastTheSourceBound",
     [](const fs::path& dir) {
         std::string list;
         for (int i = 0; i < 4'100'000; ++i) list += "a\tb\n";
         writeBytes(dir / "short.tsv", list);
         return tsv(dir / "short.tsv");
     },
     {"short.tsv line 4098252: its entries take more than 512 MiB"}},
    // As read, 4,098,000 entries of three bytes fit; as written, each "#" as
    // "No.", four bytes and the same 128 each, the 4,067,204th does not.
    {"WordListOfShortEntriesGrownPastTheSourceBound",
     [](const fs::path& dir) {
         std::string list;
         for (int i = 0; i < 4'098'000; ++i) list += "a\t#\n";
         writeBytes(dir / "short.tsv", list);
         return tsv(dir / "short.tsv");
     },
     {"short.tsv: its entries take more than 512 MiB as written (in code page 1252, each \"#\" "
      "as \"No.\")"}},
    {"WordListOfEqualHeadwordsMergedPastTheEntryBound",
     [](const fs::path& dir) {
         std::string list;
         for (char last : {'1', '2', '3'})
             list += "quill\t" + std::string(6 * kMiB, 'q') + last + "\n";
         writeBytes(dir / "equal.tsv", list);
         return tsv(dir / "equal.tsv");
     },
     {"equal.tsv: the entries of the word \"quill\" take more than 16 MiB merged into one"}},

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
    // Into the new/ of the build's own folder of a build that writes into
    // words now: the two would write the same files. No build writes into
    // a folder of that name, nor inside one.
    {"IntoTheOwnFolderOfARunningBuild",
     goodList,
     {"new: is inside ",
      ".wordquill-build, the folder where a build of wordquill-words writes its files before it "
      "moves them in; build into another folder"},
     [](const fs::path& parent) {
         writeKnownWords(parent / "words");
         return (parent / "words" / ".wordquill-build" / "new").string();
     },
     runBesideABuildTwoAbove},
    {"IntoAFolderNamedAsABuildsOwnInAnyCase",
     goodList,
     {".WordQuill-Build: is ", ", the folder where a build of wordquill-words writes its files"},
     [](const fs::path& parent) { return (parent / "words" / ".WordQuill-Build").string(); }},
    // The next build, of a list that fails, first undoes the killed one's
    // moves.
    {"KilledMidSwapThenBuiltAgain", badList, {"bad.tsv line 1: "}, nullptr, runAfterAKillMidSwap},
    // A word list that is a.txt of the words folder itself.
    {"IntoTheSourcesOwnFolder",
     [](const fs::path& dir) { return tsv(dir.parent_path() / "parent" / "words" / "a.txt"); },
     {"a.txt: is a file of the source and also the file a.txt that the build writes into ",
      "; a build does not give one file two roles: build into another folder; ",
      "words is left as it was"},
     [](const fs::path& parent) {
         writeKnownWords(parent / "words");
         writeBytes(parent / "words" / "a.txt", "apple\ta fruit\n");
         return (parent / "words").string();
     }},
    // The pronunciation key, one more file the build writes: never one of
    // its other files, and written whole before the word files are moved
    // in, so that a key that cannot be written fails the build while OUT is
    // as it was.
    alsoAsProgram({"KeyIsAWordFileOfOut",
                   keyInOut<kWordFileA>,
                   {"a.txt: is the pronunciation key and also the file a.txt that the build "
                    "writes into ",
                    "write the key to another file; ", "words is left as it was"}}),
    alsoAsProgram(
        {"KeyIsTheNoticeOfOut",
         [](const fs::path& dir) {
             writeDictd(dir / "pen", {{"00-database-info", "made by a test\n"}, {"quill", "a pen"}},
                        false);
             return std::vector<std::string>{"--dictd", (dir / "pen.index").string(),
                                             "--pronunciation-key",
                                             (parentOf(dir) / "words" / "INFO.txt").string()};
         },
         {"INFO.txt: is the pronunciation key and also the file INFO.txt that the build writes "
          "into ",
          "words is left as it was"}}),
    alsoAsProgram({"KeyIsAWordFileOfOutInCapitals",
                   keyInOut<kWordFileBInCapitals>,
                   {"B.TXT: is the pronunciation key and also the file b.txt that the build "
                    "writes into ",
                    "words is left as it was"}}),
    alsoAsProgram({"KeyIsTheLockOfOut",
                   keyInOut<kLockName>,
                   {".wordquill-lock: is the pronunciation key and also the lock that the build "
                    "holds on ",
                    "words is left as it was"}}),
    alsoAsProgram({"KeyInsideTheWorkFolder",
                   keyInOut<kInsideTheWorkFolder>,
                   {"key.txt: is the pronunciation key, and inside the build's own folder ",
                    "words is left as it was"}}),
    {"KeyIsTheWorkFolder",
     keyInOut<kWorkFolder>,
     {".wordquill-build: is the pronunciation key, and inside the build's own folder ",
      "words is left as it was"}},
    {"KeyIsAListOfIrregularForms",
     [](const fs::path& dir) {
         const fs::path forms = parentOf(dir) / "forms";
         writeBytes(forms / "noun.exc", "geese goose\nbananas banana\n");
         std::vector<std::string> args = goodListWithKey(dir, forms / "noun.exc");
         args.insert(args.end(), {"--irregular-forms", forms.string()});
         return args;
     },
     {"noun.exc: is a list of irregular forms that the build reads and also the pronunciation "
      "key; ",
      "words is left as it was"}},
    {"KeyIsTheSourcesOwnFile",
     [](const fs::path& dir) { return goodListWithKey(dir, dir / "new.tsv"); },
     {"new.tsv: is a file of the source and also the pronunciation key; "}},
    alsoAsProgram({"KeyIsAFolder",
                   keyInOut<kFolderOfTheUsers>,
                   {"old: is a folder, not a file; ", "words is left as it was"}}),
    alsoAsProgram({"KeyInAFolderThatIsNotThere",
                   [](const fs::path& dir) {
                       return goodListWithKey(dir, parentOf(dir) / "missing" / "key.txt");
                   },
                   {"key.txt: cannot be written: its folder ", "missing is not there; ",
                    "words is left as it was"}}),
    alsoAsProgram({"KeyThatIsADevice",
                   [](const fs::path& dir) {
#ifdef _WIN32
                       return goodListWithKey(dir, "NUL");
#else
                       return goodListWithKey(dir, "/dev/full");
#endif
                   },
#ifdef _WIN32
                   {"NUL: is a name Windows keeps for a device, not a file; "}}),
#else
                   {"/dev/full: is a device, not a file; "}}),
#endif
    // As the program users get, natively and for Windows.
    {"KeyThatIsReadOnly",
     readOnlyKey,
     {"key.txt: is read-only, and the build does not write over it; ", "words is left as it was"},
     nullptr,
     runWithReadOnlyKey},
    {"KeyWhosePartIsThere",
     [](const fs::path& dir) {
         writeBytes(parentOf(dir) / "key.txt.wordquill-part", "left by a killed build");
         return goodListWithKey(dir, parentOf(dir) / "key.txt");
     },
     {"key.txt.wordquill-part: is there, where the key is written first", "remove it to write ",
      "words is left as it was"}},
    // Written, then the word files cannot be: the key stays as it was.
    {"KeyKeptWhenTheWordFilesCannotBeWritten",
     keptKey,
     {"m.txt: is a folder, where the file m.txt is to be written; ", "words is left as it was"},
     [](const fs::path& parent) {
         writeKnownWords(parent / "words");
         fs::create_directories(parent / "words" / "m.txt");
         return (parent / "words").string();
     }},
    {"KeyKeptWhenStoppedWhileWriting",
     keptKey,
     {"stopped; ", "words is left as it was"},
     nullptr,
     runStoppedWhileWriting,
     terminateStop().status},
#ifndef _WIN32
    // As a process: a key that blocked would hold the test no longer than a
    // minute.
    {"KeyThatIsAFifo",
     [](const fs::path& dir) {
         fs::create_directories(parentOf(dir));
         EXPECT_EQ(mkfifo((parentOf(dir) / "key.fifo").c_str(), 0600), 0);
         return goodListWithKey(dir, parentOf(dir) / "key.fifo");
     },
     {"key.fifo: is a FIFO (a named pipe), not a file; ", "words is left as it was"},
     nullptr,
     [](const std::vector<std::string>& args, const fs::path& dir) {
         return runToolProcess(args, dir / "runs");
     }},
    // A key that cannot be written whole, as on a full disk: each file the
    // build writes may hold no more than 200 bytes, and the key needs more.
    {"KeyThatCannotBeWrittenWhole",
     [](const fs::path& dir) {
         writeBytes(dir / "ipa.tsv", "thing\tthing /" + std::string(kFortySymbols) + "/\n");
         writeBytes(parentOf(dir) / "key.txt", "the key of the last build\n");
         return std::vector<std::string>{"--tsv", (dir / "ipa.tsv").string(), "--pronunciation-key",
                                         (parentOf(dir) / "key.txt").string()};
     },
     {"key.txt: cannot be written: File too large; ", "words is left as it was"},
     nullptr,
     [](const std::vector<std::string>& args, const fs::path& dir) {
         // A signal ignored stays so through exec: the write fails, rather
         // than the signal ending the build.
         std::vector<std::string> command = {
             "sh", "-c", "trap '' XFSZ; exec prlimit --fsize=700 \"$0\" \"$@\"", toolProgram()};
         command.insert(command.end(), args.begin(), args.end());
         return runProgram(command, dir / "runs");
     }},
    {"KeyThatIsALinkToAWordFile",
     [](const fs::path& dir) {
         fs::create_directories(parentOf(dir));
         fs::create_symlink("words/a.txt", parentOf(dir) / "key.txt");
         return goodListWithKey(dir, parentOf(dir) / "key.txt");
     },
     {"key.txt: is a link, which the key is not written through; ", "words is left as it was"}},
    {"KeyThatIsAHardLinkOfAWordFile",
     [](const fs::path& dir) {
         writeKnownWords(parentOf(dir) / "words");
         fs::create_hard_link(parentOf(dir) / "words" / "a.txt", parentOf(dir) / "key.txt");
         return goodListWithKey(dir, parentOf(dir) / "key.txt");
     },
     {"key.txt: is the pronunciation key and also the file a.txt that the build writes into ",
      "words is left as it was"},
     [](const fs::path& parent) { return (parent / "words").string(); }},
#endif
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
