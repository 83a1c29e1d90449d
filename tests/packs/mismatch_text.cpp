/*
 * Turns a mismatch into indented message lines. The pack's bytes are first decoded into code
 * points, then the expected and the found text are walked together to the first character that
 * differs, and both are printed from one common start so that they can be compared by eye. Because
 * all cutting is done on decoded characters, a multi-byte character is never split.
 */
#include "tests/packs/mismatch_text.h"

#include <cstdio>
#include <unordered_map>

#include "text/code_page_lookup.h"
#include "text/utf8.h"

namespace {

// What the code page's bytes read as, in UTF-8.
class CodePageReader {
  public:
    // A page number without a table leaves the map empty, so read() marks every byte from 0x80 up
    // as unread.
    explicit CodePageReader(const CodePage& page) : keepUtf8_(page.keepUtf8) {
        const CodePageTable* table = page.keepUtf8 ? nullptr : findCodePageTable(page.number);
        if (table == nullptr) return;
        for (std::size_t i = 0; i < table->pairCount; ++i)
            characters_.emplace(table->pairs[i].bytes, table->pairs[i].character);
    }

    std::u32string read(std::string_view bytes) const {
        std::u32string text;
        for (std::size_t at = 0; at < bytes.size();) {
            unsigned char c = static_cast<unsigned char>(bytes[at]);
            char32_t character = 0;
            std::size_t length = keepUtf8_ ? decodeUtf8(bytes, at, character) : 0;
            if (length > 0 || c < 0x80) {
                text += length > 0 ? character : c;
                at += length > 0 ? length : 1;
                continue;
            }
            if (!keepUtf8_ && at + 1 < bytes.size()) {
                // A pair's key is lead * 256 + trail: 0x81 0x40 becomes 0x8140. The lead is at
                // least 0x80 here, so no pair's key can equal a single byte's, which stays below
                // 256. Pairs must be tried first, or a lead byte could be taken as a character of
                // its own.
                auto pair = characters_.find(c * 256u + static_cast<unsigned char>(bytes[at + 1]));
                if (pair != characters_.end()) {
                    text += pair->second;
                    at += 2;
                    continue;
                }
            }
            auto single = keepUtf8_ ? characters_.end() : characters_.find(c);
            // A byte read as nothing is kept apart, above Unicode's range.
            text += single != characters_.end() ? single->second : 0x110000 + c;
            ++at;
        }
        return text;
    }

  private:
    bool keepUtf8_;
    std::unordered_map<unsigned, char32_t> characters_;
};

std::u32string readUtf8(std::string_view utf8) {
    return CodePageReader(CodePage{0, true}).read(utf8);
}

constexpr std::size_t kBefore = 50;
constexpr std::size_t kShown = 160;

// text from start in double quotes, at most kShown characters of it.
std::string quoted(const std::u32string& text, std::size_t start) {
    std::string out = start > 0 ? "...\"" : "\"";
    std::size_t end = std::min(text.size(), start + kShown);
    for (std::size_t i = start; i < end; ++i) {
        char32_t c = text[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c >= 0x110000) {
            char escaped[8];
            // The low eight bits give back the byte that read() moved above Unicode's range:
            // 0x1100C3 prints as \xC3.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c & 0xFF));
            out += escaped;
        } else {
            appendUtf8(c, out);
        }
    }
    out += '"';
    if (end < text.size()) out += "...";
    return out;
}

}  // namespace

std::string describeMismatch(const Mismatch& mismatch, const CodePage& page) {
    CodePageReader reader(page);
    std::u32string expected = reader.read(mismatch.expected);
    std::u32string found = reader.read(mismatch.found);
    std::size_t parting = 0;
    if (mismatch.hasExpected && mismatch.hasFound) {
        while (parting < expected.size() && parting < found.size() &&
               expected[parting] == found[parting])
            ++parting;
    }
    // The walk stops within both texts, so start is valid for either. Texts that part at 500 are
    // shown from 450: 50 characters they share, then up to 110 from the difference on. With one
    // side absent, parting stays 0.
    std::size_t start = parting > kBefore ? parting - kBefore : 0;
    std::string text = mismatch.what + "\n";
    if (!mismatch.word.empty() || mismatch.hasExpected || mismatch.hasFound)
        text += "    word:     " + quoted(reader.read(mismatch.word), 0) + "\n";
    if (!mismatch.place.empty()) text += "    source:   " + mismatch.place + "\n";
    if (mismatch.hasSourceLine)
        text += "    line:     " + quoted(readUtf8(mismatch.sourceLine), 0) + "\n";
    if (mismatch.hasExpected) text += "    expected: " + quoted(expected, start) + "\n";
    if (mismatch.hasFound) text += "    found:    " + quoted(found, start) + "\n";
    return text;
}
