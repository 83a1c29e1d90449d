#include "tests/packs/pack_fixture.h"

#include <sstream>

#include "tests/packs/mismatch_text.h"
#include "tests/support/file_bytes.h"

void PackCheckTest::build(std::vector<std::string> args) {
    args.push_back("--out");
    args.push_back(words().string());
    buildArgs_ = args;
    args.insert(args.begin(), "build");
    ToolRun run = runTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    report_ = run.out;
}

SourceCheck PackCheckTest::check() {
    BuildOptions options;
    std::ostringstream err;
    SourceCheck check;
    EXPECT_TRUE(parseBuildOptions(buildArgs_, options, err)) << err.str();
    std::string error;
    EXPECT_TRUE(checkPackSource(options, report_, 20, check, error)) << error;
    return check;
}

void PackCheckTest::plant(char letter, const std::string& from, const std::string& to) {
    std::filesystem::path file = words() / (std::string(1, letter) + ".txt");
    std::string bytes = readBytes(file);
    std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << file << " lacks " << from << "; it holds:\n" << bytes;
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << file << " holds " << from << " twice";
    bytes.replace(at, from.size(), to);
    writeBytes(file, bytes);
}

std::vector<std::string> whatOf(const SourceCheck& check) {
    std::vector<std::string> what;
    for (const Mismatch& mismatch : check.comparison.first) what.push_back(mismatch.what);
    return what;
}

std::string describe(const SourceCheck& check) {
    std::string text;
    for (const Mismatch& mismatch : check.comparison.first)
        text += describeMismatch(mismatch, CodePage{});
    return text;
}
