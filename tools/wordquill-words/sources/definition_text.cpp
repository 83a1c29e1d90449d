/*
 * Trims a definition and appends it with uniform line breaks.
 */
#include "sources/definition_text.h"

#include "text/lines.h"
#include "text/white_space.h"

void appendDefinition(std::string_view text, std::string& out) {
    appendWithCrLfBreaks(withoutBlankEnds(text), out);
}
