#include "pack/pack_license.h"

#include <algorithm>
#include <cstddef>

#include "text/ascii_case.h"
#include "text/white_space.h"

namespace {

// A text shorter than start compares unequal, since substr gives only what there is.
bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// False for empty text, so that "GPL-" with nothing after it is not taken for a version; with
// dots, "1.2" passes as well as "3".
bool isDigits(std::string_view text, bool dots) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && !(dots && c == '.')) return false;
    }
    return true;
}

// The fields separated by any of separators, none empty.
std::vector<std::string_view> tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    while (start < text.size()) {
        start = text.find_first_not_of(separators, start);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        found.push_back(text.substr(start, end - start));
        start = end;
    }
    return found;
}

// Empty lines are kept, and even an empty paragraph gives one line, so the callers may take [0]
// without asking.
std::vector<std::string_view> lines(std::string_view paragraph) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = paragraph.find('\n', start);
        result.push_back(paragraph.substr(start, end - start));
        if (end == std::string_view::npos) return result;
        start = end + 1;
    }
}

// The value of the first line "License: ..." of a paragraph (with
// continuedOnly, the first that a line beginning with a space continues),
// spaces and tabs after the colon left out; false when there is none.
bool licenseField(std::string_view paragraph, bool continuedOnly, std::string_view& field) {
    std::vector<std::string_view> all = lines(paragraph);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!startsWith(all[i], "License:")) continue;
        // The next line must begin with a space: that tells a field that carries the license's
        // text from one that only gives its name.
        if (continuedOnly && !(i + 1 < all.size() && startsWith(all[i + 1], " "))) continue;
        field = all[i].substr(8);
        while (!field.empty() && isBlank(field.front())) field.remove_prefix(1);
        return true;
    }
    return false;
}

template <typename Item>
void appendNew(std::vector<Item>& items, const Item& item) {
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

// The names a record in free form gives to Debian's copies of licenses:
// "/usr/share/common-licenses/GPL-2".
std::vector<std::string> namedCommonLicenses(std::string_view record) {
    const std::string prefix = std::string(kCommonLicensesFolder) + "/";
    auto inName = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '+' || c == '-';
    };
    // A dot or hyphen at the end is taken for the punctuation around the path:
    // "common-licenses/GPL-2." gives GPL-2. A plus stays, as it can end a name.
    auto endsName = [](char c) { return c != '.' && c != '-'; };
    std::vector<std::string> names;
    std::size_t at = record.find(prefix);
    while (at != std::string_view::npos) {
        std::size_t start = at + prefix.size();
        std::size_t end = start;
        while (end < record.size() && inName(record[end])) ++end;
        while (end > start && !endsName(record[end - 1])) --end;
        if (end > start) names.emplace_back(record.substr(start, end - start));
        // With no name after the prefix the search must still move on, or it would find the same
        // place for ever.
        at = record.find(prefix, end > start ? end : at + 1);
    }
    return names;
}

}  // namespace

std::vector<std::string> copyrightParagraphs(std::string_view record) {
    std::string text;
    for (char c : record) {
        if (c != '\r') text += c;
    }
    // A line of spaces and tabs between two lines becomes an empty one.
    std::string joined;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            // j stops at the first character after the line feed that is no space or tab. If that
            // is a line feed too, the line between was blank: "a\n \t\nb" becomes "a\n\nb", which
            // the split below can find.
            std::size_t j = i + 1;
            while (j < text.size() && isBlank(text[j])) ++j;
            if (j < text.size() && text[j] == '\n') {
                joined += "\n\n";
                i = j + 1;
                continue;
            }
        }
        joined += text[i++];
    }
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t end = joined.find("\n\n", start);
        if (end == std::string::npos) end = joined.size();
        std::string_view paragraph =
            trimWhiteSpace(std::string_view(joined).substr(start, end - start));
        if (!paragraph.empty()) paragraphs.emplace_back(paragraph);
        // Skips the rest of a longer gap; npos means that nothing but line feeds was left.
        start = joined.find_first_not_of('\n', end);
        if (start == std::string::npos) break;
    }
    return paragraphs;
}

