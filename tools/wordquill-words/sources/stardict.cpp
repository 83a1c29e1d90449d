/*
 * Turns a StarDict dictionary into entries in two passes over its records: first the index, whose
 * records point into the data file, then the synonyms, whose records point back at index records
 * by number. The path-based reader finds and loads the files, then hands their bytes to the other
 * reader, which inflates them and checks sizes and counts against the .ifo. Both passes walk their
 * bytes with the same record loop and draw on one budget, so synonyms and records share the
 * bounds. The synonym pass must come second, because it copies meanings from entries the first
 * pass made.
 */
#include "sources/stardict.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "sources/gzip_file.h"
#include "sources/markup_text.h"
#include "sources/source_file.h"
#include "sources/source_limits.h"
#include "sources/stardict_ifo.h"
#include "sources/stardict_record.h"
#include "text/path_text.h"

namespace fs = std::filesystem;

namespace {

// Reads the records of NAME.idx or NAME.syn: a headword ended by a zero byte,
// then numberBytes of big-endian numbers (offset and size, or record number).
template <typename Visit>
bool forEachRecord(std::string_view bytes, std::size_t numberBytes, const std::string& file,
                   std::string& error, Visit visit) {
    // Counts from zero, as synonyms do when they name a record, and goes into the messages.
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
        // The zero byte lies inside bytes, so at is at most bytes.size() and the subtraction
        // cannot wrap. Past this check visit may read numberBytes bytes at at without testing
        // again.
        if (bytes.size() - at < numberBytes) {
            error = recordPlace(file, "record", number, word) +
                    " is cut short: the file ends inside its numbers";
            return false;
        }
        // visit sets error itself before it returns false; the loop adds nothing to it.
        if (!visit(word, at, number)) return false;
        at += numberBytes;
    }
    return true;
}

// What the reader counts besides the entries, for the build report.
struct StarDictCounts {
    std::size_t records = 0;   // records of NAME.idx, each an entry
    std::size_t synonyms = 0;  // records of NAME.syn, each an entry with its record's meaning
    FieldCounts fields;
};

// True when a file holds what the .ifo says; else sets error to say both.
bool holdsWhatIfoSays(const std::string& file, std::uint64_t held, const char* what,
                      const std::string& ifoFile, std::uint64_t said, const char* key,
                      std::string& error) {
    if (held == said) return true;
    error = file + ": holds " + std::to_string(held) + " " + what + " where " + ifoFile + " says " +
            std::to_string(said) + " (" + key + ")";
    return false;
}

// One record of the index as an entry: its word, and as its meaning the text
// of its data, which lies at offset in dict and takes size bytes.
bool addRecord(std::string_view word, std::uint64_t offset, std::uint64_t size,
               std::string_view dict, const StarDictFiles& files, const Ifo& ifo,
               ReadSource& source, StarDictCounts& counts, SourceBudget& budget,
               std::string& problem) {
    // Testing offset first keeps the subtraction from wrapping, and offset + size is never formed,
    // since a 64-bit offset could make it overflow. With 100 bytes of data, offset 90 and size 20
    // fail because only 10 are left. Both values then fit std::size_t, which the casts below rely
    // on in a 32-bit build.
    if (offset > dict.size() || size > dict.size() - offset) {
        problem = "its data lies beyond the end of " + files.dict.name;
        return false;
    }
    std::string_view data =
        dict.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
    std::string meaning;
    // The budget is charged for the record's raw bytes before any text is made from them, so an
    // oversized record is refused without being converted. Fields that are skipped as no text
    // count as well.
    if (!spendEntry(budget, word.size() + data.size(), problem) ||
        !appendRecordMeaning(data, ifo.typeSequence, meaning, counts.fields, problem))
        return false;
    // Exactly one entry is added for each record, even when its meaning came out empty. Synonyms
    // find their record by position, so leaving one out would shift all that follow.
    source.entries.push_back({decodeCharacterReferences(word), std::move(meaning), {}});
    ++counts.records;
    return true;
}

bool readRecords(std::string_view idx, std::string_view dict, const StarDictFiles& files,
                 const Ifo& ifo, ReadSource& source, StarDictCounts& counts, SourceBudget& budget,
                 std::string& error) {
    // A record's numbers are an offset of 4 or 8 bytes, as the .ifo says, and a size of 4 bytes: 8
    // or 12 bytes after the headword's zero byte.
    return forEachRecord(
        idx, ifo.offsetBytes + 4, files.idx.name, error,
        [&](std::string_view word, std::size_t at, std::size_t number) {
            std::uint64_t offset = readBigEndian(idx, at, ifo.offsetBytes);
            std::uint64_t size = readBigEndian(idx, at + ifo.offsetBytes, 4);
            std::string problem;
            if (addRecord(word, offset, size, dict, files, ifo, source, counts, budget, problem))
                return true;
            error = recordProblem(files.idx.name, "record", number, word, problem);
            return false;
        });
}

