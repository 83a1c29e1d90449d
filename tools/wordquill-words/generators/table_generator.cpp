/*
 * Drives a table generator from its command line: the callback makes all the tables in memory, and
 * then they are either written to the file or compared with it byte for byte. A callback that
 * fails ends the run before the file is written. In both modes fail reports the trouble and its
 * result serves as the exit status.
 */
#include "generators/table_generator.h"

#include <iostream>
#include <vector>

#include "output/word_file_bytes.h"
#include "sources/source_file.h"
#include "text/path_text.h"

namespace {

// What ctest takes as "skipped".
constexpr int kNoData = 77;

int fail(const std::string& name, const std::string& error) {
    std::cerr << name << ": " << error << "\n";
    return 1;
}

}  // namespace

int runTableGenerator(int argc, char** argv, const std::string& name, const std::string& operands,
                      const MakeTables& make) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool compare = !args.empty() && args[0] == "--compare";
    if (compare) args.erase(args.begin());
    if (args.size() != 2) {
        std::cerr << "usage: " << name << " [--compare] " << operands << "\n";
        return 2;
    }
    std::string tables;
    std::string error;
    bool noData = false;
    if (!make(pathFromText(args[0]), tables, noData, error)) {
        fail(name, error);
        // A missing source counts as skipped only under --compare; when the tables were to be
        // written it is a plain failure.
        return noData && compare ? kNoData : 1;
    }
    const std::filesystem::path file = pathFromText(args[1]);
    if (!compare) return writeTextFile(file, tables, error) ? 0 : fail(name, error);
    std::string committed;
    if (!readFileBytes(file, committed, error)) return fail(name, error);
    if (committed == tables) return 0;
    return fail(name, args[1] + " differs from the tables made from " + args[0] + ": remake it");
}
