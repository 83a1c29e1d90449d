/*
 * Reads the .ifo line by line into an Ifo and later writes its descriptive keys out as the notice.
 * Tables pair key names with pointers to members, so most keys need only a row in a table, while
 * the two that shape how records are read are checked in code. Keys found in neither place are
 * passed over.
 */
#include "sources/stardict_ifo.h"

#include <string_view>
#include <utility>

#include "sources/stardict_record.h"
#include "text/lines.h"
#include "text/numbers.h"

namespace {

const char kIfoFirstLine[] = "StarDict's dict ifo file";

// The keys whose text is kept as it stands.
const std::pair<std::string_view, std::string Ifo::*> kTextKeys[] = {
    {"bookname", &Ifo::bookname}, {"author", &Ifo::author}, {"email", &Ifo::email},
    {"website", &Ifo::website},   {"date", &Ifo::date},     {"description", &Ifo::description}};

// The keys whose value is a count, and whether the .ifo gives it.
struct CountKey {
    // A row ties a key to the number it fills and the flag that says it was given, so a missing
    // count can be told from a count of 0.
    std::string_view key;
    std::uint64_t Ifo::*count;
    bool Ifo::*given;
};
const CountKey kCountKeys[] = {{"wordcount", &Ifo::wordCount, &Ifo::hasWordCount},
                               {"idxfilesize", &Ifo::idxFileSize, &Ifo::hasIdxFileSize},
                               {"synwordcount", &Ifo::synWordCount, &Ifo::hasSynWordCount}};

// Takes the value of one key=value line; false, with problem set, on a value
// this reader cannot take.
bool readKey(std::string_view key, std::string_view value, Ifo& ifo, std::string& problem) {
    for (const CountKey& count : kCountKeys) {
        if (key != count.key) continue;
        // A value that does not parse clears the flag and ends the reading. When a key is
        // repeated, the last line wins.
        ifo.*count.given = parseNumber(value, ifo.*count.count);
        if (!(ifo.*count.given)) problem = std::string(key) + " is not a number";
        return ifo.*count.given;
    }
    if (key == "idxoffsetbits") {
        if (value != "32" && value != "64") {
            problem = "idxoffsetbits is neither 32 nor 64";
            return false;
        }
        ifo.offsetBytes = value == "64" ? 8 : 4;
    } else if (key == "sametypesequence") {
        // An empty value passes and leaves typeSequence empty, which means that each field carries
        // its own type letter.
        for (char type : value) {
            if (!isFieldType(type)) {
                problem = "sametypesequence holds a type that is not a letter";
                return false;
            }
        }
        ifo.typeSequence = std::string(value);
    }
    for (const auto& [name, text] : kTextKeys) {
        if (key == name) ifo.*text = std::string(value);
    }
    return true;
}

}  // namespace

bool readIfo(const SourceFile& file, Ifo& ifo, std::string& error) {
    return forEachLine(file.bytes, [&](std::string_view line, std::size_t lineNumber) {
        line = withoutCarriageReturn(line);
        std::string problem;
        if (lineNumber == 1) {
            // A byte-order mark is allowed before the first line only.
            if (withoutByteOrderMark(line) == kIfoFirstLine) return true;
            problem = std::string("a StarDict .ifo file begins with \"") + kIfoFirstLine + "\"";
        } else {
            std::size_t equals = line.find('=');
            // Lines without "=" are skipped. The first "=" divides the line, so "description=a=b"
            // gives the value "a=b".
            if (equals == std::string_view::npos ||
                readKey(line.substr(0, equals), line.substr(equals + 1), ifo, problem))
                return true;
        }
        error = lineProblem(file.name, lineNumber, problem);
        return false;
    });
}

// In the description "<br>" is a line break.
std::string infoText(const Ifo& ifo) {
    std::string info = ifo.bookname;
    // Empty values leave no line behind, and the break comes before a label, so the notice never
    // begins with one even when bookname is empty.
    auto add = [&](const char* label, const std::string& value) {
        if (value.empty()) return;
        if (!info.empty()) info += "\r\n";
        info += label;
        info += value;
    };
    add("Author: ", ifo.author);
    add("Email: ", ifo.email);
    add("Website: ", ifo.website);
    add("Date: ", ifo.date);
    if (!ifo.description.empty()) {
        if (!info.empty()) info += "\r\n\r\n";
        std::string_view rest = ifo.description;
        for (std::size_t at = 0; at < rest.size();) {
            std::string_view tail = rest.substr(at);
            std::size_t length = 0;
            // No tag here begins another, so at most one matches. "a<br>b" copies "a", puts a line
            // break for the four bytes of the tag, then copies "b".
            for (const char* br : {"<br>", "<br/>", "<br />", "<BR>"}) {
                std::string_view tag = br;
                if (tail.substr(0, tag.size()) == tag) length = tag.size();
            }
            if (length > 0) {
                info += "\r\n";
                at += length;
            } else {
                info += rest[at++];
            }
        }
    }
    return info;
}
