/*
 * Turns each entry into one entry for each distinct romanised headword its first line gives. For
 * Japanese that line first loses the pronunciations of its kanji forms; then partsOf splits it,
 * formOf reads a form and note from each part, and romanisedForms spells the form in Latin
 * letters. An entry that gets no usable spelling keeps its word.
 */
#include "tests/packs/romanised_texts.h"

#include <string_view>

#include "sources/dictd_headword.h"
#include "sources/pronunciation_span.h"
#include "text/ascii_case.h"

namespace {

// The text is a view into the line, which must outlive the part.
struct Part {
    std::string_view text;
    std::size_t begin = 0;  // in the line
};

// The parts of line between its commas outside (), [], <> and
// pronunciations.
std::vector<Part> partsOf(std::string_view line) {
    // "a, (b, c), d" gives "a", " (b, c)" and " d", beginning at 0, 2 and 10: blanks are kept so
    // that the offsets stay true. A line without a comma, even an empty one, is one part.
    std::vector<Part> parts;
    std::size_t start = 0;
    int depth = 0;
    PronunciationSpan span;
    bool spanAhead = findPronunciation(line, 0, span);
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (spanAhead && at == span.begin) {
            // One short of the end, because the loop's own step moves on to it. Brackets and
            // commas inside a pronunciation are thus never counted.
            at = span.end - 1;
            spanAhead = findPronunciation(line, span.end, span);
            continue;
        }
        const char c = line[at];
        if (c == '(' || c == '[' || c == '<') ++depth;
        // A stray closing bracket is ignored; a negative depth would hide the commas after it. The
        // three kinds share one count.
        if ((c == ')' || c == ']' || c == '>') && depth > 0) --depth;
        if (c == ',' && depth == 0) {
            parts.push_back({line.substr(start, at - start), start});
            start = at + 1;
        }
    }
    parts.push_back({line.substr(start), start});
    return parts;
}

std::string_view trimmed(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

// The form a part names (as the build reads a first line, headwordOfFirstLine),
// and the "(FORM)" note it opens with.
struct NamedForm {
    std::string form;
    std::string note;
};

// The form is read from the whole part; the note is sought after the leading tags. "[x] (abc) def"
// has the note "abc". An unclosed tag or parenthesis leaves the note empty.
NamedForm formOf(std::string_view part) {
    NamedForm named;
    named.form = std::string(headwordOfFirstLine(part));
    part = trimmed(part);
    while (!part.empty() && part[0] == '[') {
        std::size_t end = part.find(']');
        if (end == std::string_view::npos) break;
        part = trimmed(part.substr(end + 1));
    }
    std::size_t end = part.find(')');
    if (!part.empty() && part[0] == '(' && end != std::string_view::npos)
        named.note = std::string(part.substr(1, end - 1));
    return named;
}

// Going byte by byte is sound because UTF-8 continuation bytes (80 to BF) never equal the lead
// bytes tested here.
bool holdsKanji(std::string_view text) {
    // Kanji are three or four bytes in UTF-8: E3 90 80 (U+3400) to E9 BF BF,
    // and the supplementary planes' F0 A0 ... for the rarest ones.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xE4 && c <= 0xE9) return true;
        // Kana also begin with E3, but their second byte is 81 to 83, so the bound of 90 leaves
        // them out.
        if (c == 0xE3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x90)
            return true;
        if (c == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0x85)
            return true;  // 々
        if (c == 0xEF && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xA4 &&
            static_cast<unsigned char>(text[i + 1]) <= 0xAB)
            return true;  // compatibility ideographs
        if (c == 0xF0 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xA0)
            return true;
    }
    return false;
}

// line without the pronunciation (and the blanks before it) of each form
// written with kanji.
std::string withoutKanjiPronunciations(std::string_view line) {
    std::string out;
    std::size_t kept = 0;
    for (const Part& part : partsOf(line)) {
        PronunciationSpan span;
        // The line is cut at the part's end, not its start, so the search stays within the part
        // while the span still counts from the start of the line.
        if (!holdsKanji(formOf(part.text).form) ||
            !findPronunciation(line.substr(0, part.begin + part.text.size()), part.begin, span))
            continue;
        std::size_t cut = span.begin;
        while (cut > part.begin && (line[cut - 1] == ' ' || line[cut - 1] == '\t')) --cut;
        out.append(line.substr(kept, cut - kept));
        kept = span.end;
    }
    out.append(line.substr(kept));
    return out;
}

}  // namespace

SourceTexts romanisedTexts(const SourceTexts& texts, Romanisation romanisation) {
    SourceTexts romanised;
    for (const SourceText& text : texts.entries) {
        SourceText changed = text;
        // Done before the forms are read, so that the parts below are those of the line the entry
        // will carry.
        if (romanisation == Romanisation::kJapanese && !changed.lines.empty())
            changed.lines[0] = withoutKanjiPronunciations(changed.lines[0]);
        std::vector<NamedForm> forms;
        if (!changed.lines.empty()) {
            for (const Part& part : partsOf(changed.lines[0])) {
                NamedForm form = formOf(part.text);
                if (!form.form.empty()) forms.push_back(std::move(form));
            }
        }
        // Makes sure that forms[0] exists for the loop below.
        if (forms.empty()) forms.push_back({text.word, {}});
        const bool phrase = romanisation == Romanisation::kJapanese && changed.lines.size() > 1 &&
                            (changed.lines[1].find("expression") != std::string::npos ||
                             changed.lines[1].find("interjection") != std::string::npos);
        std::vector<std::string> words;
        for (const NamedForm& form : forms) {
            // The first form is shown unless the note names another form of the same line. For
            // forms A and B, a spelling b of B gives "b A", or "b B" when B's note is "B".
            std::string shown = forms[0].form;
            for (const NamedForm& other : forms) {
                if (!form.note.empty() && other.form == form.note) shown = other.form;
            }
            for (const std::string& typed : romanisedForms(romanisation, form.form, phrase)) {
                if (typed.empty() || typed[0] < 'a' || typed[0] > 'z') continue;
                // A form already in plain Latin letters would only repeat itself.
                if (typed == lowerAsciiText(form.form)) continue;
                std::string word = typed + " " + shown;
                bool known = false;
                // Two forms may share a spelling; the first is kept, so the words stay in the
                // order of the forms.
                for (const std::string& other : words) known = known || other == word;
                if (!known) words.push_back(std::move(word));
            }
        }
        if (words.empty()) {
            romanised.entries.push_back(std::move(changed));
            continue;
        }
        for (std::string& word : words) {
            // A copy for each word, with the same key and place, so messages about any of them
            // lead to the one source entry.
            SourceText entry = changed;
            entry.word = std::move(word);
            romanised.entries.push_back(std::move(entry));
        }
    }
    return romanised;
}
