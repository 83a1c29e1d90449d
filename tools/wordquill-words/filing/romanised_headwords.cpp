#include "filing/romanised_headwords.h"

#include <utility>

#include "sources/dictd_headword.h"
#include "sources/pronunciation_span.h"
#include "store/entry.h"
#include "text/unicode_letters.h"
#include "text/utf8.h"

namespace {

std::string_view firstLineOf(std::string_view meaning) {
    return meaning.substr(0, meaning.find_first_of("\r\n"));
}

// The parts of line between its commas outside brackets and pronunciations.
std::vector<std::string_view> partsOf(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    int depth = 0;
    PronunciationSpan span;
    bool spanAhead = findPronunciation(line, 0, span);
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (spanAhead && at == span.begin) {
            at = span.end - 1;
            spanAhead = findPronunciation(line, span.end, span);
            continue;
        }
        const char c = line[at];
        if (c == '(' || c == '[' || c == '<') ++depth;
        if ((c == ')' || c == ']' || c == '>') && depth > 0) --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(line.substr(start, at - start));
            start = at + 1;
        }
    }
    parts.push_back(line.substr(start));
    return parts;
}

// The "(FORM)" note that opens part, after its "[...]" tags.
std::string readingOfNote(std::string_view part) {
    for (;;) {
        std::size_t start = part.find_first_not_of(" \t");
        if (start == std::string_view::npos) return {};
        part.remove_prefix(start);
        if (part[0] != '[') break;
        std::size_t end = part.find(']');
        if (end == std::string_view::npos) return {};
        part.remove_prefix(end + 1);
    }
    if (part.empty() || part[0] != '(') return {};
    std::size_t end = part.find(')');
    if (end == std::string_view::npos) return {};
    return std::string(part.substr(1, end - 1));
}

bool isKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3005;
}

bool holdsKanji(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(text, at, c);
        if (length == 0) return false;
        if (isKanji(c)) return true;
        at += length;
    }
    return false;
}

// The first line without the pronunciations of its forms written with
// kanji; counts those left out.
std::string withoutKanjiPronunciations(std::string_view line, std::size_t& dropped) {
    std::string out;
    std::size_t kept = 0;
    for (std::string_view part : partsOf(line)) {
        const std::size_t begin = static_cast<std::size_t>(part.data() - line.data());
        std::string_view form = headwordOfFirstLine(part);
        PronunciationSpan span;
        if (holdsKanji(form) &&
            findPronunciation(line.substr(0, begin + part.size()), begin, span)) {
            // The blank before the pronunciation goes with it.
            std::size_t cut = span.begin;
            while (cut > begin && (line[cut - 1] == ' ' || line[cut - 1] == '\t')) --cut;
            out.append(line.substr(kept, cut - kept));
            kept = span.end;
            ++dropped;
        }
    }
    out.append(line.substr(kept));
    return out;
}

// True when a romanised form begins with a to z.
bool typable(const std::string& form) {
    return !form.empty() && letterIndex(form[0]) >= 0;
}

// Whether an entry is a phrase: its second line names an expression or an
// interjection, as JMdict's parts of speech do.
bool isPhrase(std::string_view meaning) {
    std::size_t end = meaning.find('\n');
    if (end == std::string_view::npos) return false;
    std::string_view second = firstLineOf(meaning.substr(end + 1));
    return second.find("expression") != std::string_view::npos ||
           second.find("interjection") != std::string_view::npos;
}

// Keeps typed and spelled as an example when the typed form begins with a
// letter no example begins with yet and shows a rule or two: a word of five
// letters or more, spelled in two characters or more of the script alone.
void noteExample(const std::string& typed, const std::string& spelled,
                 std::vector<std::pair<std::string, std::string>>& examples) {
    if (examples.size() >= kRomanisedExamples || typed.size() < 5) return;
    std::size_t characters = 0;
    for (char c : spelled) {
        if (c == ' ' || (static_cast<unsigned char>(c) < 0x80 && c != '-')) return;
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    if (characters < 2) return;
    for (const auto& example : examples) {
        if (example.first[0] == typed[0]) return;
    }
    examples.emplace_back(typed, spelled);
}

}  // namespace

std::vector<LineForm> formsOfFirstLine(const std::string& line) {
    std::vector<LineForm> forms;
    for (std::string_view part : partsOf(line)) {
        std::string form(headwordOfFirstLine(part));
        if (form.empty()) continue;
        forms.push_back({std::move(form), readingOfNote(part)});
    }
    return forms;
}

void romaniseHeadwords(Romanisation romanisation, std::vector<SourceEntry>& entries,
                       RomanisedCounts& counts) {
    if (romanisation == Romanisation::kNone) return;
    std::vector<SourceEntry> romanised;
    romanised.reserve(entries.size());
    for (SourceEntry& entry : entries) {
        std::string_view line = firstLineOf(entry.meaning);
        if (romanisation == Romanisation::kJapanese) {
            std::size_t dropped = 0;
            std::string kept = withoutKanjiPronunciations(line, dropped);
            if (dropped > 0) {
                entry.meaning.replace(0, line.size(), kept);
                counts.kanjiPronunciationsDropped += dropped;
            }
            line = firstLineOf(entry.meaning);
        }
        std::vector<LineForm> forms = formsOfFirstLine(std::string(line));
        if (forms.empty()) forms.push_back({entry.word, {}});
        const std::string& spelling = forms[0].form;
        const bool phrase = romanisation == Romanisation::kJapanese && isPhrase(entry.meaning);
        std::vector<std::string> words;
        for (const LineForm& form : forms) {
            // A note names the form a reading is for ("(後脚) こうきゃく")
            // only when it is one of the line's forms; others are notes
            // ("(word containing irregular kana usage)").
            const std::string* shown = &spelling;
            for (const LineForm& other : forms) {
                if (!form.readingOf.empty() && other.form == form.readingOf) shown = &other.form;
            }
            for (std::string& typed : romanisedForms(romanisation, form.form, phrase)) {
                // A form in Latin letters already is typed as it is.
                if (!typable(typed) || typed == lowerCaseText(form.form)) continue;
                // A form shown as another (a reading with its kanji) only
                // where every reading is.
                if (shown == &form.form || romanisation == Romanisation::kJapanese)
                    noteExample(typed, *shown, counts.examples);
                std::string word = typed + " " + *shown;
                bool known = false;
                for (const std::string& other : words) known = known || other == word;
                if (!known) words.push_back(std::move(word));
            }
        }
        if (words.empty()) {
            romanised.push_back(std::move(entry));
            continue;
        }
        ++counts.entries;
        counts.words += words.size();
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            romanised.push_back({std::move(words[i]), entry.meaning, entry.synonymOf});
        romanised.push_back(
            {std::move(words.back()), std::move(entry.meaning), std::move(entry.synonymOf)});
    }
    entries = std::move(romanised);
}
