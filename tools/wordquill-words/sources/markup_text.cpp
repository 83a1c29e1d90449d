#include "sources/markup_text.h"

#include <cstdint>
#include <initializer_list>

#include "text/ascii_case.h"
#include "text/lines.h"
#include "text/numbers.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace {

// HTML's names for U+00A0 to U+00FF, in code point order.
const char* const kLatin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
static_assert(sizeof kLatin1Names / sizeof kLatin1Names[0] == 0x100 - 0xA0,
              "one name for each of U+00A0 to U+00FF");

struct NamedCharacter {
    const char* name;
    char32_t character;
};

// XML's five and the other HTML names dictionaries commonly use.
const NamedCharacter kOtherNames[] = {
    {"amp", U'&'},         {"lt", U'<'},          {"gt", U'>'},         {"quot", U'"'},
    {"apos", U'\''},       {"OElig", U'\u0152'},  {"oelig", U'\u0153'}, {"Scaron", U'\u0160'},
    {"scaron", U'\u0161'}, {"Yuml", U'\u0178'},   {"fnof", U'\u0192'},  {"circ", U'\u02C6'},
    {"tilde", U'\u02DC'},  {"ensp", U'\u2002'},   {"emsp", U'\u2003'},  {"thinsp", U'\u2009'},
    {"zwnj", U'\u200C'},   {"zwj", U'\u200D'},    {"lrm", U'\u200E'},   {"rlm", U'\u200F'},
    {"ndash", U'\u2013'},  {"mdash", U'\u2014'},  {"lsquo", U'\u2018'}, {"rsquo", U'\u2019'},
    {"sbquo", U'\u201A'},  {"ldquo", U'\u201C'},  {"rdquo", U'\u201D'}, {"bdquo", U'\u201E'},
    {"dagger", U'\u2020'}, {"Dagger", U'\u2021'}, {"bull", U'\u2022'},  {"hellip", U'\u2026'},
    {"permil", U'\u2030'}, {"prime", U'\u2032'},  {"Prime", U'\u2033'}, {"lsaquo", U'\u2039'},
    {"rsaquo", U'\u203A'}, {"euro", U'\u20AC'},   {"trade", U'\u2122'}, {"larr", U'\u2190'},
    {"rarr", U'\u2192'},   {"harr", U'\u2194'},   {"minus", U'\u2212'}, {"infin", U'\u221E'},
    {"asymp", U'\u2248'},  {"ne", U'\u2260'},     {"le", U'\u2264'},    {"ge", U'\u2265'}};

// An entity's name or number is short; this bounds the search for its ";".
constexpr std::size_t kLongestEntity = 32;

bool isNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':' || c == '.';
}

// Collects the visible text, owing line breaks and collapsed spaces until
// the next visible byte so that none are left at the ends.
struct TextSink {
    std::string& out;
    std::size_t start;          // where this text begins in out
    int pendingBreaks = 0;      // line breaks owed before the next text
    bool pendingSpace = false;  // a collapsed run of white space owed before the next text
};

bool atLineStart(const TextSink& sink) {
    std::size_t size = sink.out.size();
    return size == sink.start ||
           (size - sink.start >= 2 && sink.out.compare(size - 2, 2, "\r\n") == 0);
}

void putText(TextSink& sink, std::string_view text) {
    if (text.empty()) return;
    if (sink.out.size() > sink.start) {
        for (; sink.pendingBreaks > 0; --sink.pendingBreaks) sink.out += "\r\n";
        if (sink.pendingSpace && !atLineStart(sink)) sink.out += ' ';
    }
    sink.pendingBreaks = 0;
    sink.pendingSpace = false;
    sink.out += text;
}

void putBreak(TextSink& sink) {
    ++sink.pendingBreaks;
    sink.pendingSpace = false;
}

// The edge of a block: the next text starts a line of its own.
void putBlockEdge(TextSink& sink) {
    if (sink.pendingBreaks == 0 && !atLineStart(sink)) sink.pendingBreaks = 1;
    sink.pendingSpace = false;
}

void putSpace(TextSink& sink) {
    if (sink.pendingBreaks == 0) sink.pendingSpace = true;
}

// Drops the blank ends (withoutBlankEnds) of the text that begins at out[start].
void trimBlankLines(std::string& out, std::size_t start) {
    std::string_view kept = withoutBlankEnds(std::string_view(out).substr(start));
    std::size_t keptStart = static_cast<std::size_t>(kept.data() - out.data());
    out.resize(keptStart + kept.size());
    out.erase(start, keptStart - start);
}

enum class TagKind { Element, Skipped, CharacterData };

struct Tag {
    TagKind kind = TagKind::Element;
    std::string name;  // lower-case
    bool closing = false;
    bool selfClosing = false;
    std::string_view content;  // of CDATA
};

