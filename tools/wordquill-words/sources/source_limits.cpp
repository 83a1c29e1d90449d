#include "sources/source_limits.h"

namespace {

bool spend(SourceBudget& budget, std::size_t bytes, std::string& problem) {
    if (bytes <= kMaxSourceEntryBytes - budget.entryBytes) {
        budget.entryBytes += bytes;
        return true;
    }
    problem = "its entries take more than " + describeBytes(kMaxSourceEntryBytes) +
              ", far more than any real dictionary's; it is not read further";
    return false;
}

bool withinEntryBound(std::size_t entryBytes, std::string& problem) {
    if (entryBytes <= kMaxEntryBytes) return true;
    problem = "an entry of more than " + describeBytes(kMaxEntryBytes) +
              " (the longest in real dictionaries are about 120 KB)";
    return false;
}

}  // namespace

std::string describeBytes(std::size_t bytes) {
    if (bytes > 0 && bytes % (std::size_t{1} << 30) == 0)
        return std::to_string(bytes >> 30) + " GiB";
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

bool spendEntry(SourceBudget& budget, std::size_t textBytes, std::string& problem) {
    return withinEntryBound(textBytes, problem) && spend(budget, textBytes + kEntryCost, problem);
}

bool spendMoreText(SourceBudget& budget, std::size_t textBytes, std::size_t entrySoFar,
                   std::string& problem) {
    return withinEntryBound(entrySoFar, problem) && spend(budget, textBytes, problem);
}
