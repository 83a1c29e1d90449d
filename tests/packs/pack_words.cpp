/*
 * Loads each word file whole and cuts it at its # signs into views of word and meaning. The views
 * point into the strings of words.files, so those must neither change nor go away while the
 * records are in use.
 */
#include "tests/packs/pack_words.h"

#include <fstream>

namespace {

// The bytes of file, read whole at once (a word file may be a hundred MB).
bool readWhole(const std::filesystem::path& file, std::string& bytes) {
    // Opened at the end so that tellg gives the size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(bytes.data(), size));
}

}  // namespace

bool readPackWords(const std::filesystem::path& folder, PackWords& words, std::string& error) {
    // Sized once, before any view is taken, as growing it later could move the strings under the
    // views.
    words.files.resize(26);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::filesystem::path file = folder / (std::string(1, letter) + ".txt");
        std::string& bytes = words.files[static_cast<std::size_t>(letter - 'a')];
        if (!readWhole(file, bytes)) {
            error = "cannot read the word file " + file.string();
            return false;
        }
        std::string_view text = bytes;
        std::size_t at = 0;
        for (;;) {
            std::size_t wordEnd = text.find('#', at);
            // Looked for only after a first #, since npos + 1 would wrap to 0. In "plume#Tuyau.#"
            // the signs are at 5 and 12, and the next record starts at 13.
            std::size_t meaningEnd =
                wordEnd == std::string_view::npos ? wordEnd : text.find('#', wordEnd + 1);
            if (meaningEnd == std::string_view::npos) break;
            words.words.push_back({text.substr(at, wordEnd - at),
                                   text.substr(wordEnd + 1, meaningEnd - wordEnd - 1), letter});
            at = meaningEnd + 1;
        }
        if (at < text.size()) words.tails.emplace_back(letter, text.substr(at));
    }
    return true;
}
