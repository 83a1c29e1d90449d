/*
 * Gives irregular forms a place in sorted letter lists: a form without an entry gets one built
 * from the meanings of its bases, and a form that is already a headword has lines naming its bases
 * added to its meaning. Forms are first converted and grouped, then looked up by binary search, so
 * the lists must arrive sorted by ordersBefore. New entries wait in a separate list until the
 * lookups are done, then are appended and the lists they touched sorted again. One budget, opened
 * with the size of the existing entries, covers both kinds of addition.
 */
#include "filing/irregular_forms.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "sources/source_limits.h"
#include "store/byte_order.h"

namespace {

// The entry of letters whose word is word, or nullptr.
Entry* entryOf(WordStore& letters, std::string_view word) {
    int letter = word.empty() ? -1 : letterIndex(word[0]);
    if (letter < 0) return nullptr;
    LetterList& list = letters[letter];
    // Of several entries with an equal word, this finds the first.
    auto found = std::lower_bound(
        list.begin(), list.end(), word,
        [](const Entry& e, std::string_view w) { return ordersBefore(e.word, w); });
    return found != list.end() && found->word == word ? &*found : nullptr;
}

// A form in the code page, with each base it leads to and what it is of it.
struct FormBases {
    std::string form;
    std::vector<std::pair<std::string, std::string>> bases;  // base, phrase
};

std::vector<FormBases> groupByForm(const std::vector<IrregularForm>& forms,
                                   Conversion& conversion) {
    std::vector<FormBases> grouped;
    std::unordered_map<std::string, std::size_t> places;
    for (const IrregularForm& irregular : forms) {
        std::string form;
        std::string base;
        std::string phrase;
        convertText(conversion, irregular.form, form);
        convertText(conversion, irregular.base, base);
        convertText(conversion, irregular.phrase, phrase);
        // For a form seen before, emplace keeps the old index, so groups stay in order of first
        // mention: forms A, B, A give A index 0 and B index 1, and the third joins group 0.
        auto [place, isNew] = places.emplace(form, grouped.size());
        if (isNew) grouped.push_back({form, {}});
        std::vector<std::pair<std::string, std::string>>& bases = grouped[place->second].bases;
        // The same base with a different phrase is kept as a second reading.
        if (std::find(bases.begin(), bases.end(), std::make_pair(base, phrase)) == bases.end())
            bases.emplace_back(std::move(base), std::move(phrase));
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
    error = "the irregular form \"" + form + "\": " + error;
    return false;
}

}  // namespace

// A failure while new entries are being built leaves letters unchanged; one while "Also:" lines
// are being added leaves the earlier lines in place.
bool addIrregularForms(WordStore& letters, const std::vector<IrregularForm>& forms,
                       Conversion& conversion, IrregularFormCounts& counts, std::string& error) {
    std::vector<FormBases> grouped = groupByForm(forms, conversion);
    // The new entries are made before any meaning gains an "Also:" line, so
    // that a form shows its base's meaning as the source gives it.
    std::vector<Entry> added;
    // These pointers reach into the letter lists and the groups, so neither may grow or be
    // reordered until the loop over named has ended.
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
        if (form.form.empty() || letterIndex(form.form[0]) < 0) continue;
        Entry entry{form.form, {}};
        for (const auto& [base, phrase] : form.bases) {
            // New entries are not in letters yet, so a base that is itself only a new form is not
            // found here.
            const Entry* baseEntry = entryOf(letters, base);
            if (baseEntry == nullptr) continue;
            if (!entry.meaning.empty()) entry.meaning += "\r\n\r\n";
            entry.meaning += phrase + "\r\n" + baseEntry->meaning;
            if (!spendMoreText(budget, 0, entry.word.size() + entry.meaning.size(), error))
                return failAt(form.form, error);
        }
        // No base had an entry, so there is no meaning to show and the form is left out.
        if (entry.meaning.empty()) continue;
        if (!spendEntry(budget, entry.word.size() + entry.meaning.size(), error))
            return failAt(form.form, error);
        added.push_back(std::move(entry));
    }
    for (const auto& [headword, form] : named) {
        bool any = false;
        for (const auto& [base, phrase] : form->bases) {
            if (entryOf(letters, base) == nullptr) continue;
            std::string line = "\r\nAlso: " + phrase;
            std::size_t entrySoFar = headword->word.size() + headword->meaning.size() + line.size();
            if (!spendMoreText(budget, line.size(), entrySoFar, error))
                return failAt(headword->word, error);
            headword->meaning += line;
            any = true;
        }
        // Adds one per headword, however many lines it gained.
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
        // Appending put the new words at the end; entryOf finds them only once the order is
        // restored.
        std::stable_sort(
            letters[letter].begin(), letters[letter].end(),
            [](const Entry& a, const Entry& b) { return ordersBefore(a.word, b.word); });
    }
    return true;
}
