/*
 * Normalises in one pass, holding a space back until a later character shows that it stands inside
 * the word.
 */
#include "headword.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v';
}

}  // namespace

std::string normaliseHeadword(std::string_view raw) {
    std::string word;
    word.reserve(raw.size());
    bool spacePending = false;
    for (char c : raw) {
        if (isSpace(c)) {
            // Stays false while word is empty, so "  Ab  C " gives "ab c".
            spacePending = !word.empty();
            continue;
        }
        if (spacePending) word += ' ';
        spacePending = false;
        word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return word;
}
