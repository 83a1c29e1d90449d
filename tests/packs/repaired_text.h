#pragma once

#include <string>
#include <vector>

#include "filing/repairs.h"
#include "tests/packs/source_text.h"

// A pack's repairs made in one source entry as build --help states them,
// applied here with code of the check's own: each repair in the order given,
// its FROM becoming TO wherever it stands, left to right, in the part WHERE
// names (the headword, a synonym's record's headword and the first line; or
// the lines after it), never inside a pronunciation (the tool's
// findPronunciation says where one is).
void repairText(const std::vector<Repair>& repairs, SourceText& text);
