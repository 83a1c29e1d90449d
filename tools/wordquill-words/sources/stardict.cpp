#include "sources/stardict.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "filing/headword.h"
#include "sources/gzip_file.h"
#include "sources/markup_text.h"
#include "sources/source_file.h"
#include "sources/source_limits.h"
#include "sources/stardict_record.h"
#include "text/lines.h"
#include "text/numbers.h"

namespace fs = std::filesystem;

namespace {

const char kIfoFirstLine[] = "StarDict's dict ifo file";

// The keys of NAME.ifo this reader uses.
struct Ifo {
    std::string bookname;
    std::string author;
    std::string email;
    std::string website;
    std::string date;
    std::string description;
    std::string typeSequence;
    std::uint64_t wordCount = 0;
    std::uint64_t idxFileSize = 0;
    std::uint64_t synWordCount = 0;
    bool hasWordCount = false;
    bool hasIdxFileSize = false;
    bool hasSynWordCount = false;
    std::size_t offsetBytes = 4;
};

// The keys whose text is kept as it stands.
const std::pair<std::string_view, std::string Ifo::*> kTextKeys[] = {
    {"bookname", &Ifo::bookname}, {"author", &Ifo::author}, {"email", &Ifo::email},
    {"website", &Ifo::website},   {"date", &Ifo::date},     {"description", &Ifo::description}};

bool readIfo(const SourceFile& file, Ifo& ifo, std::string& error) {
    const std::string& name = file.name;
    return forEachLine(file.bytes, [&](std::string_view line, std::size_t lineNumber) {
        line = withoutCarriageReturn(line);
        auto fail = [&](const std::string& problem) {
            error = lineProblem(name, lineNumber, problem);
            return false;
        };
        if (lineNumber == 1) {
            return withoutByteOrderMark(line) == kIfoFirstLine ||
                   fail(std::string("a StarDict .ifo file begins with \"") + kIfoFirstLine + "\"");
        }
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return true;
        std::string_view key = line.substr(0, equals);
        std::string_view value = line.substr(equals + 1);
        auto count = [&](std::uint64_t& number, bool& present) {
            present = parseNumber(value, number);
            return present || fail(std::string(key) + " is not a number");
        };
        if (key == "wordcount") return count(ifo.wordCount, ifo.hasWordCount);
        if (key == "idxfilesize") return count(ifo.idxFileSize, ifo.hasIdxFileSize);
        if (key == "synwordcount") return count(ifo.synWordCount, ifo.hasSynWordCount);
        if (key == "idxoffsetbits") {
            if (value != "32" && value != "64") return fail("idxoffsetbits is neither 32 nor 64");
            ifo.offsetBytes = value == "64" ? 8 : 4;
        } else if (key == "sametypesequence") {
            for (char type : value) {
                if (!isFieldType(type))
                    return fail("sametypesequence holds a type that is not a letter");
            }
            ifo.typeSequence = std::string(value);
        }
        for (const auto& [name, text] : kTextKeys) {
            if (key == name) ifo.*text = std::string(value);
        }
        return true;
    });
}

// The information file: the dictionary's name, who made it and where it comes
// from; in the description "<br>" is a line break.
std::string infoText(const Ifo& ifo) {
    std::string info = ifo.bookname;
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

struct IndexRecord {
    std::string_view word;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// Reads the records of NAME.idx or NAME.syn: a headword ended by a zero byte,
// then numberBytes of big-endian numbers (offset and size, or record number).
template <typename Visit>
bool forEachRecord(std::string_view bytes, std::size_t numberBytes, const std::string& file,
                   std::string& error, Visit visit) {
    std::size_t number = 0;
    for (std::size_t at = 0; at < bytes.size(); ++number) {
        std::size_t zero = bytes.find('\0', at);
        if (zero == std::string_view::npos) {
            error = recordPlace(file, "record", number) +
                    " has no zero byte after its headword (the file is cut short)";
            return false;
        }
        std::string_view word = bytes.substr(at, zero - at);
        at = zero + 1;
        if (bytes.size() - at < numberBytes) {
            error = recordPlace(file, "record", number, word) +
                    " is cut short: the file ends inside its numbers";
            return false;
        }
        if (!visit(word, at, number)) return false;
        at += numberBytes;
    }
    return true;
}

}  // namespace

bool readStarDict(const fs::path& ifoFile, std::vector<Entry>& entries, std::string& info,
                  StarDictCounts& counts, std::string& error) {
    const std::string ifoName = ifoFile.string();
    std::string base;
    if (!nameWithout(ifoName, ".ifo", base)) {
        error = ifoName + ": a StarDict dictionary's .ifo file's name ends in .ifo";
        return false;
    }
    fs::path idxFile = findBeside(base, {".idx", ".idx.gz"});
    fs::path dictFile = findBeside(base, {".dict.dz", ".dict"});
    fs::path synFile = findBeside(base, {".syn"});
    std::string ifo;
    if (!readFileBytes(ifoFile, ifo, error)) return false;
    if (idxFile.empty() || dictFile.empty()) {
        error = "found " +
                std::string(idxFile.empty() ? "neither " + base + ".idx nor .idx.gz"
                                            : "neither " + base + ".dict.dz nor .dict") +
                " beside the .ifo";
        return false;
    }
    std::string idx;
    std::string dict;
    std::string syn;
    if (!readFileBytes(idxFile, idx, error) || !readFileBytes(dictFile, dict, error) ||
        (!synFile.empty() && !readFileBytes(synFile, syn, error)))
        return false;
    StarDictFiles files{SourceFile{ifoName, ifo}, SourceFile{idxFile.string(), idx},
                        SourceFile{dictFile.string(), dict}, std::nullopt};
    if (!synFile.empty()) files.syn = SourceFile{synFile.string(), syn};
    return readStarDictFiles(files, entries, info, counts, error);
}

bool readStarDictFiles(const StarDictFiles& files, std::vector<Entry>& entries, std::string& info,
                       StarDictCounts& counts, std::string& error) {
    const std::string& ifoName = files.ifo.name;
    const std::string& idxName = files.idx.name;
    const std::string& dictName = files.dict.name;
    Ifo ifo;
    if (!readIfo(files.ifo, ifo, error)) return false;
    if (!ifo.hasWordCount) {
        error = ifoName + ": has no wordcount";
        return false;
    }
    std::string idxInflated;
    std::string dictInflated;
    std::string_view idx;
    std::string_view dict;
    if (!inflateIfGzip(files.idx, idxInflated, idx, error) ||
        !inflateIfGzip(files.dict, dictInflated, dict, error))
        return false;
    if (ifo.hasIdxFileSize && idx.size() != ifo.idxFileSize) {
        error = idxName + ": holds " + std::to_string(idx.size()) + " bytes where " + ifoName +
                " says " + std::to_string(ifo.idxFileSize) + " (idxfilesize)";
        return false;
    }

    // Record r becomes entries[firstRecord + r], whose meaning its synonyms share.
    const std::size_t firstRecord = entries.size();
    SourceBudget budget;
    bool read = forEachRecord(
        idx, ifo.offsetBytes + 4, idxName, error,
        [&](std::string_view word, std::size_t at, std::size_t number) {
            std::uint64_t offset = readBigEndian(idx, at, ifo.offsetBytes);
            std::uint64_t size = readBigEndian(idx, at + ifo.offsetBytes, 4);
            auto fail = [&](const std::string& problem) {
                error = recordProblem(idxName, "record", number, word, problem);
                return false;
            };
            if (offset > dict.size() || size > dict.size() - offset)
                return fail("its data lies beyond the end of " + dictName);
            std::string meaning;
            std::string problem;
            std::string_view data =
                dict.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
            if (!spendEntry(budget, word.size() + data.size(), problem) ||
                !appendRecordMeaning(data, ifo.typeSequence, meaning, counts, problem))
                return fail(problem);
            entries.push_back(Entry{decodeCharacterReferences(word), std::move(meaning)});
            ++counts.records;
            return true;
        });
    if (!read) return false;
    if (counts.records != ifo.wordCount) {
        error = idxName + ": holds " + std::to_string(counts.records) + " records where " +
                ifoName + " says " + std::to_string(ifo.wordCount) + " (wordcount)";
        return false;
    }
    // The data and the index are copied into the entries: free them for what follows.
    std::string().swap(dictInflated);
    std::string().swap(idxInflated);

    if (files.syn) {
        const SourceFile& syn = *files.syn;
        read = forEachRecord(
            syn.bytes, 4, syn.name, error,
            [&](std::string_view word, std::size_t at, std::size_t number) {
                std::uint64_t record = readBigEndian(syn.bytes, at, 4);
                auto fail = [&](const std::string& problem) {
                    error = recordProblem(syn.name, "synonym", number, word, problem);
                    return false;
                };
                if (record >= counts.records)
                    return fail("it names record " + std::to_string(record) +
                                ", past the index's last");
                std::string synonym = decodeCharacterReferences(word);
                const Entry& target = entries[firstRecord + record];
                // Found by another word, the meaning says which it belongs to.
                std::string meaning;
                Headword headword = normaliseHeadword(target.word);
                if (normaliseHeadword(synonym).typed != headword.typed &&
                    !opensWith(target.meaning, headword.spelling))
                    meaning = headword.spelling + "\r\n";
                std::string problem;
                if (!spendEntry(budget, synonym.size() + meaning.size() + target.meaning.size(),
                                problem))
                    return fail(problem);
                meaning += target.meaning;
                entries.push_back(Entry{std::move(synonym), std::move(meaning)});
                ++counts.synonyms;
                return true;
            });
        if (!read) return false;
        if (ifo.hasSynWordCount && counts.synonyms != ifo.synWordCount) {
            error = syn.name + ": holds " + std::to_string(counts.synonyms) + " synonyms where " +
                    ifoName + " says " + std::to_string(ifo.synWordCount) + " (synwordcount)";
            return false;
        }
    }
    info = infoText(ifo);
    return true;
}
