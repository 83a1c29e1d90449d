#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/entry.h"
#include "store/word_file.h"

// The bytes of one word file: the list's records back to back, nothing
// between them; an empty list makes an empty file.
std::string wordFileBytes(const LetterList& list);

// The files a build writes beside the word files: a source's notice (its
// license, or what it says of itself), under one of these names; a test
// holds each source format's to them.
constexpr const char* kNoticeFileNames[] = {"INFO.txt", "LICENSE.txt"};

// Whether name is one of the files a build writes into a folder: a word
// file or a notice. These are the only names a build's own folder and its
// list of moves hold, so that nothing read from a folder can make a build
// touch any other file.
bool isNameOfABuildsFile(std::string_view name);

// The 26 word files and the notices, in that order.
std::vector<std::string> namesOfABuildsFiles();

// Writes text into file, which it creates: it fails when anything of that
// name is there, a link included (never followed), so that it never writes
// into a file it did not make. On failure sets error (the file and why) and
// removes what it made.
bool writeNewFile(const std::filesystem::path& file, std::string_view text, std::string& error);

// Writes text to file as it is. On failure sets error (the file and why) and
// returns false.
bool writeTextFile(const std::filesystem::path& file, std::string_view text, std::string& error);

// Writes text as file, a file of the tool's own in a folder a user may run
// it into again (a pack's README.txt): by writeNewFile where nothing of that
// name is; where a file is, by writeNewFile beside it (FILE.wordquill-part)
// and that put in its place; never through a link, nor over anything else.
// On failure sets error (the file and why) and leaves what is there as it
// was.
bool writeOrReplaceFile(const std::filesystem::path& file, std::string_view text,
                        std::string& error);
