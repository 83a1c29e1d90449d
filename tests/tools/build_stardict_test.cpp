/*
 * Runs the tool's build command on StarDict dictionaries and checks its exit status, its report
 * and the words folder it writes. The tests with sound input lay out a dictionary through
 * writeStarDict, whose StarDictLayout picks the variant of the format, then compare the resulting
 * words, or INFO.txt, with literal bytes in code page 1252 with CR LF line ends. The test of
 * damaged input writes the .ifo, .idx, .dict and .syn bytes by hand from a table, since it needs
 * files that contradict each other. Each run must be checked for its status before the output
 * folder is read, as a failed build leaves nothing worth comparing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "tests/tools/build_expectations.h"
#include "tests/tools/stardict_fixture.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Every record has the same types, so the dictionary can be written in both
// forms: a phonetic field, Pango markup and a sound, which holds zero bytes.
const std::vector<StarDictRecord> kRecords = {
    {"Quill",
     {{'t', "kwil"},
      {'g', "<b>Quill</b> &amp; pen\n<i>a feather</i> &lt;used&gt;\n\n  second line\n"},
      {'W', std::string("RIFF\0\0\0\0WAVE", 12)}}},
    {"zebra",
     {{'t', ""},
      {'g', "\n<span foreground=\"#8B0000\">striped</span> horse"},
      {'W', std::string("\0", 1)}}},
    {"caf\xC3\xA9", {{'t', "[kafe]"}, {'g', "coffee&nbsp;house &#233; &#xE9;"}, {'W', ""}}},
};

// What the first record must become: the phonetic field stands between slashes on its own line,
// tags are dropped and entities decoded, and each "\n" turns into CR LF. The empty line and the
// two spaces of indentation stay, while the line end after "second line" goes.
const char kQuill[] = "/kwil/\r\nQuill & pen\r\na feather <used>\r\n\r\n  second line";

// The parameter is (sameTypes, compressed): whether the records share one type sequence, and
// whether the data file is compressed. The expected words are the same for every pair, so a
// difference between runs points at the reader of that form.
class BuildStarDict : public ToolTest,
                      public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(BuildStarDict, WritesEveryRecordAndSynonymFindableWithItsText) {
    StarDictLayout layout;
    layout.sameTypes = std::get<0>(GetParam());
    layout.compressed = std::get<1>(GetParam());
    // The number is the index of a record in kRecords, counted from 0: "stripes" with 1 stands for
    // "zebra".
    layout.synonyms = {{"feather", 0}, {"Pen", 0}, {"stripes", 1}, {"QUILL", 0}};
    fs::path ifo = writeStarDict(folder_ / "test", kRecords, layout);
    ToolRun run =
        runTool({"build", "--stardict", ifo.string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // A synonym counts as an entry of its own: 3 records and 4 synonyms make 7, before "QUILL" is
    // merged.
    EXPECT_THAT(run.out, HasSubstr("read 7 entries"));
    // The skipped fields are the 'W' of each record. The one of the last record is empty and still
    // counts.
    EXPECT_THAT(
        run.out,
        HasSubstr("read 3 records and 4 synonyms; skipped 3 data fields that are not text"));

    // A synonym's meaning opens with the headword it stands for; "QUILL" is
    // typed as "Quill" is, and merges with it.
    const std::string quillByAnotherWord = std::string("Quill\r\n") + kQuill;
    // An empty phonetic field adds no "//" line, and the line break that opens zebra's markup is
    // dropped. Square brackets around a pronunciation give way to slashes, so "[kafe]" reads
    // "/kafe/". The decimal and the hexadecimal reference both come out as the byte 0xE9, and
    // "&nbsp;" as 0xA0.
    expectBuiltWords(folder_ / "words", {{"quill", kQuill},
                                         {"feather", quillByAnotherWord},
                                         {"pen", quillByAnotherWord},
                                         {"zebra", "striped horse"},
                                         {"stripes", "zebra\r\nstriped horse"},
                                         {"caf\xE9", "/kafe/\r\ncoffee\xA0house \xE9 \xE9"}});
    EXPECT_EQ(readBytes(folder_ / "words" / "INFO.txt"), "Test dictionary");
}

// Two booleans combined give four runs of the test.
INSTANTIATE_TEST_SUITE_P(SameTypesOrTypedAndCompressedOrPlain, BuildStarDict,
                         testing::Combine(testing::Bool(), testing::Bool()));

using BuildStarDictFields = ToolTest;

// Without sametypesequence each record names its own types, any mix of them.
TEST_F(BuildStarDictFields, TurnsEachTextTypeIntoTextAndSkipsTheOthers) {
    // Between them the records mix text types with types that hold no text, and one record,
    // "sound", has no text at all. Each field carries its own type letter here, so the reader has
    // to step over a field it skips to reach the next: the 'm' of "media" comes after four such
    // fields.
    const std::vector<StarDictRecord> records = {
        {"html",
         {{'h',
           "<p>First&nbsp;one</p><p>second   paragraph<br>next line</p>"
           "<ul><li>one</li><li>two</li></ul><script>x < y</script>"}}},
        {"xdxf", {{'x', "<k>xdxf</k>\n<tr>eks</tr>   <dtrn>a\n   format</dtrn>"}}},
        {"locale", {{'l', "caf\xE9"}, {'m', "plain\r\ntext"}}},
        {"media",
         {{'P', std::string("\x89PNG\0\0", 6)},
          {'r', "img:picture.png"},
          {'q', "a type nobody knows"},
          {'X', "reserved"},
          {'m', "a picture"}}},
        {"sound", {{'W', "only a sound"}}},
        // A pronunciation code page 1252 cannot hold is written in X-SAMPA.
        {"water", {{'t', "\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99"}, {'m', "H2O"}}},
        // Some dictionaries write characters in headwords as references.
        {"Bah&#225;&#x2019;&amp;i", {{'m', "faith"}}},
        {"kingsoft", {{'k', "<b>Power</b>Word &amp; <i>more</i>"}}},
    };
    StarDictLayout layout;
    // The index holds 64-bit offsets here, so this test also covers the wider number in each index
    // record.
    layout.offsets64 = true;
    fs::path ifo = writeStarDict(folder_ / "mixed", records, layout);
    ToolRun run =
        runTool({"build", "--stardict", ifo.string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Four come from "media" ('P', 'r', 'q' and 'X') and one from "sound".
    EXPECT_THAT(run.out, HasSubstr("skipped 5 data fields"));
    EXPECT_THAT(run.out, HasSubstr("wrote 1 pronunciations in X-SAMPA"));
    // The 'l' field of "locale" holds a lone 0xE9, which is not valid UTF-8. The field is counted
    // here and its byte shows as "?" below.
    EXPECT_THAT(run.out, HasSubstr("found 1 fields of locale text that are not UTF-8"));
    // In HTML, paragraphs, "<br>" and list items start new lines, runs of spaces shrink to one,
    // and the script's content is dropped. In XDXF the line break after the headword stays, but
    // the one inside the translation becomes a space. "sound" remains findable with an empty
    // meaning. In the headword of "Bah..." the numeric references are decoded while "&amp;" stays
    // as written.
    expectBuiltWords(folder_ / "words",
                     {{"html", "First\xA0one\r\nsecond paragraph\r\nnext line\r\none\r\ntwo"},
                      {"xdxf", "xdxf\r\n/eks/ a format"},
                      {"locale", "caf?\r\nplain\r\ntext"},
                      {"media", "a picture"},
                      {"sound", ""},
                      {"water", "/\"wO:t@/\r\nH2O"},
                      // The apostrophe typed as a keyboard types it, spelled atop.
                      {"bah\xE1'&amp;i", "Bah\xE1\x92&amp;i\r\nfaith"},
                      {"kingsoft", "PowerWord & more"}});
}

// The .ifo may leave out how many synonyms NAME.syn holds: they are read all the same.
TEST_F(BuildStarDictFields, ReadsTheSynonymsWhenTheIfoDoesNotCountThem) {
    StarDictLayout layout;
    layout.synonyms = {{"pen", 0}, {"feather", 0}};
    layout.synonymCount = false;
    fs::path ifo = writeStarDict(folder_ / "uncounted", {{"quill", {{'m', "a pen"}}}}, layout);
    ToolRun run =
        runTool({"build", "--stardict", ifo.string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // With no count in the .ifo, the 2 can only come from reading the .syn file itself.
    EXPECT_THAT(run.out, HasSubstr("read 1 records and 2 synonyms"));
    expectBuiltWords(
        folder_ / "words",
        {{"quill", "a pen"}, {"pen", "quill\r\na pen"}, {"feather", "quill\r\na pen"}});
}

TEST_F(BuildStarDictFields, WritesTheDictionarysInformation) {
    StarDictLayout layout;
    // The description stands before the date on purpose of order: the expected text has it last,
    // after an empty line, so the output does not follow the order of the .ifo.
    layout.extraIfo =
        "author=A. Writer\r\nwebsite=https://example.org/\r\n"
        "description=Made by hand.<br>Free to copy.<br/>Second line.\r\ndate=2024-05-01\r\n";
    fs::path ifo = writeStarDict(folder_ / "info", {{"word", {{'m', "meaning"}}}}, layout);
    ToolRun run =
        runTool({"build", "--stardict", ifo.string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The name opens the file without a label. Both "<br>" and "<br/>" become CR LF, and the text
    // ends without a line break.
    EXPECT_EQ(readBytes(folder_ / "words" / "INFO.txt"),
              "Test dictionary\r\nAuthor: A. Writer\r\nWebsite: https://example.org/\r\n"
              "Date: 2024-05-01\r\n\r\nMade by hand.\r\nFree to copy.\r\nSecond line.");
}

// A first letter with a diacritic is filed under its base letter: "\xFC" "ber"
// is found by typing "uber", its meaning opening with the source's spelling.
TEST_F(BuildStarDictFields, FindsAHeadwordWithADiacriticByItsBaseLetter) {
    // The literal is split after "\xBC" because a hex escape takes every hex digit that follows,
    // and "b" and "e" are such digits.
    fs::path ifo = writeStarDict(folder_ / "de",
                                 {{"\xC3\xBC"
                                   "ber",
                                   {{'g', "<i>prep.</i> over, above"}}}},
                                 {});
    ToolRun run =
        runTool({"build", "--stardict", ifo.string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // loadWords takes the folder that contains "words", not "words" itself, and has to run before
    // findWord can find anything.
    ASSERT_TRUE(loadWords(folder_));
    const Entry* found = findWord("uber");
    ASSERT_NE(found, nullptr) << run.out;
    EXPECT_THAT(found->meaning, StartsWith("\xFC"
                                           "ber"));
    EXPECT_THAT(found->meaning, HasSubstr("prep. over, above"));
}

// Damaged dictionaries, as downloads can be: each is a clear error, and no
// byte outside the files is read (the sanitizer build runs these too).
struct Damaged {
    const char* what;
    // A leading "!" marks a whole file; the test strips it and adds no first line.
    std::string ifo;  // the lines after the first, or the whole file when it is wrong
    std::string idx;
    // Empty means that no data file is written. Bytes that begin with the gzip signature go to
    // d.dict.dz, others to d.dict.
    std::string dict;
    // Empty means that no .syn file is written.
    std::string syn;
    // A part of the error text that has to appear, so that a case cannot pass by failing for
    // another reason.
    const char* message;
};

// One index record with 32-bit numbers: the headword, a zero byte, then offset and size in
// big-endian order. For "word" that is 4 + 1 + 4 + 4 = 13 bytes.
std::string record(const std::string& word, unsigned offset, unsigned size) {
    return word + '\0' + bigEndian32(offset) + bigEndian32(size);
}

const std::string kOne = "wordcount=1\n";

std::vector<Damaged> damagedDictionaries() {
    // Covers five bytes of data: a type letter and four bytes of text, as in "mtex\0". With
    // "mtext" the same five bytes lack the closing zero.
    const std::string good = record("word", 0, 5);
    const std::string compressed = gzipped(std::string("mtex\0", 5));
    // Bytes after the record that belong to none: a field read past its
    // record would take them for the next field.
    const std::string beyond(8, '\x01');
    // The numbers sit right at the limits. In five bytes of data, offset 6 is outside even with
    // size 0, and offset 1 with size 5 ends at 6. The sized fields lie in 8-byte records: a letter
    // and a 4-byte length leave 3 bytes, so a length of 4 is one too many, and 7 would fit only if
    // the length's own 4 bytes were counted as data. With one record, index 1 is already past the
    // last. Cutting 6 bytes off the compressed data reaches only into the 8-byte gzip trailer.
    return {
        {"wrong first line", "!StarDict dict ifo\nwordcount=1\n", good, "mtext", "",
         "begins with \"StarDict's dict ifo file\""},
        {"no word count", "bookname=x\n", good, "mtext", "", "has no wordcount"},
        {"word count not a number", "wordcount=1x\n", good, "mtext", "",
         "wordcount is not a number"},
        {"odd offset width", kOne + "idxoffsetbits=48\n", good, "mtext", "", "neither 32 nor 64"},
        {"type that is not a letter", kOne + "sametypesequence=m1\n", good, "mtext", "",
         "not a letter"},
        {"headword without its zero", kOne, "word", "mtext", "", "no zero byte after its headword"},
        {"index cut inside the numbers", kOne, good.substr(0, good.size() - 3), "mtext", "",
         "cut short"},
        {"offset beyond the data", kOne, record("word", 6, 0), "mtext", "", "beyond the end"},
        {"size beyond the data", kOne, record("word", 1, 5), "mtext", "", "beyond the end"},
        {"offset and size past 2^32", kOne, record("word", 0xFFFFFFFF, 0xFFFFFFFF), "mtext", "",
         "beyond the end"},
        {"64-bit offset past the data", kOne + "version=3.0.0\nidxoffsetbits=64\n",
         std::string("word\0", 5) + bigEndian32(0x80000000) + bigEndian32(0) + bigEndian32(1),
         "mtext", "", "beyond the end"},
        {"index size not the one stated", kOne + "idxfilesize=99\n", good, "mtext", "",
         "(idxfilesize)"},
        {"fewer records than stated", "wordcount=2\n", good, std::string("mtex\0", 5), "",
         "(wordcount)"},
        {"text field without its zero", kOne, good, "mtext", "", "has no zero byte at its end"},
        {"sized field longer than the data", kOne, record("word", 0, 8),
         "W" + bigEndian32(9) + "abc", "", "longer than the record's data"},
        {"sized field one byte longer than the data", kOne, record("word", 0, 8),
         "W" + bigEndian32(4) + "abc" + beyond, "", "longer than the record's data"},
        {"sized field four bytes longer than the data", kOne, record("word", 0, 8),
         "W" + bigEndian32(7) + "abc" + beyond, "", "longer than the record's data"},
        {"size cut short", kOne, record("word", 0, 3), std::string("W\0\0", 3), "",
         "longer than the record's data"},
        {"field type that is not a letter", kOne, good, std::string("1tex\0", 5), "",
         "is not a letter"},
        {"same types, a first field without its zero", kOne + "sametypesequence=mm\n", good,
         "mtext", "", "has no zero byte at its end"},
        {"synonym of a record that is not there", kOne, good, std::string("mtex\0", 5),
         std::string("alias\0", 6) + bigEndian32(1), "past the index's last"},
        {"synonym cut short", kOne, good, std::string("mtex\0", 5), std::string("alias\0\0\0", 8),
         "cut short"},
        {"no data file", kOne, good, "", "", "found neither"},
        {"compressed data cut short", kOne, good, compressed.substr(0, compressed.size() - 6), "",
         "cannot be read"},
        {"compressed data that is no deflate stream", kOne, good,
         compressed.substr(0, 10) + "\xFF\xFF\xFF\xFF garbage", "", "cannot be read"},
    };
}

using BuildStarDictDamaged = ToolTest;

TEST_F(BuildStarDictDamaged, FailsWithAClearErrorAndReadsNothingOutsideTheFiles) {
    for (const Damaged& damaged : damagedDictionaries()) {
        SCOPED_TRACE(damaged.what);
        fs::path dir = folder_ / "damaged";
        // Files of the previous case must go: a leftover d.dict would hide the missing data file,
        // and a leftover d.syn would add synonyms to a case that has none.
        fs::remove_all(dir);
        std::string ifo = damaged.ifo.rfind("!", 0) == 0
                              ? damaged.ifo.substr(1)
                              : "StarDict's dict ifo file\n" + damaged.ifo;
        writeBytes(dir / "d.ifo", ifo);
        writeBytes(dir / "d.idx", damaged.idx);
        const bool gzipped = damaged.dict.rfind("\x1F\x8B", 0) == 0;
        if (!damaged.dict.empty())
            writeBytes(dir / (gzipped ? "d.dict.dz" : "d.dict"), damaged.dict);
        if (!damaged.syn.empty()) writeBytes(dir / "d.syn", damaged.syn);
        ToolRun run = runTool({"build", "--stardict", (dir / "d.ifo").string(), "--out",
                               (folder_ / "words").string()});
        // These are EXPECT and not ASSERT, so one failing case does not keep the rest of the table
        // from running; the trace above names it.
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_THAT(run.err, HasSubstr(damaged.message));
    }
    // No d.idx was written directly in folder_, yet the error has to be about the ending of the
    // name, not about a file that cannot be opened.
    ToolRun run = runTool({"build", "--stardict", (folder_ / "d.idx").string(), "--out",
                           (folder_ / "words").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("ends in .ifo"));
}

}  // namespace
