/*
 * Writes source text as a pack in a given code page should hold it. A line of a meaning has its
 * pronunciations respelled where needed, is then converted, and last loses its hashes and control
 * bytes; a headword is only converted and freed of hashes. Conversion cuts the text into parts
 * that compose alone and looks up each character through known, which remembers the answers for
 * the life of the object. For a page that keeps UTF-8 there is no table, so converted and
 * pronounced return before any lookup.
 */
#include "tests/packs/written_text.h"

#include "filing/filing.h"
#include "filing/xsampa.h"
#include "sources/pronunciation_span.h"
#include "text/code_page_lookup.h"
#include "text/control_bytes.h"
#include "text/normalisation.h"
#include "text/utf8.h"

namespace {

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

std::string withoutHashes(std::string text) {
    std::size_t at = text.find('#');
    if (at == std::string::npos) return text;
    std::string out;
    std::size_t from = 0;
    // from is the start of what is not yet copied; the rest after the last "#" is added below the
    // loop.
    for (; at != std::string::npos; at = text.find('#', from)) {
        out.append(text, from, at - from);
        out += kHashReplacement;
        from = at + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

WrittenText::WrittenText(const CodePage& page) : page_(page) {
    if (!page.keepUtf8) table_ = findCodePageTable(page.number);
}

const WrittenText::Known& WrittenText::known(char32_t c) {
    // The reference returned stays good as more characters are added, since an unordered_map does
    // not move its elements when it grows.
    auto found = known_.find(c);
    if (found != known_.end()) return found->second;
    return known_.emplace(c, Known{writeCharacter(*table_, c), startsComposition(c)}).first->second;
}

// A part of a text cut before each character that starts a composition, as
// composing a text composes each such part alone; one character alone is
// composed already.
void WrittenText::appendComposed(std::u32string& part, std::string& out) {
    if (part.size() == 1) {
        out += character(part[0]).bytes;
    } else if (!part.empty()) {
        for (char32_t c : normalised(part, NormalForm::kNfc)) out += character(c).bytes;
    }
    part.clear();
}

std::string WrittenText::converted(std::string_view utf8) {
    if (page_.keepUtf8 || isAscii(utf8)) return std::string(utf8);
    std::string out;
    std::u32string part;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(utf8, at, c);
        if (length == 0) {
            // A byte that is not UTF-8 cuts the text: nothing composes across it.
            appendComposed(part, out);
            out += kReplacementByte;
            ++at;
            continue;
        }
        // The part gathered so far is written before c joins it, so c begins the next part; the
        // last part is written after the loop.
        if (known(c).startsComposition) appendComposed(part, out);
        part += c;
        at += length;
    }
    appendComposed(part, out);
    return out;
}

// Tests the composed text, as a letter and its accent may be in the code page only as one
// character. A byte that is not UTF-8 makes it false.
bool WrittenText::holdsWhole(std::string_view utf8) {
    std::u32string text;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(utf8, at, c);
        if (length == 0) return false;
        text += c;
        at += length;
    }
    for (char32_t c : normalised(text, NormalForm::kNfc)) {
        if (!isWhole(character(c).writing)) return false;
    }
    return true;
}

std::string WrittenText::pronounced(std::string_view line) {
    if (page_.keepUtf8 || line.find('/') == std::string_view::npos) return std::string(line);
    std::string out;
    std::size_t kept = 0;
    PronunciationSpan span;
    for (std::size_t from = 0; findPronunciation(line, from, span); from = span.end) {
        std::string_view sound = line.substr(span.textBegin, span.textEnd - span.textBegin);
        // A span left as it is does not move kept, so its text is copied with the next stretch.
        if (holdsWhole(sound) || !isSpelledInXsampa(sound)) continue;
        out.append(line, kept, span.textBegin - kept);
        appendXsampa(sound, out);
        kept = span.textEnd;
    }
    out.append(line, kept, std::string_view::npos);
    return out;
}

std::string WrittenText::line(std::string_view utf8) {
    // The pronunciations must be found while the text is still UTF-8, and the hashes replaced
    // last, so that one brought in by X-SAMPA is caught too.
    std::string text = withoutHashes(converted(pronounced(utf8)));
    // A line may hold a tab or a line break where markup's text leaves one.
    replaceControlBytes(text);
    return text;
}

std::string WrittenText::word(std::string_view typed) {
    return withoutHashes(converted(typed));
}

std::string WrittenText::composedWord(std::string_view utf8) const {
    return page_.keepUtf8 ? std::string(utf8) : composedText(utf8);
}
