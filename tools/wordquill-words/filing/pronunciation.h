#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/code_page.h"

// What writing the pronunciations of a source did.
struct PronunciationCounts {
    std::size_t inXsampa = 0;       // pronunciations written in X-SAMPA
    std::size_t notIpa = 0;         // texts between slashes left as text: they are no IPA
    std::vector<bool> symbolsUsed;  // by place in kXsampaSymbols (xsampa.h)
};

// Bilingual dictionaries give a pronunciation between slashes after the
// headword ("water /ˈwɔːtə/", findPronunciation). One the code page holds
// whole is kept as it is; one it cannot hold is written whole in X-SAMPA,
// the ASCII transcription of the IPA ("water /\"wO:t@/"), where it would
// otherwise be a run of base letters and "?". Text between slashes that
// holds a letter the IPA has not ("/překročeného/", "/på något/") is no
// pronunciation: it stays text, for the conversion. Everything else of
// meaning (UTF-8) stays as it is. Counts what it writes in X-SAMPA and the
// texts it leaves.
void writePronunciations(Conversion& conversion, std::string& meaning, PronunciationCounts& counts);
