#include "tests/windows/generated_words.h"

#include <algorithm>
#include <random>

namespace {

// After the first letter, words are drawn from ten common letters, so that
// prefixes of two to six letters find runs of several words. Drawn from the
// raw generator rather than a distribution: the dictionary is the same with
// every standard library.
char randomLetter(std::mt19937& random) {
    static const char kLetters[] = "aeilnorstu";
    return kLetters[random() % 10];
}

std::string meaningOf(const std::string& word, int number) {
    std::string meaning = "meaning " + std::to_string(number) + " of " + word;
    if (number % 7 == 0) meaning += ",\r\nsecond line";
    if (number % 11 == 0) meaning += " caf\xE9";
    return meaning;
}

}  // namespace

Dictionary generateDictionary(std::uint32_t seed, int wordCount) {
    std::mt19937 random(seed);
    Dictionary dictionary;
    // Uneven weights, so that lists differ in length; s gets the most.
    int weights[26];
    int total = 0;
    for (int letter = 0; letter < 26; ++letter) {
        weights[letter] = letter == 's' - 'a' ? 60 : 5 + static_cast<int>(random() % 30);
        total += weights[letter];
    }
    int number = 0;
    for (int letter = 0; letter < 26; ++letter) {
        char first = static_cast<char>('a' + letter);
        LetterList& list = dictionary[first];
        int count = wordCount * weights[letter] / total;
        for (int i = 0; i < count; ++i) {
            std::string word(1, first);
            int length = 2 + static_cast<int>(random() % 9);
            for (int k = 1; k < length; ++k) word += randomLetter(random);
            list.push_back({word, ""});
        }
        // Plain byte order is the search's order for words of a to z alone.
        std::stable_sort(list.begin(), list.end(),
                         [](const Entry& a, const Entry& b) { return a.word < b.word; });
        for (Entry& entry : list) entry.meaning = meaningOf(entry.word, ++number);
    }
    return dictionary;
}

char largestLetter(const Dictionary& dictionary) {
    char largest = 'a';
    std::size_t size = 0;
    for (const auto& [letter, list] : dictionary) {
        if (list.size() > size) {
            largest = letter;
            size = list.size();
        }
    }
    return largest;
}

LetterList expectedEntries(const Dictionary& dictionary, const std::string& text) {
    const LetterList notFound = {{"No Result", "No Words Found"}};
    if (text.empty()) return {};
    if (text[0] < 'a' || text[0] > 'z') return notFound;
    auto found = dictionary.find(text[0]);
    if (found == dictionary.end()) return text.size() == 1 ? LetterList{} : notFound;
    if (text.size() == 1) return found->second;
    LetterList matches;
    for (const Entry& entry : found->second) {
        if (entry.word.compare(0, text.size(), text) == 0) matches.push_back(entry);
    }
    return matches.empty() ? notFound : matches;
}
