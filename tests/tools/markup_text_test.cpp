#include "sources/markup_text.h"

#include <gtest/gtest.h>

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

TEST(MarkupText, AppendsToWhatIsThere) {
    std::string text = "before\r\n";
    appendMarkupText("\n\n<b>after</b>\n", Markup::Pango, text);
    EXPECT_EQ(text, "before\r\nafter");
}

}  // namespace
