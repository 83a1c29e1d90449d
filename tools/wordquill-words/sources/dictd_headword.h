#pragma once

#include <string>
#include <string_view>

// How a dictd entry's index key stands to the headword its definition opens
// with (the layout of that first line is in dictd.h).

// The headword of a definition's first line: the line without the "[...]"
// tags and "(...)" notes it opens with (each followed by white space), up to
// its first pronunciation (findPronunciation); without one, up to " <" or
// " ("; without either, all of it; white space at both ends dropped.
std::string_view headwordOfFirstLine(std::string_view line);

// True when key holds an ASCII character that is no letter, digit or white
// space: dictd's index maker drops them all unless told to keep every
// character, so an index with such a key keeps its keys as they were meant.
bool keyHoldsPunctuation(std::string_view key);

// headword (UTF-8) the way dictd's index maker makes a key of it: in lower
// case, without the characters that are no letter, digit or white space
// (ASCII's signs, and those of Latin-1 and of Unicode's blocks of
// punctuation and symbols), white space at the ends dropped and each inner
// run one space.
std::string keyOf(std::string_view headword);

// text in lower case, white space at the ends dropped and each inner run one
// space: how headwords compare.
std::string lowerCaseWords(std::string_view text);

// True when a typed word may begin as headword does: with a letter or a
// digit, after any apostrophes ("'neath").
bool beginsAsAWord(std::string_view headword);
