/*
 * Replaces pronunciations in a meaning with X-SAMPA, in place, where the code page cannot hold
 * them. Each line is scanned alone, and the result is built in a second string that replaces the
 * meaning only at the end, so the views into it stay valid throughout the scan.
 */
#include "filing/pronunciation.h"

#include <string_view>

#include "filing/xsampa.h"
#include "sources/pronunciation_span.h"

void writePronunciations(Conversion& conversion, std::string& meaning,
                         PronunciationCounts& counts) {
    if (conversion.page.keepUtf8 || meaning.find('/') == std::string::npos) return;
    std::string written;
    std::size_t kept = 0;  // meaning up to here is in written, or needs no change
    std::size_t lineStart = 0;
    while (lineStart < meaning.size()) {
        std::size_t lineEnd = meaning.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = meaning.size();
        std::string_view line = std::string_view(meaning).substr(lineStart, lineEnd - lineStart);
        PronunciationSpan span;
        for (std::size_t from = 0; findPronunciation(line, from, span); from = span.end) {
            std::string_view sound = line.substr(span.textBegin, span.textEnd - span.textBegin);
            if (holdsWhole(conversion, sound)) continue;
            if (!isSpelledInXsampa(sound)) {
                ++counts.notIpa;
                continue;
            }
            // Copies what lies between the last rewritten text and this one, opening slash
            // included; the closing slash follows with the next copy, since kept stops before it.
            written.append(meaning, kept, lineStart + span.textBegin - kept);
            std::size_t xsampa = written.size();
            appendXsampa(sound, written);
            markXsampaSymbols(std::string_view(written).substr(xsampa), counts.symbolsUsed);
            kept = lineStart + span.textEnd;
            ++counts.inXsampa;
        }
        lineStart = lineEnd + 1;
    }
    // Still 0 when no text was rewritten, so the meaning needs no copy.
    if (kept == 0) return;
    written.append(meaning, kept, std::string::npos);
    meaning = std::move(written);
}