// Reads the tag that text starts with ("<" is text[0]). Returns its length,
// or 0 when the "<" begins no tag and stands for itself.
std::size_t readTag(std::string_view text, Tag& tag) {
    auto through = [&](std::string_view ending, std::size_t from) {
        std::size_t end = text.find(ending, from);
        return end == std::string_view::npos ? text.size() : end + ending.size();
    };
    if (text.substr(0, 4) == "<!--") {
        tag.kind = TagKind::Skipped;
        return through("-->", 4);
    }
    if (text.substr(0, 9) == "<![CDATA[") {
        std::size_t length = through("]]>", 9);
        tag.kind = TagKind::CharacterData;
        tag.content = text.substr(9, text.size() == length ? length - 9 : length - 12);
        return length;
    }
    std::size_t at = 1;
    if (at < text.size() && (text[at] == '!' || text[at] == '?')) {
        std::size_t end = text.find('>', at);
        tag.kind = TagKind::Skipped;
        return end == std::string_view::npos ? 0 : end + 1;
    }
    if (at < text.size() && text[at] == '/') {
        tag.closing = true;
        ++at;
    }
    if (at >= text.size() || !isNameByte(text[at]) || text[at] == '-' || text[at] == '.') return 0;
    while (at < text.size() && isNameByte(text[at])) tag.name += lowerAscii(text[at++]);
    // The attributes, whose quoted values may hold ">".
    char quote = 0;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.selfClosing = text[at - 1] == '/';
            return at + 1;
        } else if (c == '<') {
            return 0;
        }
    }
    return 0;
}

// Where the closing tag of name begins in text, and where it ends; text.size()
// for both when there is none.
void findClosingTag(std::string_view text, std::string_view name, std::size_t& begin,
                    std::size_t& end) {
    for (std::size_t at = text.find("</"); at != std::string_view::npos;
         at = text.find("</", at + 2)) {
        std::size_t after = at + 2 + name.size();
        bool same = after <= text.size();
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = lowerAscii(text[at + 2 + i]) == name[i];
        if (same && (after == text.size() || !isNameByte(text[after]))) {
            begin = at;
            std::size_t close = text.find('>', after);
            end = close == std::string_view::npos ? text.size() : close + 1;
            return;
        }
    }
    begin = end = text.size();
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* one : names) {
        if (name == one) return true;
    }
    return false;
}

bool isHtmlBlock(const std::string& name) {
    return isOneOf(
        name,
        {"p",       "div",    "li",       "tr",      "ul",      "ol",      "dl",         "dt",
         "dd",      "table",  "thead",    "tbody",   "tfoot",   "caption", "h1",         "h2",
         "h3",      "h4",     "h5",       "h6",      "pre",     "hr",      "blockquote", "section",
         "article", "header", "footer",   "nav",     "aside",   "address", "center",     "figure",
         "main",    "form",   "fieldset", "details", "summary", "body",    "html",       "title"});
}

}  // namespace

std::size_t decodeEntity(std::string_view text, std::string& out) {
    if (text.empty() || text[0] != '&') return 0;
    std::size_t semicolon = text.substr(0, kLongestEntity).find(';');
    if (semicolon == std::string_view::npos || semicolon < 2) return 0;
    std::string_view name = text.substr(1, semicolon - 1);
    char32_t character = 0;
    bool known = false;
    if (name[0] == '#') {
        known = parseCharacterNumber(name.substr(1), character);
    } else {
        for (std::size_t i = 0; !known && i < sizeof kLatin1Names / sizeof kLatin1Names[0]; ++i) {
            known = name == kLatin1Names[i];
            character = static_cast<char32_t>(0xA0 + i);
        }
        for (const NamedCharacter& named : kOtherNames) {
            if (known) break;
            known = name == named.name;
            character = named.character;
        }
    }
    if (!known) return 0;
    appendUtf8(character, out);
    return semicolon + 1;
}

