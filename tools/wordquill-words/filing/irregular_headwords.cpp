#include "filing/irregular_headwords.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "filing/filing.h"
#include "sources/source_limits.h"
#include "store/byte_order.h"
#include "text/printable.h"

namespace {

// The entry of letters whose word is word, or nullptr.
Entry* entryOf(WordStore& letters, std::string_view word) {
    int letter = word.empty() ? -1 : letterIndex(word[0]);
    if (letter < 0) return nullptr;
    LetterList& list = letters[letter];
    auto found = std::lower_bound(
        list.begin(), list.end(), word,
        [](const Entry& e, std::string_view w) { return ordersBefore(e.word, w); });
    return found != list.end() && found->word == word ? &*found : nullptr;
}

// One base of a form as written: its word, and the phrase that says what the
// form is of it, with what the rules of a meaning replaced in the phrase.
struct FormBase {
    std::string base;
    std::string phrase;
    std::size_t hashes = 0;
    std::size_t controlBytes = 0;
};

// A form as written, with each base it leads to.
struct FormBases {
    std::string form;
    std::size_t hashes = 0;  // "#" replaced in the form
    std::vector<FormBase> bases;
};

// The forms, each as a source's headword is written (filing.h), so that what
// a list holds reaches a word file only as a headword would; bases too, to be
// found as the headwords they name. A form that is its base is passed over,
// and so is a base named twice for one form.
std::vector<FormBases> groupByForm(const std::vector<IrregularForm>& forms,
                                   Conversion& conversion) {
    std::vector<FormBases> grouped;
    std::unordered_map<std::string, std::size_t> places;
    for (const IrregularForm& irregular : forms) {
        std::size_t formHashes = 0;
        std::string form =
            writtenWord(conversion, headwordOf(conversion, irregular.form).typed, formHashes);
        FormBase base;
        std::size_t baseHashes = 0;  // a base is only looked up, never written
        base.base =
            writtenWord(conversion, headwordOf(conversion, irregular.base).typed, baseHashes);
        if (base.base == form) continue;
        base.phrase = writtenMeaning(conversion, irregular.phrase, base.hashes, base.controlBytes);
        auto [place, isNew] = places.emplace(form, grouped.size());
        if (isNew) grouped.push_back({std::move(form), formHashes, {}});
        std::vector<FormBase>& bases = grouped[place->second].bases;
        auto same = [&](const FormBase& known) {
            return known.base == base.base && known.phrase == base.phrase;
        };
        if (std::find_if(bases.begin(), bases.end(), same) == bases.end())
            bases.push_back(std::move(base));
    }
    return grouped;
}

// What the entries of letters take, as filing counts them.
std::size_t bytesOf(const WordStore& letters) {
    std::size_t bytes = 0;
    for (const LetterList& list : letters)
        for (const Entry& entry : list)
            bytes += entry.word.size() + entry.meaning.size() + kEntryCost;
    return bytes;
}

bool failAt(const std::string& form, std::string& error) {
    error = "the irregular form " + printableWord(form) + ": " + error;
    return false;
}

}  // namespace

bool addIrregularForms(WordStore& letters, const std::vector<IrregularForm>& forms,
                       Conversion& conversion, FilingCounts& filing, std::string& error) {
    IrregularFormCounts& counts = filing.irregularForms;
    std::vector<FormBases> grouped = groupByForm(forms, conversion);
    // The new entries are made before any meaning gains an "Also:" line, so
    // that a form shows its base's meaning as the source gives it.
    std::vector<Entry> added;
    std::vector<std::pair<Entry*, const FormBases*>> named;
    // Counted with what the lists hold already, so that the word files stay
    // within the bounds filing keeps.
    SourceBudget budget{bytesOf(letters)};
    for (const FormBases& form : grouped) {
        Entry* headword = entryOf(letters, form.form);
        if (headword != nullptr) {
            named.emplace_back(headword, &form);
            continue;
        }
        // Filed as a headword is: under its first letter, or not at all.
        if (form.form.empty() || letterIndex(form.form[0]) < 0) {
            ++counts.notAToZ;
            continue;
        }
        Entry entry{form.form, {}};
        std::size_t hashes = form.hashes;
        std::size_t controlBytes = 0;
        for (const FormBase& base : form.bases) {
            const Entry* baseEntry = entryOf(letters, base.base);
            if (baseEntry == nullptr) continue;
            if (!entry.meaning.empty()) entry.meaning += "\r\n\r\n";
            entry.meaning += base.phrase + "\r\n" + baseEntry->meaning;
            hashes += base.hashes;
            controlBytes += base.controlBytes;
            if (!spendMoreText(budget, 0, entry.word.size() + entry.meaning.size(), error))
                return failAt(form.form, error);
        }
        if (entry.meaning.empty()) continue;
        if (!spendEntry(budget, entry.word.size() + entry.meaning.size(), error))
            return failAt(form.form, error);
        added.push_back(std::move(entry));
        filing.hashesReplaced += hashes;
        filing.controlBytesReplaced += controlBytes;
    }
    for (const auto& [headword, form] : named) {
        bool any = false;
        for (const FormBase& base : form->bases) {
            if (entryOf(letters, base.base) == nullptr) continue;
            std::string line = "\r\nAlso: " + base.phrase;
            std::size_t entrySoFar = headword->word.size() + headword->meaning.size() + line.size();
            if (!spendMoreText(budget, line.size(), entrySoFar, error))
                return failAt(headword->word, error);
            headword->meaning += line;
            filing.hashesReplaced += base.hashes;
            filing.controlBytesReplaced += base.controlBytes;
            any = true;
        }
        counts.named += any;
    }
    std::vector<bool> touched(kLetterCount);
    for (Entry& entry : added) {
        int letter = letterIndex(entry.word[0]);
        letters[letter].push_back(std::move(entry));
        touched[letter] = true;
        ++counts.entries;
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (!touched[letter]) continue;
        std::stable_sort(
            letters[letter].begin(), letters[letter].end(),
            [](const Entry& a, const Entry& b) { return ordersBefore(a.word, b.word); });
    }
    return true;
}
