#include "tests/tools/hostile_sources.h"

#include <cstdint>
#include <fstream>

#include "tests/tools/dictd_fixture.h"
#include "tests/tools/stardict_fixture.h"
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
};

}  // namespace

const std::vector<HostileSource>& hostileSources() {
    return kSources;
}
