#pragma once

#include <cstddef>
#include <string_view>

// Where a dictionary's text gives a pronunciation: between slashes after the
// headword, "water /ˈwɔːtə/", in some dictionaries between double slashes,
// "victim //ˈvɪktəm//", or in parentheses, "(/ˈwɔːtə/)". One or two slashes
// open it, at the start of a line or after a blank or "(", and one or two
// close it, before the end of the line, a blank, a line break or one of
// , ; : . ) ]. What lies between is the pronunciation: it holds no slash and
// no line break, and neither begins nor ends with a blank, so that the " / "
// of "halbrechts / halblinks" separates words and opens nothing. The slashes
// need not pair: "//adeˈnina/" and "/aˈkɛnjo//" are pronunciations too.
struct PronunciationSpan {
    std::size_t begin = 0;      // the first slash
    std::size_t end = 0;        // after the last slash
    std::size_t textBegin = 0;  // the pronunciation itself, without its slashes
    std::size_t textEnd = 0;
};

// The first pronunciation of line that opens at or after from; false when
// there is none.
bool findPronunciation(std::string_view line, std::size_t from, PronunciationSpan& span);
