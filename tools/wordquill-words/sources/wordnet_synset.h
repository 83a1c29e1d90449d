#pragma once

#include <string>
#include <string_view>
#include <vector>

// One synset of a WordNet data file, as the program shows it.
struct Synset {
    std::vector<std::string> words;  // in WordNet's order, as they read (readableText),
                                     // adjective markers such as "(p)" dropped
    std::string gloss;               // the text after "|", as it reads
};

enum class SynsetRead { kRead, kNoSynsetThere, kNotASynsetLine };

// Reads the synset whose line starts at offset in data, offset being the
// 8-digit field an index line names it by. A data line reads: offset
// lex_filenum ss_type w_cnt (two hex digits) word lex_id [word lex_id...]
// p_cnt ... | gloss.
SynsetRead readSynsetAt(std::string_view data, std::string_view offset, Synset& synset);

// One sense of lemma (as it reads) in its meaning: "(label) gloss", with the
// synset's other words first, "(noun) quill pen: pen made from a bird's
// feather". The lemma is left out whatever the case of its letters, since
// synsets keep the capitals of names ("Calif." for the lemma "calif.").
std::string senseText(const Synset& synset, std::string_view lemma, std::string_view label);
