#include "sources/markup_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "sources/stardict_record.h"
#include "tests/support/file_bytes.h"
#include "text/lines.h"
#include "text/utf8.h"

namespace {

struct MarkupCase {
    Markup kind;
    const char* markup;
    const char* text;
};

std::string textOf(Markup kind, const char* markup) {
    std::string text;
    appendMarkupText(markup, kind, text);
    return text;
}

TEST(MarkupText, DecodesEntitiesInEveryKind) {
    const MarkupCase cases[] = {
        {Markup::Pango, "&amp; &lt; &gt; &quot; &apos;", "& < > \" '"},
        {Markup::Html, "&#233;&#xE9;&#XE9;&eacute;&Eacute;",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\x89"},
        {Markup::Xdxf, "a&nbsp;b &mdash; &hellip; &euro; &yuml; &#x1F600;",
         "a\xC2\xA0"
         "b \xE2\x80\x94 \xE2\x80\xA6 \xE2\x82\xAC \xC3\xBF \xF0\x9F\x98\x80"},
        // Not entities: kept as written.
        {Markup::Html, "fish & chips &unknown; &#; &#0; &#xD800; &#x110000; &amp",
         "fish & chips "
         "&unknown; &#; &#0; &#xD800; &#x110000; &amp"},
        // Escaped twice, as some dictionaries are: decoded whole.
        {Markup::Pango, "&amp;#8222;quoted&amp;#8220; &amp;amp;",
         "\xE2\x80\x9Equoted\xE2\x80\x9C &amp;"},
    };
    for (const MarkupCase& c : cases) EXPECT_EQ(textOf(c.kind, c.markup), c.text) << c.markup;
}

TEST(MarkupText, BreaksLinesAsEachKindShowsThem) {
    const MarkupCase cases[] = {
        // Pango: newlines and spaces as written; blank lines at the ends dropped.
        {Markup::Pango, "\n  \n    <b>bold</b>  text\n\n<i>second</i>\r\nthird\n\n",
         "    bold  text\r\n\r\nsecond\r\nthird"},
        {Markup::Pango, "one<br>two<br/>three<br />four", "one\r\ntwo\r\nthree\r\nfour"},
        {Markup::Pango, "one\rtwo\r\rthree\n\rfour\r\n\nfive\r",
         "one\r\ntwo\r\n\r\nthree\r\n\r\nfour\r\n\r\nfive"},
        {Markup::Pango, "<span foreground=\"#0000CD\" font='a>b'>blue</span>", "blue"},
        // HTML: white space collapses; <br> and block tags break lines.
        {Markup::Html, "  one\n  two\t\tthree  ", "one two three"},
        {Markup::Html, "<div>a</div><div>b</div><P>c</P>d<br><br>e", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        {Markup::Html, "<ul>\n <li>one</li>\n <li>two</li>\n</ul>after", "one\r\ntwo\r\nafter"},
        {Markup::Html, "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>",
         "a b\r\nc"},
        {Markup::Html, "<pre>keep  this\n  too</pre>but  not", "keep  this\r\n  too\r\nbut not"},
        {Markup::Html,
         "a<!-- <b>hidden</b> -->b<script>if (a < b) x();</script>"
         "<style>p { }</style>c<?xml ?><!DOCTYPE html>d",
         "abcd"},
        // XDXF: white space collapses; the headword on its own line, "/transcription/".
        {Markup::Xdxf, "<k>cat</k>\n <tr>k&#230;t</tr>\n <dtrn>a   small\n animal</dtrn>",
         "cat\r\n/k\xC3\xA6t/ a small animal"},
        {Markup::Xdxf, "<ar><k>a</k><def>one</def><def>two<rref>cat.wav</rref></def></ar>",
         "a\r\none\r\ntwo"},
        {Markup::Xdxf, "<![CDATA[<raw> & text]]> after", "<raw> & text after"},
    };
    for (const MarkupCase& c : cases) EXPECT_EQ(textOf(c.kind, c.markup), c.text) << c.markup;
}

// An element that skips its content or keeps its white space, written
// self-closed, holds nothing: the text after it is read as ever.
TEST(MarkupText, ReadsOnAfterASelfClosedElement) {
    const MarkupCase cases[] = {
        {Markup::Html, "before<script/>after  this", "beforeafter this"},
        {Markup::Html, "before<pre/>after  this", "before\r\nafter this"},
        {Markup::Xdxf, "<k>cat</k><rref/>a  small animal", "cat\r\na small animal"},
        {Markup::Xdxf, "<k>cat</k><tr/>a  small animal", "cat\r\na small animal"},
    };
    for (const MarkupCase& c : cases) EXPECT_EQ(textOf(c.kind, c.markup), c.text) << c.markup;
}

// Markup as broken as downloads can be: the text is kept, nothing is lost
// and nothing read past the end.
TEST(MarkupText, KeepsWhatIsNoTagAsText) {
    const MarkupCase cases[] = {
        {Markup::Html, "a < b and 3<4", "a < b and 3<4"},
        {Markup::Html, "cut <b", "cut <b"},
        {Markup::Html, "<b attr=\"never closed>text", "<b attr=\"never closed>text"},
        {Markup::Pango, "x<!-- never closed", "x"},
        {Markup::Xdxf, "<tr>open <tr>twice", "/open twice/"},
        {Markup::Xdxf, "<tr>", ""},
        {Markup::Html, "<script>never closed", ""},
        {Markup::Pango, "&", "&"},
        {Markup::Pango, "<", "<"},
    };
    for (const MarkupCase& c : cases) EXPECT_EQ(textOf(c.kind, c.markup), c.text) << c.markup;
}

// The text of Python's "'name;': 'c'," for one character: a character as it
// stands, or written \\xHH, \\uHHHH or \\UHHHHHHHH; 0 for anything else.
char32_t pythonCharacter(std::string_view text) {
    if (text.size() == 1) return static_cast<unsigned char>(text[0]);
    if (text == "\\\\") return U'\\';
    if (text.size() < 4 || text[0] != '\\') return 0;
    std::size_t digits = text[1] == 'x' ? 2 : text[1] == 'u' ? 4 : text[1] == 'U' ? 8 : 0;
    if (digits == 0 || text.size() != 2 + digits) return 0;
    return static_cast<char32_t>(std::strtoul(std::string(text.substr(2)).c_str(), nullptr, 16));
}

// HTML's named characters of one character each, name without ";", as
// Python's standard library lists them (its html5 table), where it is
// installed.
std::map<std::string, char32_t> htmlNamedCharacters() {
    std::map<std::string, char32_t> named;
    std::string list;
    if (std::string(WORDQUILL_HTML_ENTITIES).empty()) return named;
    list = readBytes(WORDQUILL_HTML_ENTITIES);
    bool inTable = false;
    forEachLine(list, [&](std::string_view line, std::size_t) {
        if (line == "html5 = {") inTable = true;
        if (line == "}") inTable = false;
        std::size_t end = line.find(";': ");
        if (!inTable || line.substr(0, 5) != "    '" || end == std::string_view::npos) return true;
        std::string_view value = line.substr(end + 4);
        if (value.size() < 3 || value.back() != ',') return true;
        value = value.substr(1, value.size() - 3);  // within the quotes
        if (char32_t character = pythonCharacter(value))
            named[std::string(line.substr(5, end - 5))] = character;
        return true;
    });
    return named;
}

// Every name the entity table knows is HTML's name of the character it
// gives: each is held against HTML's own list, and the table's 96 names of
// U+00A0 to U+00FF and its 48 others are all of them.
TEST(MarkupText, KnowsEachEntityByHtmlsOwnName) {
    const std::map<std::string, char32_t> html = htmlNamedCharacters();
    if (html.empty()) GTEST_SKIP() << "no Python html/entities.py (libpython3-stdlib)";
    ASSERT_GT(html.size(), 2000u);
    std::size_t known = 0;
    std::size_t latin1 = 0;
    for (const auto& [name, character] : html) {
        std::string decoded;
        std::string entity = "&" + name + ";";
        std::size_t length = decodeEntity(entity, decoded);
        if (length == 0) continue;
        ++known;
        EXPECT_EQ(length, entity.size()) << entity;
        std::string expected;
        appendUtf8(character, expected);
        EXPECT_EQ(decoded, expected) << entity;
        latin1 += character >= 0xA0 && character <= 0xFF;
    }
    EXPECT_EQ(known, 96u + 48u);
    EXPECT_EQ(latin1, 96u);
}

// Every block element of HTML starts a line of its own, open or closed, in
// any case; what is no block runs on.
TEST(MarkupText, BreaksTheLineAtEachHtmlBlock) {
    const char* const blocks[] = {
        "p",      "div",    "li",         "tr",      "ul",      "ol",      "dl",      "dt",
        "dd",     "table",  "thead",      "tbody",   "tfoot",   "caption", "h1",      "h2",
        "h3",     "h4",     "h5",         "h6",      "pre",     "hr",      "section", "article",
        "header", "footer", "blockquote", "nav",     "aside",   "address", "center",  "figure",
        "main",   "form",   "fieldset",   "details", "summary", "body",    "html",    "title"};
    for (const char* block : blocks) {
        std::string name = block;
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& tag : {"<" + name + ">", "</" + name + ">", "<" + upper + ">"})
            EXPECT_EQ(textOf(Markup::Html, ("a" + tag + "b").c_str()), "a\r\nb") << tag;
    }
    for (const char* other : {"b", "i", "span", "a", "em", "font", "sup", "k", "def"})
        EXPECT_EQ(textOf(Markup::Html, (std::string("a<") + other + ">b").c_str()), "ab") << other;
}

// Text that ends a line where the markup has its own line breaks (CDATA, or
// a line break written as entities) starts the next line without the space
// that collapsed white space owes.
TEST(MarkupText, StartsALineAfterCharacterDataWithoutASpace) {
    const MarkupCase cases[] = {
        {Markup::Html, "<![CDATA[one\r\n]]> two", "one\r\ntwo"},
        {Markup::Xdxf, "<![CDATA[one\r\n]]>\n  <b>two</b>", "one\r\ntwo"},
        {Markup::Html, "one&#13;&#10; two", "one\r\ntwo"},
        // Within a line the space stays.
        {Markup::Html, "<![CDATA[one]]> two", "one two"},
        // Pango keeps white space as written.
        {Markup::Pango, "<![CDATA[one\r\n]]> two", "one\r\n two"},
    };
    for (const MarkupCase& c : cases) EXPECT_EQ(textOf(c.kind, c.markup), c.text) << c.markup;
}

// A StarDict phonetic field (type 't') is written "/.../" as pronunciations
// are, once, whether the source writes it bare, in slashes or in brackets; a
// field with nothing between them writes nothing.
TEST(StarDictRecord, WritesAPhoneticFieldBetweenSlashesOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"k\xC3\xA6t", "/k\xC3\xA6t/"},
        {"/k\xC3\xA6t/", "/k\xC3\xA6t/"},
        {"[k\xC3\xA6t]", "/k\xC3\xA6t/"},
        {"[]", ""},
        {"//", ""},
        {"[ ]", ""},
        {"/ \t/", ""},
        {"", ""},
    };
    for (const auto& [field, written] : cases) {
        std::string data = std::string("t") + field + '\0' + "m" + "a cat" + '\0';
        std::string meaning;
        FieldCounts counts;
        std::string problem;
        ASSERT_TRUE(appendRecordMeaning(data, "", meaning, counts, problem)) << problem;
        EXPECT_EQ(meaning, std::string(written) + (*written ? "\r\n" : "") + "a cat") << field;
    }
}

TEST(MarkupText, AppendsToWhatIsThere) {
    std::string text = "before\r\n";
    appendMarkupText("\n\n<b>after</b>\n", Markup::Pango, text);
    EXPECT_EQ(text, "before\r\nafter");
}

}  // namespace
