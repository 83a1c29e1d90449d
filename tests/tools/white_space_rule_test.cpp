#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "filing/headword.h"
#include "sources/definition_text.h"
#include "sources/markup_text.h"
#include "text/lines.h"

namespace {

// A headword, a definition and markup take the same bytes for white space:
// vertical tab and form feed as much as space, tab and the line breaks.
TEST(WhiteSpaceRule, IsTheSameForHeadwordsDefinitionsAndMarkup) {
    EXPECT_EQ(normaliseHeadword("\f new\v\f york \v").spelling, "new york");

    std::string definition;
    appendDefinition("\f\v\n  line\v\f\n\v", definition);
    EXPECT_EQ(definition, "  line");

    std::string html;
    appendMarkupText("\va\v\fb\f", Markup::Html, html);
    EXPECT_EQ(html, "a b");
    std::string pango;
    appendMarkupText("\f\v\nkept\vas\fwritten\v\f", Markup::Pango, pango);
    EXPECT_EQ(pango, "kept\vas\fwritten");
}

// A line break is a line feed, a CR LF or a lone carriage return alike for
// a definition, Pango markup (which keeps line breaks as written) and the
// lines of a list; a meaning writes each as CR LF.
TEST(LineBreakRule, IsTheSameForDefinitionsMarkupAndLists) {
    struct Case {
        std::string_view text;
        std::string meaning;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one\ntwo", "one\r\ntwo", {"one", "two"}},
        {"one\r\ntwo", "one\r\ntwo", {"one", "two"}},
        {"one\rtwo", "one\r\ntwo", {"one", "two"}},
        {"one\r\rtwo", "one\r\n\r\ntwo", {"one", "", "two"}},
        {"one\n\rtwo", "one\r\n\r\ntwo", {"one", "", "two"}},
        {"one\r\n\ntwo\r\n\rthree", "one\r\n\r\ntwo\r\n\r\nthree", {"one", "", "two", "", "three"}},
        // At the ends: a meaning has no blank lines there, a list's last
        // line break begins no line.
        {"one\r", "one", {"one"}},
        {"one\r\n\r", "one", {"one", ""}},
        {"\rone", "one", {"", "one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        std::string definition;
        appendDefinition(c.text, definition);
        EXPECT_EQ(definition, c.meaning);
        std::string pango;
        appendMarkupText(c.text, Markup::Pango, pango);
        EXPECT_EQ(pango, c.meaning);
        std::vector<std::string> lines;
        forEachLineOfAnyEnd(c.text, [&](std::string_view line, std::size_t) {
            lines.emplace_back(line);
            return true;
        });
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
