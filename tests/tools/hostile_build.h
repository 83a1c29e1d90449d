#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/hostile_sources.h"
#include "tests/tools/tool_test_support.h"

// One way to run wordquill-words: in this process (runTool), or as the
// program users get.
using ToolRunner = std::function<ToolRun(const std::vector<std::string>& args)>;

// The sources of the hostile table that must fail, or that must build.
std::vector<HostileSource> hostileSourcesThat(bool build);

// Writes source into folder/source and a user's folder into folder/home,
// whose words folder already holds word files and the user's own files,
// builds the source into that words folder with run, and checks that the
// build ends soundly. A source that must fail ends with one printable line
// that holds what the source expects, exit status 1 and folder/home byte for
// byte as it was; one that must build ends with status 0, its report holding
// what the source expects, its words in the words folder and the user's
// files as they were.
void expectSoundBuild(const HostileSource& source, const std::filesystem::path& folder,
                      const ToolRunner& run);
