/*
 * Cuts one fuzz input into exact-size file buffers, and takes a reader's outcome through filing,
 * the optional irregular forms and the word-file check. A failure to read, file or add forms is
 * accepted when it comes with a message, and ends the checks there; a broken property aborts the
 * process. The entries move out of the source into one filing, to which the forms are added, so
 * the last checks see both together.
 */
#include "source_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

#include "filing/filing.h"
#include "filing/irregular_headwords.h"
#include "output/word_check.h"
#include "output/word_file_bytes.h"

FuzzFiles::FuzzFiles(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty()) {
        choice_ = static_cast<unsigned char>(input[0]);
        input.remove_prefix(1);
    }
    // A file is stored before the end is tested, so an empty input still gives one empty file, and
    // a separator at the very end gives an empty last one.
    while (true) {
        std::size_t end = input.find(kFileSeparator);
        std::string_view part = input.substr(0, end);
        buffers_.emplace_back(new char[part.size() + 1]);
        // One byte more for new[] of size 0; the view ends before it.
        if (!part.empty()) std::memcpy(buffers_.back().get(), part.data(), part.size());
        files_.emplace_back(buffers_.back().get(), part.size());
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + kFileSeparator.size());
    }
}

std::string_view FuzzFiles::file(std::size_t i) const {
    return i < files_.size() ? files_[i] : std::string_view();
}

CodePage codePageOf(unsigned char choice) {
    static const char* const kPages[] = {"1252", "1250", "1251", "1253",
                                         "1254", "932",  "1252", "utf-8"};
    static_assert(std::size(kPages) == 8, "the low three bits pick one");
    CodePage page;
    // The remainder by 8 is the low three bits: choice 13 gives 5, page 932. Higher bits are left
    // for a target's own choice.
    require(parseCodePage(kPages[choice % std::size(kPages)], page), "a code page is unknown");
    return page;
}

void require(bool holds, const char* broken) {
    if (holds) return;
    std::fprintf(stderr, "finding: %s\n", broken);
    std::abort();
}

void checkReaderResult(bool read, const std::string& error, ReadSource& source,
                       const CodePage& page, const std::vector<IrregularForm>* forms) {
    if (!read) {
        require(!error.empty(), "a reader failed without saying why");
        return;
    }
    // A conversion of its own for each input, so that a finding replays
    // alone: a conversion remembers the characters it has seen.
    Conversion conversion;
    require(openConversion(page, conversion), "the system cannot convert into the code page");
    // Counted here because the move below gives the entries away.
    const std::size_t entries = source.entries.size();
    Filing filing;
    std::string problem;
    if (!fileSource(std::move(source.entries), conversion, filing, problem)) {
        require(!problem.empty(), "the filing failed without saying why");
        return;
    }
    std::size_t givenForms = 0;
    if (forms != nullptr) {
        // A copy, taken before the call that is handed these counts; formCounts is a reference, so
        // it shows their values after the call.
        const std::size_t before = filing.counts.filed;
        const IrregularFormCounts& formCounts = filing.counts.irregularForms;
        if (!addIrregularForms(filing.letters, *forms, conversion, filing.counts, problem)) {
            require(!problem.empty(), "the irregular forms failed without saying why");
            return;
        }
        require(formCounts.named <= before, "more headwords named their forms than were filed");
        givenForms = formCounts.entries;
    }
    const WordStore& letters = filing.letters;
    const FilingCounts& counts = filing.counts;
    std::size_t filed = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        for (const Entry& entry : letters[letter]) {
            require(!entry.word.empty() && entry.word[0] == letterAt(letter),
                    "an entry is filed under a letter its word does not begin with");
            // A "#" ends the word and the meaning in a record, so one inside either would shift
            // everything read after it.
            require(entry.word.find('#') == std::string::npos &&
                        entry.meaning.find('#') == std::string::npos,
                    "an entry holds a \"#\"");
        }
        filed += letters[letter].size();
        WordFileCheck check = checkWordFileBytes(letterAt(letter), wordFileBytes(letters[letter]));
        require(passes(check), "a word file written from the entries does not pass check");
        require(check.entries == letters[letter].size(),
                "check reads another number of entries than were written");
    }
    // The given forms are counted apart from counts.filed: 5 filed and 2 forms need 7 entries in
    // the lists.
    require(filed == counts.filed + givenForms,
            "the filing counts another number of entries than it filed");
    require(counts.sourceEntries == entries, "the filing did not see every entry");
}
