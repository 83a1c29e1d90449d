/*
 * Applies repairs one after another, each to the text the earlier ones left. A line is cut at its
 * pronunciations, the stretches between are searched separately and the pronunciations copied
 * over, so a match can't reach across one.
 */
#include "tests/packs/repaired_text.h"

#include <string_view>

#include "sources/pronunciation_span.h"

namespace {

// Searching goes on after the match in the original text, so TO is never searched again: "aa" to
// "b" turns "aaa" into "ba". FROM must not be empty, or at would not advance.
void replaceAll(std::string_view text, const Repair& repair, std::string& out) {
    for (std::size_t at = 0;;) {
        std::size_t found = text.find(repair.from, at);
        if (found == std::string_view::npos) {
            out.append(text, at, std::string_view::npos);
            return;
        }
        out.append(text, at, found - at);
        out += repair.to;
        at = found + repair.from.size();
    }
}

// The repair made in line between its pronunciations, which stay as they are.
void repairLine(const Repair& repair, std::string& line) {
    if (line.find(repair.from) == std::string::npos) return;
    std::string repaired;
    std::size_t kept = 0;
    PronunciationSpan span;
    for (std::size_t from = 0; findPronunciation(line, from, span); from = span.end) {
        replaceAll(std::string_view(line).substr(kept, span.begin - kept), repair, repaired);
        repaired.append(line, span.begin, span.end - span.begin);
        kept = span.end;
    }
    replaceAll(std::string_view(line).substr(kept), repair, repaired);
    // Assigned last, because the spans are offsets into the unrepaired line.
    line = std::move(repaired);
}

}  // namespace

void repairText(const std::vector<Repair>& repairs, SourceText& text) {
    for (const Repair& repair : repairs) {
        if (repair.place == RepairPlace::kFirstLine) {
            repairLine(repair, text.word);
            if (text.synonymOf) repairLine(repair, *text.synonymOf);
            if (!text.lines.empty()) repairLine(repair, text.lines[0]);
            continue;
        }
        for (std::size_t i = 1; i < text.lines.size(); ++i) repairLine(repair, text.lines[i]);
    }
}
