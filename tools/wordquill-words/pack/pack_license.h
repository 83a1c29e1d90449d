#pragma once

#include <string>
#include <string_view>
#include <vector>

// The license files of a dictionary pack, from Debian's record of its
// package (/usr/share/doc/PACKAGE/copyright), as a Windows user needs to
// receive them:
//   COPYRIGHT.txt   who holds the copyright of the dictionary, and under which
//                   license it may be used and shared;
//   GPL-2.txt, ...  the full text of each license it names that Debian keeps
//                   in /usr/share/common-licenses.
// A record in Debian's machine-readable format with a paragraph of the
// dictionary's own (FreeDict's packages share one record among all their
// dictionaries, "Files: eng-deu/*") gives its header, that paragraph and the
// texts of the licenses it names; any other, the whole record. The rules
// are free functions on text; the command reads the files.

// Where Debian keeps the full texts of the common licenses.
constexpr const char* kCommonLicensesFolder = "/usr/share/common-licenses";

// The paragraphs of a copyright record: carriage returns dropped, separated
// by lines that hold only spaces and tabs, white space trimmed from each
// end, none empty.
std::vector<std::string> copyrightParagraphs(std::string_view record);

// The license names of a "License:" field: "GPL-3+ and GFDL-1.2+, MIT" gives
// GPL-3+, GFDL-1.2+ and MIT.
std::vector<std::string> licenseNames(std::string_view field);

// A license name as a reader knows it: "GPL-2+" is "the GNU General Public
// License, version 2 or any later version"; a name it does not know stands
// in quotes.
std::string licenseTitle(std::string_view name);

// The file among commonLicenses (the names in kCommonLicensesFolder) with the
// full text of a license, by its name in any case and without the "+" of
// "any later version"; "" when there is none: "gpl-2+" is "GPL-2".
std::string commonLicense(std::string_view name, const std::vector<std::string>& commonLicenses);

// A "License:" field as a sentence, each license with the file that holds its
// full text: "GPL-3+ and CC-BY-3.0" is "the GNU General Public License,
// version 3 or any later version (its full text: GPL-3.txt), and the Creative
// Commons Attribution 3.0 license (its full text: COPYRIGHT.txt)".
std::string licenseSentence(std::string_view field, const std::vector<std::string>& commonLicenses);

// What a pack takes from a copyright record.
struct PackLicense {
    std::string copyright;                    // COPYRIGHT.txt, with line feeds
    std::vector<std::string> commonLicenses;  // the names in kCommonLicensesFolder to copy
    std::string sentence;  // the license as a sentence, "" when the record names none so
};

// The license files of the dictionary named dictionary in the package's
// record. False, with problem set, when the record is empty or names a
// license whose full text is neither in it nor among commonLicenses.
bool packLicense(std::string_view record, std::string_view package, std::string_view dictionary,
                 const std::vector<std::string>& commonLicenses, PackLicense& license,
                 std::string& problem);
