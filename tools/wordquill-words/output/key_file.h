#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "output/build_trail.h"

// The pronunciation key, a file a build writes beside the words folder: it
// is written whole, before the word files are moved in, as a new file of
// the build's own beside it (partFileOf), and put in place over the key only
// once the swap is kept, so that a key that cannot be written fails the
// build before the words folder changes, and a build that fails or is
// stopped before its swap leaves the key as it was. The trail holds the
// part: a stop removes it, or puts it in place once the swap is kept.

// Writes text as key's part, created where no file of its name is (no link
// followed), noting it in trail. On failure removes what it made and sets
// error (the key and why).
bool writeKeyPart(Trail& trail, const std::filesystem::path& key, std::string_view text,
                  std::string& error);

// Once the swap is kept: puts the part written in place over the key. On
// failure removes the part and sets error (what is where, and why).
bool placeKey(Trail& trail, std::string& error);
