#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Makes the text of a generated file from the source the command line names;
// noData says the source is not there at all, error says why it failed.
using MakeTables = std::function<bool(const std::filesystem::path& source, std::string& tables,
                                      bool& noData, std::string& error)>;

// The main of every generator of this folder:
//
//   NAME SOURCE FILE            writes the tables made from SOURCE to FILE
//   NAME --compare SOURCE FILE  0 when FILE holds them, 1 when it differs,
//                               77 when there is no SOURCE to make them from
//
// so that a test can hold the committed file against its source, and skip
// where the machine lacks that source.
int runTableGenerator(int argc, char** argv, const std::string& name, const std::string& operands,
                      const MakeTables& make);
