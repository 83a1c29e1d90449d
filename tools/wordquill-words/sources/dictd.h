#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "sources/source.h"
#include "sources/source_file.h"

// Reads a dictd dictionary: index is NAME.index, whose lines are headword TAB
// offset TAB length (in dictd's base 64) into NAME.dict.dz (dictzip) or
// NAME.dict beside it. Each index line but dictd's own "00-database-..."
// entries becomes one entry; the notice is the text of 00-database-info. A
// database without 00-database-utf8 is read as Windows-1252, as a line of the
// report says. On failure sets error and returns false.
//
// An entry's word is its index key, but for one thing. dictd's index maker
// drops from its keys every character that is no letter, digit or white
// space, unless told to keep them all: FreeDict's keys read "aboutface" and
// "adams apple", and a few are empty ("$" for "dollar sign"). The first line
// of a FreeDict definition names the headword as the entry spells it:
//
//   [tags or notes] HEADWORD [PRON...] [<part of speech>] [(FORM PRON <>, ...)] [more]
//
//   about-face /ɐbˌaʊt fˈeɪs/ <v>
//   Massage /maˈsaːʒ/ /maˈsaːʒə/ <n, fem>
//   victim //ˈvɪktəm// //ˈvɪktɪm// <n>
//   shrink /ʃɹˈɪŋk/ (shrank /ʃɹˈaŋk/ <>, shrunk /ʃɹˈʌŋk/ <>) <v>
//   dollar sign /dˈɒlə sˈaɪn/ ($)
//   abad <g> (ebed, abaded)
//    [ichi1]  [news1] 午前 /ɡozeɴ/, ごぜん /ɡozeɴ/
//    (dirak) lakaat tro
//
// that is, the text before its first pronunciation (between slashes, see
// pronunciation_span.h), or without one before " <" or " (", or the whole
// line, once the "[...]" tags and "(...)" notes it opens with are passed
// (headwordOfFirstLine). In an index none of whose keys holds an ASCII sign,
// an entry whose key is empty or is that headword without its punctuation
// (keyOf: "aboutface" for "about-face", "adams apple" for "Adam's apple") has
// the headword as its word, as the entry spells it; every other key stays,
// for it is another way in that the dictionary means ("crept" leads to
// "creep", "ngo" to "Non-Governmental Organization"), and so does a key whose
// headword cannot begin a typed word ("… and a half", "-able"). A line of
// the report counts the entries filed under their headword.
bool readDictd(const std::filesystem::path& index, ReadSource& source, std::string& error);

// The same for the index's and the definitions file's bytes (the latter as it
// lies on disk, gzip or plain).
bool readDictdFiles(const SourceFile& index, const SourceFile& definitions, ReadSource& source,
                    std::string& error);

// Decodes a number in dictd's base 64 (A-Z a-z 0-9 + /, most significant
// digit first). False on an empty text, another character, or overflow.
bool decodeDictdNumber(std::string_view text, unsigned long long& number);
