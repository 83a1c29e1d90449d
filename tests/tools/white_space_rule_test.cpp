#include <gtest/gtest.h>

#include <string>

#include "filing/headword.h"
#include "sources/definition_text.h"
#include "sources/markup_text.h"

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

}  // namespace
