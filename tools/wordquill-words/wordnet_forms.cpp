/*
 * Reads lines that give an inflected form and then its base words, and builds the phrase that
 * describes a form by its base. Words joined by underscores count as one field.
 */
#include "wordnet_forms.h"

#include "source_text.h"

namespace {

std::string_view firstWord(std::string_view words) {
    return words.substr(0, words.find('_'));
}

bool isPresentParticiple(std::string_view form, std::string_view base) {
    std::string_view word = firstWord(form);
    // Comparing first words handles phrases: "going_away" from "go_away" is a participle, while
    // "bring_up" from "bring_up" is not, its "ing" being part of the base.
    return word.size() > 3 && word.substr(word.size() - 3) == "ing" && word != firstWord(base);
}

}  // namespace

bool readExceptionList(std::string_view text, std::vector<ExceptionLine>& lines,
                       std::size_t& badLine) {
    return forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        std::vector<std::string_view> fields = splitFields(trimEnd(line));
        if (fields.empty()) return true;
        if (fields.size() < 2) {
            // A form without a base is an error, unlike a blank line; entries from earlier lines
            // stay in lines.
            badLine = lineNumber;
            return false;
        }
        lines.push_back(ExceptionLine{fields[0], {fields.begin() + 1, fields.end()}});
        return true;
    });
}

std::string formPhrase(WordClass wordClass, std::string_view form, std::string_view base) {
    const char* kind = "";
    switch (wordClass) {
        case WordClass::kNoun:
            kind = "plural of ";
            break;
        case WordClass::kVerb:
            kind = isPresentParticiple(form, base) ? "present participle of " : "form of the verb ";
            break;
        case WordClass::kAdjective:
            kind = "form of the adjective ";
            break;
        case WordClass::kAdverb:
            kind = "form of the adverb ";
            break;
    }
    return kind + readableText(base);
}