std::vector<std::string> licenseNames(std::string_view field) {
    // Split at "and" and "or" between spaces or tabs, and at commas.
    std::vector<std::string> names(1);
    std::size_t i = 0;
    while (i < field.size()) {
        // In "GPL-2 or MIT", word comes to stand on "or" and after on "MIT", where a new name
        // begins. The blank required behind the joint keeps "MIT original" in one piece, though
        // its second word begins with "or".
        if (isBlank(field[i])) {
            std::size_t word = i;
            while (word < field.size() && isBlank(field[word])) ++word;
            for (std::string_view joint : {std::string_view("and"), std::string_view("or")}) {
                std::size_t after = word + joint.size();
                if (field.substr(word, joint.size()) != joint || after >= field.size() ||
                    !isBlank(field[after]))
                    continue;
                while (after < field.size() && isBlank(field[after])) ++after;
                names.emplace_back();
                i = after;
                break;
            }
            // Only a joint moves i past word; otherwise the blank is part of the name and is
            // copied like any other character.
            if (i >= word) continue;
        }
        if (field[i] == ',') {
            names.emplace_back();
        } else {
            names.back() += field[i];
        }
        ++i;
    }
    std::vector<std::string> result;
    for (const std::string& name : names) {
        std::string_view kept = trimWhiteSpace(name);
        // "A, or B" leaves an empty name between the comma and the joint; it is dropped here.
        if (!kept.empty()) result.emplace_back(kept);
    }
    return result;
}

std::string licenseTitle(std::string_view name) {
    std::string named = upperAsciiText(name);
    struct Family {
        std::string_view name;
        std::string_view title;
    };
    static const Family kFamilies[] = {{"GPL", "GNU General Public License"},
                                       {"LGPL", "GNU Lesser General Public License"},
                                       {"GFDL", "GNU Free Documentation License"},
                                       {"AGPL", "GNU Affero General Public License"}};
    for (const Family& family : kFamilies) {
        std::string_view rest(named);
        // The hyphen must follow the family's name directly. "GPL-3+" then leaves "3+", of which
        // the plus sets later and "3" is the version. What remains must be digits and dots, so
        // "GPL-2-only" ends up in quotes below.
        if (!startsWith(rest, family.name) || rest.substr(family.name.size(), 1) != "-") continue;
        rest.remove_prefix(family.name.size() + 1);
        bool later = !rest.empty() && rest.back() == '+';
        if (later) rest.remove_suffix(1);
        if (!isDigits(rest, true)) continue;
        return "the " + std::string(family.title) + ", version " + std::string(rest) +
               (later ? " or any later version" : "");
    }
    for (std::string_view kind : {"CC-BY-SA-", "CC-BY-"}) {
        std::string_view rest(named);
        if (!startsWith(rest, kind) || !isDigits(rest.substr(kind.size()), true)) continue;
        // Nine is the length of "CC-BY-SA-", which tells the two kinds apart.
        return "the Creative Commons " +
               std::string(kind.size() == 9 ? "Attribution-ShareAlike" : "Attribution") + " " +
               std::string(rest.substr(kind.size())) + " license";
    }
    if (startsWith(named, "WORDNET")) return "the WordNet 3.0 license";
    return "\"" + std::string(name) + "\"";
}

std::string commonLicense(std::string_view name, const std::vector<std::string>& commonLicenses) {
    if (!name.empty() && name.back() == '+') name.remove_suffix(1);
    std::string found;
    for (const std::string& candidate : commonLicenses) {
        // Gives back the candidate's own spelling and not the record's, because the result serves
        // as a file name: the record may write gpl-2 where the file is GPL-2.
        if (equalIgnoringAsciiCase(candidate, name)) found = candidate;
    }
    return found;
}

std::string licenseSentence(std::string_view field,
                            const std::vector<std::string>& commonLicenses) {
    std::string sentence;
    for (std::string_view word : tokens(field, " \t,")) {
        if (word == "and") {
            sentence += ", and";
        } else if (word == "or") {
            sentence += ", or at your choice";
        } else {
            std::string common = commonLicense(word, commonLicenses);
            sentence += " " + licenseTitle(word) +
                        " (its full text: " + (common.empty() ? "COPYRIGHT" : common) + ".txt)";
        }
    }
    return std::string(trimWhiteSpace(sentence));
}

