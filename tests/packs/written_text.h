#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "text/code_page.h"
#include "text/code_page_character.h"

// What the build's documented rules make of a source's text in a pack's code
// page, each rule by the tool's own function for it (they are its
// definition), applied here with code of the check's own: the text composed
// as NFC and each character written by the code page's rules
// (writeCharacter), a byte that is not UTF-8 as "?"; a pronunciation the
// code page cannot hold whole in X-SAMPA; each "#" as "No."; in a meaning,
// each control byte as a space.
class WrittenText {
  public:
    explicit WrittenText(const CodePage& page);

    // One line of a meaning (no line break in it).
    std::string line(std::string_view utf8);
    // A headword as typed.
    std::string word(std::string_view typed);
    // The conversion alone.
    std::string converted(std::string_view utf8);
    // A headword composed, as it is before its rules are applied: for utf-8
    // packs, which are not converted, as it is.
    std::string composedWord(std::string_view utf8) const;

  private:
    // What is known of a character: how the code page writes it, and
    // whether a composed text may be cut before it (startsComposition).
    struct Known {
        WrittenCharacter written;
        bool startsComposition = true;
    };
    const Known& known(char32_t c);
    const WrittenCharacter& character(char32_t c) { return known(c).written; }
    bool holdsWhole(std::string_view utf8);
    std::string pronounced(std::string_view line);
    void appendComposed(std::u32string& part, std::string& out);

    CodePage page_;
    const CodePageTable* table_ = nullptr;
    std::unordered_map<char32_t, Known> known_;
};

// text with each "#" as "No.", which a word file cannot hold.
std::string withoutHashes(std::string text);
