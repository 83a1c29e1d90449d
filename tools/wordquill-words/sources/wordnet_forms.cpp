/*
 * Walks an exception list, handing each form with its bases to a callback, and words the relation
 * of a form to one base. Underscores stay in the words until formPhrase puts the base into its
 * result.
 */
#include "sources/wordnet_forms.h"

#include "text/lines.h"
#include "text/white_space.h"

namespace {

std::string_view firstWord(std::string_view words) {
    return words.substr(0, words.find('_'));
}

// Both words need their underscores: with spaces, firstWord would return the whole collocation,
// and the "ing" test would look at its last word.
bool isPresentParticiple(std::string_view form, std::string_view base) {
    std::string_view word = firstWord(form);
    return word.size() > 3 && word.substr(word.size() - 3) == "ing" && word != firstWord(base);
}

}  // namespace

bool forEachExceptionLine(std::string_view text,
                          const std::function<bool(const ExceptionLine&, std::size_t)>& visit,
                          std::size_t& badLine) {
    std::vector<std::string_view> fields;
    // One object serves all lines: the next line overwrites bases, so visit must copy what it
    // keeps of them.
    ExceptionLine exception;
    return forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        bool split = splitFields(trimEnd(line), fields);
        if (split && fields.empty()) return true;
        // badLine is set only here, so a stop asked for by visit leaves it unchanged.
        if (!split || fields.size() < 2) {
            badLine = lineNumber;
            return false;
        }
        exception.form = fields[0];
        exception.bases.assign(fields.begin() + 1, fields.end());
        return visit(exception, lineNumber);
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
