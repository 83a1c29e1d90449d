/*
 * Runs the tool inside the test process and judges what it reported and what it left on disk. A
 * test that expects a failure takes a listing of its folder with folderBefore, runs the build,
 * then hands both to failedLeavingAsItWas, which checks the status and message before it lists the
 * folder again and compares. For a build that succeeds, loadWords fills the global wordStore and
 * findWord looks words up in it, so loadWords has to come first. The fixture empties that store
 * after each test.
 */
#include "tests/tools/tool_test_support.h"

#include <zlib.h>

#include <algorithm>
#include <sstream>

#include "commands/words_tool.h"
#include "lookup/result_list.h"
#include "lookup/typed_lookup.h"
#include "store/import_words.h"
#include "tests/support/own_folder.h"
#include "text/path_text.h"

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
    // deflateBound is the most that these settings can produce for this input, so one deflate call
    // with Z_FINISH is enough and must return Z_STREAM_END. The string is cut to the real length
    // afterwards.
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
        // The generic form separates with "/" on every system, so names in leftOut can be written
        // one way.
        std::string name = fs::relative(entry.path(), dir).generic_string();
        // A FIFO or a device is never read: it would block, or never end.
        entries[name] = entry.is_directory()      ? "<folder>"
                        : entry.is_regular_file() ? readBytes(entry.path())
                                                  : "<not a file>";
    }
    return entries;
}

namespace {

// Names are compared as plain prefixes, not as whole path parts: "runs" leaves out "runs" and
// "runs/out.txt", but "runs2" as well.
std::map<std::string, std::string> heldListing(const fs::path& dir,
                                               const std::vector<std::string>& leftOut) {
    std::map<std::string, std::string> listing = listFolder(dir);
    for (auto entry = listing.begin(); entry != listing.end();) {
        bool left = std::any_of(leftOut.begin(), leftOut.end(), [&](const std::string& name) {
            return entry->first.compare(0, name.size(), name) == 0;
        });
        entry = left ? listing.erase(entry) : std::next(entry);
    }
    return listing;
}

}  // namespace

FolderBefore folderBefore(const fs::path& dir, const std::vector<std::string>& leftOut) {
    return {dir, leftOut, heldListing(dir, leftOut)};
}

// Lists the folder again with the same leftOut, then compares both ways: the first pass finds
// added and changed paths, the second those that are gone.
testing::AssertionResult isAsItWas(const FolderBefore& before) {
    const std::map<std::string, std::string> now = heldListing(before.dir, before.leftOut);
    std::string changes;
    for (const auto& [name, bytes] : now) {
        auto was = before.listing.find(name);
        if (was == before.listing.end()) {
            changes += "  added: " + name + "\n";
        } else if (was->second != bytes) {
            changes += "  changed: " + name + "\n";
        }
    }
    for (const auto& [name, bytes] : before.listing) {
        if (now.count(name) == 0) changes += "  removed: " + name + "\n";
    }
    if (changes.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << before.dir << " is not as it was:\n" << changes;
}

testing::AssertionResult failedSaying(const ToolRun& run, const std::vector<std::string>& says,
                                      int status) {
    testing::AssertionResult result = testing::AssertionFailure();
    if (run.status != status) return result << "exit status " << run.status << ", not " << status;
    if (!run.out.empty()) return result << "it wrote on its output: " << run.out;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and so as
    // control characters. A tab or carriage return does fail.
    bool printable = std::none_of(run.err.begin(), run.err.end(), [](char c) {
        return c != '\n' && static_cast<unsigned char>(c) < 0x20;
    });
    if (run.err.empty() || run.err.back() != '\n' ||
        std::count(run.err.begin(), run.err.end(), '\n') != 1 || !printable)
        return result << "its message is not one printable line: "
                      << testing::PrintToString(run.err);
    for (const std::string& words : says) {
        if (run.err.find(words) == std::string::npos)
            return result << "its message lacks \"" << words << "\": " << run.err;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult failedLeavingAsItWas(const ToolRun& run, const fs::path& out,
                                              const std::vector<std::string>& says,
                                              const FolderBefore& before, int status) {
    // Success here means that the run failed as expected; otherwise the result already holds the
    // reason.
    testing::AssertionResult failed = failedSaying(run, says, status);
    if (!failed) return failed;
    // "words/" names the folder "words" as "words" does.
    fs::path folder = out;
    if (!folder.has_filename()) folder = folder.parent_path();
    const std::string ending = pathText(folder.filename()) + " is left as it was\n";
    // Where the ending has to start, or 0 for a message shorter than it. For "words" the ending is
    // 24 bytes, so in a message of 60 it starts at 36, and byte 35 must be a space or a separator.
    // That keeps "mywords" from passing for "words".
    const std::size_t at = run.err.size() - std::min(run.err.size(), ending.size());
    const bool named =
        run.err.compare(at, std::string::npos, ending) == 0 && at > 0 &&
        (run.err[at - 1] == ' ' || run.err[at - 1] == '/' || run.err[at - 1] == '\\');
    if (!named)
        return testing::AssertionFailure()
               << "its message does not end saying that " << ending << "  " << run.err;
    return isAsItWas(before);
}

bool haveRealWordNet() {
    std::error_code code;
    // With an error code, a path that cannot be examined gives false instead of an exception.
    return fs::is_regular_file(fs::path(kRealWordNet) / "index.noun", code);
}

ToolRun buildRealWordNet(const fs::path& folder) {
    return runTool({"build", "--wordnet", kRealWordNet, "--out", (folder / "words").string()});
}

bool loadWords(const fs::path& parent) {
    fs::path home = fs::current_path();
    // The current directory belongs to the whole process, so it is put back before returning,
    // whether or not the import succeeded.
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
    // resultList is read only when this lookup filled it from a letter list. It may hold other
    // words too, hence the exact comparison below.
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
    // The store is global and would otherwise carry this test's words into the next.
    wordStore = WordStore{};
}
