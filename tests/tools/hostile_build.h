#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/hostile_sources.h"
#include "tests/tools/tool_test_support.h"

// One way to run wordquill-words: in this process (runTool), or as the
// program users get, a process of its own.
using ToolRunner = std::function<ToolRun(const std::vector<std::string>& args)>;

// The sources of the hostile table that must fail, or that must build.
std::vector<HostileSource> hostileSourcesThat(bool build);

// The sources of the table that are built as the program users get too.
std::vector<HostileSource> hostileSourcesForTheProgram();

// Writes source into folder/source and lays out folder/parent around OUT
// (source.out, or parent/words as writeKnownWords leaves it, with a file of
// the user's beside it), builds the source into OUT with source.run or else
// with run, and checks that the build ends soundly. One that must fail ends
// with one printable line that holds what the source expects, its status
// and folder/parent byte for byte as it was; one that must build ends with
// status 0, its report holding what the source expects, its words in OUT and
// the user's files as they were.
void expectSoundBuild(const HostileSource& source, const std::filesystem::path& folder,
                      const ToolRunner& run);
