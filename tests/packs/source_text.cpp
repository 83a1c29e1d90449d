/*
 * Names an entry's place for messages, as the kind of place and its number, written as stored with
 * no shift between counts from 0 and from 1.
 */
#include "tests/packs/source_text.h"

std::string describePlace(const SourceText& text) {
    switch (text.placeKind) {
        case SourcePlaceKind::kIndexLine:
            return "index line " + std::to_string(text.place);
        case SourcePlaceKind::kRecord:
            return "record " + std::to_string(text.place);
        case SourcePlaceKind::kSynonym:
            return "synonym " + std::to_string(text.place);
        case SourcePlaceKind::kLemma:
            return "lemma " + std::to_string(text.place);
        case SourcePlaceKind::kForm:
            return "irregular form " + std::to_string(text.place);
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return {};
}
