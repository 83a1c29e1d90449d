/*
 * Turns entries into a word file's bytes, tells which names a build may write, and writes files in
 * three ways. writeNewFile only creates, writeTextFile overwrites through a stream, and
 * writeOrReplaceFile first looks at what has the name, then creates the file or replaces it by way
 * of a part. Each returns false with error set when it fails.
 */
#include "output/word_file_bytes.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "output/system_files.h"
#include "sources/regular_file.h"
#include "store/word_file.h"
#include "text/path_text.h"
#include "text/system_text.h"

std::string wordFileBytes(const LetterList& list) {
    std::string bytes;
    for (const Entry& entry : list) appendRecord(entry, bytes);
    return bytes;
}

bool isNameOfABuildsFile(std::string_view name) {
    // The first character picks the one word file name to compare with, and the whole name must
    // equal it; otherwise the notices are tried.
    int letter = name.empty() ? -1 : letterIndex(name[0]);
    if (letter >= 0 && name == wordFileName(letter).text) return true;
    for (const char* notice : kNoticeFileNames)
        if (name == notice) return true;
    return false;
}

std::vector<std::string> namesOfABuildsFiles() {
    std::vector<std::string> names;
    for (int letter = 0; letter < kLetterCount; ++letter)
        names.push_back(wordFileName(letter).text);
    for (const char* notice : kNoticeFileNames) names.push_back(notice);
    return names;
}

bool writeNewFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    bool created = false;
    // The bool argument selects the overload of system_files.h, which returns 0 for success where
    // this one returns true.
    int why = writeNewFile(file, text, created);
    if (why == 0) return true;
    if (created) removeFile(file);  // cut short
    error = pathText(file) + ": cannot be written: " + errorText(systemError(why));
    return false;
}

bool writeTextFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    // The streams say only that they failed; the C library's errno says why
    // (a full disk, a folder of that name).
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed before the test, since buffered bytes may be written only now and fail here.
    out.close();
    if (!out) {
        error = pathText(file) + ": cannot be written";
        if (errno != 0) error += ": " + errorText(std::error_code(errno, std::generic_category()));
        return false;
    }
    return true;
}

bool writeOrReplaceFile(const std::filesystem::path& file, std::string_view text,
                        std::string& error) {
    EntryKind kind = entryKind(file);
    if (kind == EntryKind::none) return writeNewFile(file, text, error);
    if (kind != EntryKind::file) {
        std::error_code ignored;
        const FileKind what = fileKindOf(std::filesystem::symlink_status(file, ignored).type());
        error = pathText(file) + ": cannot be written: it " + notAFile(what) +
                (what == FileKind::kLink ? ", and a link is never written through" : "");
        return false;
    }
    const std::filesystem::path part = partFileOf(file);
    // A part already there makes this fail, as writeNewFile never writes over one; file then stays
    // as it was.
    if (!writeNewFile(part, text, error)) return false;
    int why = replaceEntry(part, file);
    if (why == 0) return true;
    removeFile(part);
    error = pathText(file) + ": cannot be written: " + errorText(systemError(why));
    return false;
}
