/*
 * Builds a pack's expected contents in memory: expectPack files the source's entries in order, and
 * expectIrregularForms then extends that result, so it has to run second to find the bases. Both
 * look words up through places, which maps a word to its index in words; that vector only grows at
 * its end, so the indexes stay valid. The parts of a word record where each merged meaning lies,
 * which is how repeats are recognised.
 */
#include "tests/packs/expected_pack.h"

#include <algorithm>
#include <string_view>

namespace {

SkipKind skipKindOf(std::string_view typed) {
    if (typed.empty()) return SkipKind::kEmpty;
    // Unsigned, since a byte from 0x80 up is negative where char is signed and would then pass as
    // ASCII.
    unsigned char first = static_cast<unsigned char>(typed[0]);
    if (first >= '0' && first <= '9') return SkipKind::kDigit;
    return first < 0x80 ? SkipKind::kOtherAscii : SkipKind::kNotLatin;
}

// Adds meaning to the word unless one of its parts is that meaning already.
bool addPart(ExpectedPackWord& word, const std::string& meaning, std::size_t entry) {
    for (const WordPart& part : word.parts) {
        if (std::string_view(word.meaning).substr(part.offset, part.length) == meaning)
            return false;
    }
    word.meaning += "\r\n\r\n";
    // The offset is taken after the separator: a second meaning that follows a first of 10 bytes
    // starts at 14.
    word.parts.push_back({word.meaning.size(), meaning.size(), entry});
    word.meaning += meaning;
    return true;
}

// A form with each of its bases, as the pack writes them.
struct WrittenForm {
    std::string form;
    std::vector<std::pair<std::string, std::string>> bases;  // base, phrase
};

std::vector<WrittenForm> writtenForms(const std::vector<FormOfBase>& forms, WrittenText& written) {
    std::vector<WrittenForm> grouped;
    std::unordered_map<std::string, std::size_t> places;
    for (const FormOfBase& form : forms) {
        std::string word = written.word(form.form);
        auto [place, isNew] = places.emplace(word, grouped.size());
        if (isNew) grouped.push_back({word, {}});
        auto base = std::make_pair(written.word(form.base), written.word(form.phrase));
        auto& bases = grouped[place->second].bases;
        // A base can stay twice with different phrases, as two lists may give the same pair; only
        // an equal base and phrase together are dropped.
        if (std::find(bases.begin(), bases.end(), base) == bases.end())
            bases.push_back(std::move(base));
    }
    return grouped;
}

}  // namespace

ExpectedPack expectPack(const SourceTexts& texts, const std::vector<Repair>& repairs,
                        WrittenText& written) {
    ExpectedPack pack;
    pack.sourceEntries = texts.entries.size();
    pack.words.reserve(texts.entries.size());
    pack.places.reserve(texts.entries.size());
    for (std::size_t i = 0; i < texts.entries.size(); ++i) {
        ExpectedEntry entry = expectEntry(texts.entries[i], repairs, written);
        if (!isFiled(entry.word)) {
            pack.skipped[static_cast<std::size_t>(skipKindOf(entry.typed))].insert(entry.typed);
            continue;
        }
        // Counted before merging, so the lines of a repeated meaning are included.
        pack.sourceLines += texts.entries[i].lines.size();
        auto [place, isNew] = pack.places.emplace(entry.word, pack.words.size());
        if (isNew) {
            ExpectedPackWord word;
            // The size is read before the meaning is moved away.
            word.parts.push_back({0, entry.meaning.size(), i});
            word.meaning = std::move(entry.meaning);
            word.word = std::move(entry.word);
            pack.words.push_back(std::move(word));
            continue;
        }
        ExpectedPackWord& word = pack.words[place->second];
        // Three entries of one word, the third repeating the first, give merged 2 and
        // repeatsDropped 1.
        ++pack.merged;
        if (!addPart(word, entry.meaning, i)) ++pack.repeatsDropped;
    }
    return pack;
}

void expectIrregularForms(const std::vector<FormOfBase>& forms, WrittenText& written,
                          ExpectedPack& pack) {
    std::vector<WrittenForm> grouped = writtenForms(forms, written);
    // A form's entry shows its bases' meanings as the source gives them,
    // before any "Also:" line is added.
    std::vector<ExpectedPackWord> added;
    std::vector<const WrittenForm*> named;
    for (const WrittenForm& form : grouped) {
        if (pack.places.count(form.form)) {
            named.push_back(&form);
            continue;
        }
        if (!isFiled(form.form)) continue;
        ExpectedPackWord word;
        word.word = form.form;
        word.irregularForm = true;
        for (const auto& [base, phrase] : form.bases) {
            auto found = pack.places.find(base);
            if (found == pack.places.end()) continue;
            if (!word.meaning.empty()) word.meaning += "\r\n\r\n";
            word.meaning += phrase + "\r\n" + pack.words[found->second].meaning;
        }
        // With none of its bases in the pack, a form gets no entry.
        if (!word.meaning.empty()) added.push_back(std::move(word));
    }
    for (const WrittenForm* form : named) {
        ExpectedPackWord& word = pack.words[pack.places[form->form]];
        bool any = false;
        for (const auto& [base, phrase] : form->bases) {
            if (!pack.places.count(base)) continue;
            // Appending at the end leaves the offsets in parts valid.
            word.meaning += "\r\nAlso: " + phrase;
            any = true;
        }
        // Adds 0 or 1: a headword counts once however many lines it gains.
        pack.formsNamed += any;
    }
    // Added last, so that in the loops above places holds source words only: a form is not found
    // as a base or a headword just because it gets an entry here.
    for (ExpectedPackWord& word : added) {
        pack.places.emplace(word.word, pack.words.size());
        pack.words.push_back(std::move(word));
        ++pack.irregularForms;
    }
}

std::size_t skippedCount(const ExpectedPack& pack) {
    std::size_t count = 0;
    for (const std::set<std::string>& words : pack.skipped) count += words.size();
    return count;
}
