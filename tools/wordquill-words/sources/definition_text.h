#pragma once

#include <string>
#include <string_view>

// Appends a source's plain-text definition to out as a meaning: without the
// blank lines at its ends (nor the white space at its end), each line break
// (LF, CR LF or a lone CR) as CR LF, the only line break the meaning box
// shows.
void appendDefinition(std::string_view text, std::string& out);
