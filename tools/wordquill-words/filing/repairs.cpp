#include "filing/repairs.h"

#include "sources/pronunciation_span.h"
#include "text/replaced_text.h"

namespace {

// The repair made in one line, outside its pronunciations.
std::size_t repairLine(std::string_view line, const Repair& repair, std::string& out) {
    std::size_t made = 0;
    std::size_t at = 0;
    PronunciationSpan span;
    for (std::size_t from = 0; findPronunciation(line, from, span); from = span.end) {
        made += appendReplaced(line.substr(at, span.begin - at), repair.from, repair.to, out);
        out.append(line, span.begin, span.end - span.begin);
        at = span.end;
    }
    return made + appendReplaced(line.substr(at), repair.from, repair.to, out);
}

// The repair made in text[begin, end), line by line.
std::size_t repairPart(std::string& text, std::size_t begin, std::size_t end,
                       const Repair& repair) {
    if (begin >= end || text.find(repair.from, begin) >= end) return 0;
    std::string repaired(text, 0, begin);
    std::size_t made = 0;
    for (std::size_t lineStart = begin; lineStart < end;) {
        std::size_t lineEnd = text.find('\n', lineStart);
        lineEnd = lineEnd == std::string::npos || lineEnd > end ? end : lineEnd;
        made += repairLine(std::string_view(text).substr(lineStart, lineEnd - lineStart), repair,
                           repaired);
        if (lineEnd < end) repaired += '\n';
        lineStart = lineEnd + 1;
    }
    repaired.append(text, end, std::string::npos);
    text = std::move(repaired);
    return made;
}

std::size_t firstLineEnd(const std::string& meaning) {
    std::size_t end = meaning.find('\n');
    return end == std::string::npos ? meaning.size() : end;
}

std::size_t repairEntry(SourceEntry& entry, const Repair& repair) {
    if (repair.place == RepairPlace::kOtherLines)
        return repairPart(entry.meaning, firstLineEnd(entry.meaning) + 1, entry.meaning.size(),
                          repair);
    std::size_t made = repairPart(entry.word, 0, entry.word.size(), repair);
    if (entry.synonymOf) made += repairPart(*entry.synonymOf, 0, entry.synonymOf->size(), repair);
    return made + repairPart(entry.meaning, 0, firstLineEnd(entry.meaning), repair);
}

}  // namespace

bool parseRepair(std::string_view text, Repair& repair, std::string& problem) {
    std::size_t colon = text.find(':');
    std::size_t arrow = text.rfind('>');
    std::string_view place = text.substr(0, colon);
    if (colon == std::string_view::npos || arrow == std::string_view::npos || arrow <= colon ||
        (place != "first" && place != "rest")) {
        problem = "--repair takes WHERE:FROM>TO, WHERE being first or rest, not '" +
                  std::string(text) + "'";
        return false;
    }
    repair.place = place == "first" ? RepairPlace::kFirstLine : RepairPlace::kOtherLines;
    repair.from = std::string(text.substr(colon + 1, arrow - colon - 1));
    repair.to = std::string(text.substr(arrow + 1));
    if (repair.from.empty())
        problem = "--repair needs text to replace: '" + std::string(text) + "'";
    return problem.empty();
}

std::vector<std::size_t> applyRepairs(const std::vector<Repair>& repairs,
                                      std::vector<SourceEntry>& entries) {
    std::vector<std::size_t> made(repairs.size());
    for (SourceEntry& entry : entries) {
        for (std::size_t i = 0; i < repairs.size(); ++i) made[i] += repairEntry(entry, repairs[i]);
    }
    return made;
}