namespace {

// One run of markup being read into text.
struct MarkupRun {
    std::string_view markup;
    Markup kind;
    bool inTranscription;  // within an XDXF <tr>, where a nested <tr> starts no new one
    TextSink sink;
    std::size_t at = 0;
    int preformatted = 0;  // depth of <pre> in HTML, where white space is kept
    // Past the last ">" only a comment or CDATA can begin: knowing it keeps
    // a run of "<!" or "<?" from searching to the end again and again.
    std::size_t lastClose = std::string_view::npos;
};

void appendText(std::string_view markup, Markup kind, bool inTranscription, std::string& out);

// Elements whose content is not text to show, or is shown apart.
bool skipsContent(const MarkupRun& run, const Tag& tag) {
    return (run.kind == Markup::Html && isOneOf(tag.name, {"script", "style"})) ||
           (run.kind == Markup::Xdxf && tag.name == "rref") ||
           (run.kind == Markup::Xdxf && tag.name == "tr" && !run.inTranscription);
}

// Moves past such an element's content and its closing tag; an XDXF
// transcription is shown "/.../", the way pronunciations are written.
void skipContent(MarkupRun& run, const Tag& tag) {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view rest = run.markup.substr(run.at);
    findClosingTag(rest, tag.name, begin, end);
    if (tag.name == "tr") {
        std::string transcription = "/";
        appendText(rest.substr(0, begin), run.kind, true, transcription);
        if (transcription.size() > 1) putText(run.sink, transcription + "/");
    }
    run.at += end;
}

// What an element's tag does to the text around it.
void applyElement(MarkupRun& run, const Tag& tag) {
    if (tag.name == "br") {
        putBreak(run.sink);
    } else if (run.kind == Markup::Html && isHtmlBlock(tag.name)) {
        putBlockEdge(run.sink);
        if (tag.name == "pre" && !tag.selfClosing)
            run.preformatted = tag.closing ? (run.preformatted > 0 ? run.preformatted - 1 : 0)
                                           : run.preformatted + 1;
    } else if (run.kind == Markup::Html && isOneOf(tag.name, {"td", "th"})) {
        if (!tag.closing) putSpace(run.sink);
    } else if (run.kind == Markup::Xdxf &&
               isOneOf(tag.name, {"k", "def", "blockquote", "p", "div"})) {
        putBlockEdge(run.sink);
    }
}

// At a "<": a tag, a comment, CDATA, or a "<" that stands for itself.
void readAngleBracket(MarkupRun& run) {
    Tag tag;
    std::string_view fromHere = run.markup.substr(run.at);
    bool mayBeTag = (run.lastClose != std::string_view::npos && run.lastClose > run.at) ||
                    fromHere.substr(0, 4) == "<!--" || fromHere.substr(0, 9) == "<![CDATA[";
    std::size_t length = mayBeTag ? readTag(fromHere, tag) : 0;
    if (length == 0) {
        putText(run.sink, "<");
        ++run.at;
        return;
    }
    run.at += length;
    if (tag.kind == TagKind::CharacterData) putText(run.sink, tag.content);
    if (tag.kind != TagKind::Element) return;
    if (skipsContent(run, tag) && !tag.closing && !tag.selfClosing) {
        skipContent(run, tag);
        return;
    }
    applyElement(run, tag);
}

// At a "&": an entity, or a "&" that stands for itself.
void readAmpersand(MarkupRun& run) {
    std::string character;
    std::size_t length = decodeEntity(run.markup.substr(run.at), character);
    // "&amp;#8222;" is a character escaped twice, as some dictionaries are
    // made; shown once decoded it would read "&#8222;", whose "#" no word
    // file can hold: decode it whole.
    std::string twice;
    if (run.markup.substr(run.at, 6) == "&amp;#") {
        // The "&" of "&amp;" stands before the "#..." of the inner one.
        std::string inner = "&" + std::string(run.markup.substr(run.at + 5, kLongestEntity));
        std::size_t more = decodeEntity(inner, twice);
        if (more > 0) {
            character = twice;
            length = 5 + more - 1;
        }
    }
    putText(run.sink, length == 0 ? std::string("&") : character);
    run.at += length == 0 ? 1 : length;
}

// At white space: collapsed, or kept as written where the kind keeps it.
void readWhiteSpace(MarkupRun& run) {
    bool collapses = run.kind != Markup::Pango && run.preformatted == 0;
    std::size_t lineBreak = lineBreakLength(run.markup, run.at);
    if (collapses) {
        putSpace(run.sink);
    } else if (lineBreak > 0) {
        putBreak(run.sink);
    } else {
        putText(run.sink, run.markup.substr(run.at, 1));
    }
    run.at += !collapses && lineBreak > 0 ? lineBreak : 1;
}

// Text up to the next tag, entity or white space.
void readWord(MarkupRun& run) {
    std::size_t end = run.at;
    while (end < run.markup.size() && run.markup[end] != '<' && run.markup[end] != '&' &&
           !isWhiteSpace(run.markup[end]))
        ++end;
    putText(run.sink, run.markup.substr(run.at, end - run.at));
    run.at = end;
}

// inTranscription: within an XDXF <tr> (so that no input nests the calls
// deeper than this).
void appendText(std::string_view markup, Markup kind, bool inTranscription, std::string& out) {
    MarkupRun run{markup, kind, inTranscription, TextSink{out, out.size()}};
    run.lastClose = markup.rfind('>');
    while (run.at < markup.size()) {
        char c = markup[run.at];
        if (c == '<') {
            readAngleBracket(run);
        } else if (c == '&') {
            readAmpersand(run);
        } else if (isWhiteSpace(c)) {
            readWhiteSpace(run);
        } else {
            readWord(run);
        }
    }
    trimBlankLines(out, run.sink.start);
}

}  // namespace

std::string decodeCharacterReferences(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length =
            text.compare(at, 2, "&#") == 0 ? decodeEntity(text.substr(at), decoded) : 0;
        if (length == 0) decoded += text[at];
        at += length == 0 ? 1 : length;
    }
    return decoded;
}

void appendMarkupText(std::string_view markup, Markup kind, std::string& out) {
    appendText(markup, kind, false, out);
}