bool packLicense(std::string_view record, std::string_view package, std::string_view dictionary,
                 const std::vector<std::string>& commonLicenses, PackLicense& license,
                 std::string& problem) {
    const std::vector<std::string> paragraphs = copyrightParagraphs(record);
    if (paragraphs.empty()) {
        problem = "holds nothing";
        return false;
    }
    // The dictionary's own paragraph ("Files: eng-deu/*"), else the one of
    // the whole package ("Files: *"), in a machine-readable record.
    const std::size_t kNone = paragraphs.size();
    bool machineReadable =
        startsWith(paragraphs[0], "Format: ") &&
        lines(paragraphs[0])[0].find("copyright-format") != std::string_view::npos;
    std::size_t own = kNone;
    std::size_t whole = kNone;
    const std::string ownPattern = std::string(dictionary) + "/*";
    for (std::size_t i = 0; machineReadable && i < paragraphs.size(); ++i) {
        if (!startsWith(paragraphs[i], "Files:")) continue;
        std::vector<std::string_view> patterns = tokens(lines(paragraphs[i])[0].substr(6), " \t");
        if (std::find(patterns.begin(), patterns.end(), ownPattern) != patterns.end()) {
            own = i;
        } else if (std::find(patterns.begin(), patterns.end(), "*") != patterns.end()) {
            whole = i;
        }
    }
    std::vector<std::size_t> kept;
    std::vector<std::size_t> searched;
    if (own != kNone) {
        // Paragraph 0 is the header. It cannot be own as well, since in a machine-readable record
        // it begins with "Format: " and not with "Files:", so nothing is kept twice.
        kept = {0, own};
        searched = {own};
    } else {
        for (std::size_t i = 0; i < paragraphs.size(); ++i) kept.push_back(i);
        searched = kept;
    }

    // Its license as a sentence, and every license the searched paragraphs name.
    license = PackLicense();
    std::vector<std::string> names;
    for (std::size_t i : searched) {
        std::string_view field;
        // In free form this passes over every paragraph, so names stays empty and the search for
        // full texts below has nothing to do.
        if (!machineReadable || !licenseField(paragraphs[i], false, field)) continue;
        for (const std::string& name : licenseNames(field)) appendNew(names, name);
        // Other paragraphs add to the names, but only the dictionary's or the whole package's
        // speaks for the sentence.
        if (i == own || i == whole) license.sentence = licenseSentence(field, commonLicenses);
    }

    // The full text of each: Debian's own copy, else the record's (after
    // "License: NAME": a paragraph of its own, kept, or the field's lines).
    for (const std::string& name : names) {
        bool inRecord = false;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            std::string_view heading;
            // Only a heading with text under it counts: a field that just names the license does
            // not give the reader its terms.
            if (!licenseField(paragraphs[i], true, heading) ||
                !equalIgnoringAsciiCase(trimWhiteSpace(heading), name))
                continue;
            inRecord = true;
            // kept holds the paragraph already when the whole record is kept, so it is added only
            // if it is new.
            if (startsWith(paragraphs[i], "License:")) appendNew(kept, i);
        }
        std::string common = commonLicense(name, commonLicenses);
        if (!common.empty()) {
            appendNew(license.commonLicenses, common);
        } else if (!inRecord) {
            // license is partly filled by now, so a caller must not use it after false.
            problem = "names the license " + name + ", whose full text is neither in it nor in " +
                      kCommonLicensesFolder;
            return false;
        }
    }
    // A record in free form names Debian's copies by their paths.
    if (!machineReadable) {
        // Looked for once in the whole record, but it bears only on the first common license
        // found, as the sentence is set just once.
        bool later = record.find("any later version") != std::string_view::npos;
        for (const std::string& common : namedCommonLicenses(record)) {
            // A path can name a license that is not among the copies at hand; it is passed over
            // without an error, unlike a name from a "License:" field.
            if (std::find(commonLicenses.begin(), commonLicenses.end(), common) ==
                commonLicenses.end())
                continue;
            appendNew(license.commonLicenses, common);
            // "...either version 2 of the License, or (at your option) any
            // later version": GPL-2+.
            if (license.sentence.empty())
                license.sentence = licenseSentence(common + (later ? "+" : ""), commonLicenses);
        }
    }
    // License paragraphs found by name were added at the end; sorting the indices puts the text
    // back in the record's order.
    std::sort(kept.begin(), kept.end());

    std::string& text = license.copyright;
    text = "Debian's record of the copyright and license of this dictionary, from its\npackage " +
           std::string(package) + ": /usr/share/doc/" + std::string(package) + "/copyright";
    if (own != kNone) text += ",\nthe parts of it about this dictionary";
    text += ".\n";
    if (!license.commonLicenses.empty()) {
        text += "Of the files it names, ";
        for (std::size_t i = 0; i < license.commonLicenses.size(); ++i) {
            const std::string& common = license.commonLicenses[i];
            text += (i > 0 ? ", " : "") + std::string(kCommonLicensesFolder) + "/" + common +
                    " is " + common + ".txt";
        }
        text += " beside this one.\n";
    }
    text += "\n";
    for (std::size_t i : kept) text += paragraphs[i] + "\n\n";
    return true;
}
