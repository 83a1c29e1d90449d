#include "filing/repairs.h"

#include "sources/pronunciation_span.h"
#include "sources/source_limits.h"
#include "text/printable.h"
#include "text/replaced_text.h"

namespace {

// Calls piece(text, outside) for each piece of text[begin, end) in order:
// the text of its lines outside their pronunciations (outside true), and
// the pronunciations and line feeds between them (false).
template <typename Piece>
void forEachPiece(std::string_view text, std::size_t begin, std::size_t end, Piece piece) {
    for (std::size_t lineStart = begin; lineStart < end;) {
        std::size_t lineEnd = text.find('\n', lineStart);
        lineEnd = lineEnd == std::string_view::npos || lineEnd > end ? end : lineEnd;
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        std::size_t at = 0;
        PronunciationSpan span;
        for (std::size_t from = 0; findPronunciation(line, from, span); from = span.end) {
            piece(line.substr(at, span.begin - at), true);
            piece(line.substr(span.begin, span.end - span.begin), false);
            at = span.end;
        }
        piece(line.substr(at), true);
        if (lineEnd < end) piece(text.substr(lineEnd, 1), false);
        lineStart = lineEnd + 1;
    }
}

// The repair as given on the command line, for a message.
std::string describeRepair(const Repair& repair) {
    return "--repair " +
           printableText((repair.place == RepairPlace::kFirstLine ? "first:" : "rest:") +
                         repair.from + ">" + repair.to);
}

// The repair made in text[begin, end), line by line, once it is known that
// the entry, entryBytes of text now, stays within the bound on one entry; the
// number made is added to made. False, with problem set, past the bound.
bool repairPart(std::string& text, std::size_t begin, std::size_t end, const Repair& repair,
                std::size_t entryBytes, std::size_t& made, std::string& problem) {
    if (begin >= end || text.find(repair.from, begin) >= end) return true;
    std::size_t found = 0;
    forEachPiece(text, begin, end, [&](std::string_view piece, bool outside) {
        if (outside) found += countReplaced(piece, repair.from);
    });
    // Counted before the text is made, so that a repair that grows it a
    // thousandfold never takes the memory.
    if (repair.to.size() > repair.from.size() && found > 0) {
        std::size_t growth = repair.to.size() - repair.from.size();
        std::size_t room = entryBytes < kMaxEntryBytes ? kMaxEntryBytes - entryBytes : 0;
        if (found > room / growth) {
            problem = pastEntryBound(describeRepair(repair) + " makes an entry of", "");
            return false;
        }
    }
    std::string repaired(text, 0, begin);
    forEachPiece(text, begin, end, [&](std::string_view piece, bool outside) {
        if (outside)
            appendReplaced(piece, repair.from, repair.to, repaired);
        else
            repaired += piece;
    });
    repaired.append(text, end, std::string::npos);
    text = std::move(repaired);
    made += found;
    return true;
}

std::size_t firstLineEnd(const std::string& meaning) {
    std::size_t end = meaning.find('\n');
    return end == std::string::npos ? meaning.size() : end;
}

bool repairEntry(SourceEntry& entry, const Repair& repair, std::size_t& made,
                 std::string& problem) {
    auto bytes = [&] { return entry.word.size() + entry.meaning.size(); };
    if (repair.place == RepairPlace::kOtherLines)
        return repairPart(entry.meaning, firstLineEnd(entry.meaning) + 1, entry.meaning.size(),
                          repair, bytes(), made, problem);
    return repairPart(entry.word, 0, entry.word.size(), repair, bytes(), made, problem) &&
           (!entry.synonymOf || repairPart(*entry.synonymOf, 0, entry.synonymOf->size(), repair,
                                           entry.synonymOf->size(), made, problem)) &&
           repairPart(entry.meaning, 0, firstLineEnd(entry.meaning), repair, bytes(), made,
                      problem);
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

bool applyRepairs(const std::vector<Repair>& repairs, std::vector<SourceEntry>& entries,
                  std::vector<std::size_t>& made, std::string& problem) {
    made.assign(repairs.size(), 0);
    // The entries as repaired count against the bounds they were read within.
    SourceBudget budget;
    for (SourceEntry& entry : entries) {
        for (std::size_t i = 0; i < repairs.size(); ++i) {
            if (!repairEntry(entry, repairs[i], made[i], problem)) return false;
        }
        if (repairs.empty() ||
            spendEntry(budget, entry.word.size() + entry.meaning.size(), problem))
            continue;
        // Only a repair that lengthens text can take the entries past it.
        problem.clear();
        std::size_t named = 0;
        for (const Repair& repair : repairs) {
            if (repair.to.size() <= repair.from.size()) continue;
            problem += (named++ == 0 ? "" : " and ") + describeRepair(repair);
        }
        problem += std::string(named == 1 ? " makes " : " make ") + pastSourceEntryBound("");
        return false;
    }
    return true;
}
