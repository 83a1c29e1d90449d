/*
 * Keeps one running total of what a source's entries take and refuses whatever would pass a bound.
 * An entry is charged once for its text plus a fixed cost, and text that joins it later is charged
 * for its bytes alone. Each check comes before the addition, so a refusal leaves the total as it
 * was.
 */
#include "sources/source_limits.h"

namespace {

// As a reader says them, on the line of the entry.
std::string entryPastItsBound() {
    return pastEntryBound("an entry of", "");
}

std::string entriesPastTheirBound() {
    return pastSourceEntryBound("") + "; it is not read further";
}

}  // namespace

std::string describeBytes(std::size_t bytes) {
    // Zero divides evenly too, so it is kept out here and reads "0 MiB"; 1536 MiB is no whole GiB
    // and stays "1536 MiB".
    if (bytes > 0 && bytes % (std::size_t{1} << 30) == 0)
        return std::to_string(bytes >> 30) + " GiB";
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string pastEntryBound(std::string_view entryTakes, std::string_view counted) {
    return std::string(entryTakes) + " more than " + describeBytes(kMaxEntryBytes) +
           std::string(counted) + ", far more than any real dictionary's longest (about 120 KB)";
}

std::string pastSourceEntryBound(std::string_view counted) {
    return "its entries take more than " + describeBytes(kMaxSourceEntryBytes) +
           std::string(counted) + ", far more than any real dictionary's";
}

EntryBound spendEntryBytes(SourceBudget& budget, std::size_t textBytes) {
    if (textBytes > kMaxEntryBytes) return EntryBound::kEntry;
    // Comparing with what is left cannot wrap: the total never passes the bound, and textBytes is
    // at most kMaxEntryBytes by now.
    if (textBytes + kEntryCost > kMaxSourceEntryBytes - budget.entryBytes)
        return EntryBound::kSourceEntries;
    budget.entryBytes += textBytes + kEntryCost;
    return EntryBound::kWithin;
}

bool spendEntry(SourceBudget& budget, std::size_t textBytes, std::string& problem) {
    switch (spendEntryBytes(budget, textBytes)) {
        case EntryBound::kWithin:
            return true;
        case EntryBound::kEntry:
            problem = entryPastItsBound();
            return false;
        case EntryBound::kSourceEntries:
            break;
    }
    problem = entriesPastTheirBound();
    return false;
}

bool spendMoreText(SourceBudget& budget, std::size_t textBytes, std::size_t entrySoFar,
                   std::string& problem) {
    // entrySoFar includes textBytes already, so the two are not added.
    if (entrySoFar > kMaxEntryBytes) {
        problem = entryPastItsBound();
        return false;
    }
    if (textBytes > kMaxSourceEntryBytes - budget.entryBytes) {
        problem = entriesPastTheirBound();
        return false;
    }
    budget.entryBytes += textBytes;
    return true;
}