// One synonym as an entry that shares the meaning of the record it names,
// the entry at firstRecord + record.
bool addSynonym(std::string_view word, std::uint64_t record, std::size_t firstRecord,
                ReadSource& source, StarDictCounts& counts, SourceBudget& budget,
                std::string& problem) {
    // counts.records is final by the time synonyms are read. With 5 records the numbers 0 to 4
    // pass and 5 is refused.
    if (record >= counts.records) {
        problem = "it names record " + std::to_string(record) + ", past the index's last";
        return false;
    }
    std::string synonym = decodeCharacterReferences(word);
    // The reference points into the vector that grows below, so it must not be used after
    // push_back, which may move the entries.
    const SourceEntry& owner = source.entries[firstRecord + static_cast<std::size_t>(record)];
    // The meaning is copied, not shared in memory, so each synonym pays for the whole of it: a
    // long meaning with many synonyms can use up the budget even when the files are small.
    if (!spendEntry(budget, synonym.size() + owner.word.size() + owner.meaning.size(), problem))
        return false;
    // The copies are made here, while owner is still valid.
    SourceEntry entry{std::move(synonym), owner.meaning, owner.word};
    source.entries.push_back(std::move(entry));
    ++counts.synonyms;
    return true;
}

bool readSynonyms(const SourceFile& syn, std::size_t firstRecord, ReadSource& source,
                  StarDictCounts& counts, SourceBudget& budget, std::string& error) {
    // A synonym's only number is the 4-byte record number, whatever width the index uses for
    // offsets.
    return forEachRecord(
        syn.bytes, 4, syn.name, error,
        [&](std::string_view word, std::size_t at, std::size_t number) {
            std::uint64_t record = readBigEndian(syn.bytes, at, 4);
            std::string problem;
            if (addSynonym(word, record, firstRecord, source, counts, budget, problem)) return true;
            error = recordProblem(syn.name, "synonym", number, word, problem);
            return false;
        });
}

// The report's lines of what the dictionary held besides its entries.
std::vector<std::string> foundLines(const StarDictCounts& counts) {
    std::vector<std::string> lines = {
        "read " + std::to_string(counts.records) + " records and " +
        std::to_string(counts.synonyms) + " synonyms; skipped " +
        std::to_string(counts.fields.skipped) +
        " data fields that are not text (sounds, pictures, resources, unknown types)"};
    if (counts.fields.localeNotUtf8 > 0)
        lines.push_back("found " + std::to_string(counts.fields.localeNotUtf8) +
                        " fields of locale text that are not UTF-8");
    return lines;
}

}  // namespace

bool readStarDict(const fs::path& ifoFile, ReadSource& source, std::string& error) {
    const std::string ifoName = pathText(ifoFile);
    std::string base;
    // base is the .ifo's path without its ending; the names of the other files are built from it.
    if (!nameWithout(ifoName, ".ifo", base)) {
        error = ifoName + ": a StarDict dictionary's .ifo file's name ends in .ifo";
        return false;
    }
    fs::path idxFile = findBeside(base, {".idx", ".idx.gz"});
    fs::path dictFile = findBeside(base, {".dict.dz", ".dict"});
    fs::path synFile = findBeside(base, {".syn"});
    std::string ifo;
    if (!readFileBytes(ifoFile, ifo, error)) return false;
    // Tested after the .ifo is read, so an .ifo that cannot be read is reported before a missing
    // neighbour. The synonyms are optional and not tested.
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
    // The files are listed once all of them have been read; a failure above adds none.
    source.files.insert(source.files.end(), {ifoFile, idxFile, dictFile});
    if (!synFile.empty()) source.files.push_back(synFile);
    StarDictFiles files{SourceFile{ifoName, ifo}, SourceFile{pathText(idxFile), idx},
                        SourceFile{pathText(dictFile), dict}, std::nullopt};
    if (!synFile.empty()) files.syn = SourceFile{pathText(synFile), syn};
    return readStarDictFiles(files, source, error);
}

bool readStarDictFiles(const StarDictFiles& files, ReadSource& source, std::string& error) {
    Ifo ifo;
    if (!readIfo(files.ifo, ifo, error)) return false;
    // The count is required because it is checked below against the records found, which catches
    // an index that ends early but between two records.
    if (!ifo.hasWordCount) {
        error = files.ifo.name + ": has no wordcount";
        return false;
    }
    // idx and dict can be views into these buffers, which therefore have to stay unchanged until
    // the records are read.
    std::string idxInflated;
    std::string dictInflated;
    std::string_view idx;
    std::string_view dict;
    if (!inflateIfGzip(files.idx, idxInflated, idx, error) ||
        !inflateIfGzip(files.dict, dictInflated, dict, error))
        return false;
    // The size compared is that of the index after inflating, not of the .gz file on disk.
    if (ifo.hasIdxFileSize && !holdsWhatIfoSays(files.idx.name, idx.size(), "bytes", files.ifo.name,
                                                ifo.idxFileSize, "idxfilesize", error))
        return false;

    StarDictCounts counts;
    SourceBudget budget;
    // source may hold entries already. If it holds 10, record 3 becomes entries[13], and a synonym
    // naming record 3 looks there.
    const std::size_t firstRecord = source.entries.size();
    if (!readRecords(idx, dict, files, ifo, source, counts, budget, error) ||
        !holdsWhatIfoSays(files.idx.name, counts.records, "records", files.ifo.name, ifo.wordCount,
                          "wordcount", error))
        return false;
    // The data and the index are copied into the entries: free them for what follows.
    std::string().swap(dictInflated);
    // idx and dict must not be used from here on.
    std::string().swap(idxInflated);

    if (files.syn) {
        if (!readSynonyms(*files.syn, firstRecord, source, counts, budget, error) ||
            (ifo.hasSynWordCount &&
             !holdsWhatIfoSays(files.syn->name, counts.synonyms, "synonyms", files.ifo.name,
                               ifo.synWordCount, "synwordcount", error)))
            return false;
    }
    // Set only on success, while entries added before a failure stay in source.
    source.notice = infoText(ifo);
    source.found = foundLines(counts);
    return true;
}
