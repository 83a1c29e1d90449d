#include "tests/tools/tool_test_support.h"

#include <zlib.h>

#include <sstream>

#include "commands/words_tool.h"
#include "lookup/result_list.h"
#include "lookup/typed_lookup.h"
#include "store/import_words.h"
#include "tests/support/own_folder.h"

namespace fs = std::filesystem;

ToolRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = runWordsTool(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string gzipped(const std::string& bytes) {
    z_stream stream{};
    // 15 bits of window, plus 16 for a gzip header and trailer.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::map<std::string, std::string> listFolder(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        std::string name = fs::relative(entry.path(), dir).generic_string();
        // A FIFO or a device is never read: it would block, or never end.
        entries[name] = entry.is_directory()      ? "<folder>"
                        : entry.is_regular_file() ? readBytes(entry.path())
                                                  : "<not a file>";
    }
    return entries;
}

std::string describeListing(const std::map<std::string, std::string>& listing) {
    std::string text;
    for (const auto& [name, bytes] : listing)
        text += name + " (" + std::to_string(bytes.size()) + " bytes)\n";
    return text;
}

bool haveRealWordNet() {
    std::error_code code;
    return fs::is_regular_file(fs::path(kRealWordNet) / "index.noun", code);
}

ToolRun buildRealWordNet(const fs::path& folder) {
    return runTool({"build", "--wordnet", kRealWordNet, "--out", (folder / "words").string()});
}

bool loadWords(const fs::path& parent) {
    fs::path home = fs::current_path();
    fs::current_path(parent);
    wordStore = WordStore{};
    bool loaded = importWords();
    fs::current_path(home);
    return loaded;
}

const Entry* findWord(std::string_view word) {
    if (word.empty()) return nullptr;
    // The lookup the program makes when the word is typed; "No Result" is
    // no entry of the word files.
    TypedLookup lookup = lookUpTypedText(word);
    if (!lookup.fromLetterList || !lookup.filled) return nullptr;
    for (const Entry& entry : resultList) {
        if (entry.word == word) return &entry;
    }
    return nullptr;
}

void ToolTest::SetUp() {
    folder_ = makeOwnFolder();
}

void ToolTest::TearDown() {
    removeOwnFolder(folder_);
    wordStore = WordStore{};
}
