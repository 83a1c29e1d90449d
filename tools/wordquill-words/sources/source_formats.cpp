/*
 * Holds the table that ties each build option to its texts and its reader. sourceFormats gives the
 * whole table, and findSourceFormat searches it by option, after which a caller can run the row's
 * read function without knowing the format. The rows are never changed once built, so references
 * and pointers to them stay good while the program runs.
 */
#include "sources/source_formats.h"

#include "sources/dictd.h"
#include "sources/stardict.h"
#include "sources/tsv.h"
#include "sources/wordnet.h"

const std::vector<SourceFormat>& sourceFormats() {
    // Built at the first call and shared by all later ones. A row fills SourceFormat by position:
    // option, argument, description, noticeFile, help, read. A field added to the struct must
    // therefore be added at the same place in each row. The lines of a help text are adjacent
    // literals that join into one string, so a comma stands only after the last of them; one put
    // between two lines would end the text there and shift what follows into the wrong field.
    static const std::vector<SourceFormat> kFormats = {
        {"wordnet", "DIR", "WordNet database", "LICENSE.txt",
         "a WordNet 3.0 database: DIR holds index.noun, data.noun and\n"
         "the same for verb, adj and adv (Debian's wordnet-base puts\n"
         "them in /usr/share/wordnet). One entry per lemma, its senses\n"
         "numbered, one per line, each naming the other words of its\n"
         "synset: \"1. (noun) quill pen: pen made from ...\". Each\n"
         "irregular form of the exception lists (geese, went) names\n"
         "its base and shows the base's senses (\"plural of goose\");\n"
         "a form that is a lemma itself ends its meaning with \"Also:\n"
         "form of the verb find\". The WordNet license is written to\n"
         "OUT/LICENSE.txt: keep it with the word files.\n",
         readWordNet},
        {"dictd", "INDEX", "dictd dictionary", "INFO.txt",
         "a dictd dictionary, INDEX being NAME.index with NAME.dict.dz\n"
         "or NAME.dict beside it (e.g. Debian's dict-gcide, dict-wn,\n"
         "freedict-*). Each line of the index is an entry, its\n"
         "definition the meaning. Its 00-database-info text, which\n"
         "names the source and license, is written to OUT/INFO.txt.\n"
         "A dictionary without a 00-database-utf8 entry, such as\n"
         "GCIDE, is read as Windows-1252. Where no key of the index\n"
         "holds punctuation, as in FreeDict's, an entry whose key is\n"
         "empty or its headword without its punctuation (\"aboutface\"\n"
         "for \"about-face\") is filed under the headword the first\n"
         "line of its definition spells: the text before its first\n"
         "pronunciation, \" <\" or \" (\". Every other key stays.\n",
         readDictd},
        {"stardict", "IFO", "StarDict dictionary", "INFO.txt",
         "a StarDict dictionary, IFO being NAME.ifo with NAME.idx (or\n"
         "NAME.idx.gz), NAME.dict.dz (or .dict) and, when present, the\n"
         "synonyms NAME.syn beside it (e.g. Debian's stardict-czech,\n"
         "stardict-xmlittre). Each text field of a record begins a\n"
         "line of its meaning: Pango, HTML and XDXF markup becomes\n"
         "plain text, a phonetic field is written \"/.../\", sounds\n"
         "and pictures are skipped and counted. A synonym has the\n"
         "meaning of its record, opened by the record's headword on a\n"
         "line of its own when the two are typed apart and the\n"
         "meaning does not open with it. Character references in\n"
         "headwords (\"&#8217;\") are decoded. Its name, author and\n"
         "description are written to OUT/INFO.txt.\n",
         readStarDict},
        {"tsv", "FILE", "word list", "",
         "a list written by hand, one \"word<TAB>meaning\" per line;\n"
         "in a meaning \\n is a line break, \\t a tab and \\\\ a\n"
         "backslash. Empty lines are skipped, and a line without a\n"
         "tab is an error. Lines end in LF, CR LF or a lone CR. The\n"
         "list is UTF-8, or UTF-16 with its byte-order mark, as\n"
         "Notepad saves \"Unicode\"; UTF-16 without one is refused.\n"
         "A control byte but tab (NUL, ESC, ...) becomes a space,\n"
         "counted.\n",
         readTsv},
    };
    return kFormats;
}

// The pointer leads into the shared table, so the caller must not free it. Should two rows have
// the same option, the first would win and the second never be found.
const SourceFormat* findSourceFormat(std::string_view option) {
    for (const SourceFormat& format : sourceFormats()) {
        // Compares the characters, not the pointers, and the whole option with its case: "dictd"
        // finds the second row, while "Dictd", "dict" and "--dictd" find none.
        if (option == format.option) return &format;
    }
    return nullptr;
}
