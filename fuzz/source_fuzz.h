#pragma once

// What the fuzz targets of wordquill-words' source readers share: the input
// cut into the files of one source, and the checks every reader's result
// must pass, whatever bytes it was given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sources/irregular_form_lists.h"
#include "sources/source.h"
#include "text/code_page.h"

// Separates the files of a source in an input: "index" kFileSeparator "data".
constexpr std::string_view kFileSeparator = "\n%%file%%\n";

// One input made into the files of a source. The first byte is the choice
// byte (choice()); the rest is cut at each kFileSeparator. Each file is a
// heap buffer of its exact size, so a read past its end is a finding.
class FuzzFiles {
  public:
    FuzzFiles(const std::uint8_t* data, std::size_t size);
    unsigned char choice() const { return choice_; }
    std::size_t count() const { return files_.size(); }
    // File i, or an empty file past the last.
    std::string_view file(std::size_t i) const;

  private:
    unsigned char choice_ = 0;
    std::vector<std::unique_ptr<char[]>> buffers_;
    std::vector<std::string_view> files_;
};

// The code page a choice byte picks: its low three bits.
CodePage codePageOf(unsigned char choice);

// A broken property is a finding: say which, and stop with the input kept.
void require(bool holds, const char* broken);

// Checks what a reader made: a failure must say why; a source that was read
// is filed as a build files it (fileSource), and then every entry must be one
// the word files can hold (a word that begins with its file's letter, no "#"
// in word or meaning), and the bytes written for each letter must pass check
// as the program reads them.
// With forms, the filed entries are then given those irregular forms
// (addIrregularForms), as a build with --irregular-forms does, before they
// are checked.
void checkReaderResult(bool read, const std::string& error, ReadSource& source,
                       const CodePage& page, const std::vector<IrregularForm>* forms = nullptr);
