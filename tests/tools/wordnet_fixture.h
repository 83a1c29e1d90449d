#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Small WordNet databases written by the tests.

// The header lines that open each test index and data file: the license.
inline constexpr char kTestLicenseHeader[] = "  1 This is a test license.  \n  2 Keep it.  \n";

// Builds one data file whose synset lines start at the byte offsets they
// name, as WordNet's do; offsets[key] is the offset of the synset key.
struct DataFile {
    std::string bytes = kTestLicenseHeader;
    std::map<std::string, std::string> offsets;

    void add(const std::string& key, const std::string& rest);
};

// A small WordNet database written by a test: one data file, index file and
// exception list for each part of speech.
struct Database {
    static constexpr const char* kParts[] = {"noun", "verb", "adj", "adv"};
    DataFile data[4];
    std::string index[4] = {kTestLicenseHeader, kTestLicenseHeader, kTestLicenseHeader,
                            kTestLicenseHeader};
    std::string exceptions[4];
    // False: no exception lists are written at all, as a database may lack them.
    bool exceptionLists = true;

    // An index line for lemma in part, naming the synsets keys of data[part]
    // and the pointer symbols pointers (such as "@").
    void lemma(int part, const std::string& lemma, const std::vector<std::string>& keys,
               const std::vector<std::string>& pointers = {});

    void write(const std::filesystem::path& dir) const;
};

enum Part { kNoun, kVerb, kAdj, kAdv };
