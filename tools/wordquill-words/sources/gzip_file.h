#pragma once

#include <string>
#include <string_view>

#include "sources/source_file.h"

// The bytes of file, inflated when it is gzip (dictzip included): members
// back to back are read as one, as gzip reads them, and bytes after the last
// member that begin no other are ignored. A file that is not gzip is used as
// it is: bytes is then file.bytes itself, else a view of inflated. A gzip
// file cut short or damaged is a failure, and so is one that inflates to more
// than kMaxSourceFileBytes (source_limits.h), which it stops inflating. On
// failure sets error to a message naming the file.
bool inflateIfGzip(const SourceFile& file, std::string& inflated, std::string_view& bytes,
                   std::string& error);
