#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/romanised_headwords.h"

namespace {

using testing::ElementsAreArray;

struct RomanisedEntryCase {
    const char* name;
    Romanisation romanisation;
    const char* word;
    const char* meaning;
    std::vector<std::string> words;  // the entries' words, in order
    std::string firstLine;           // of each entry's meaning
    std::size_t kanjiPronunciationsDropped = 0;
};

TEST(RomanisedHeadwords, GiveEachFormOfTheFirstLineItsTypedWords) {
    const RomanisedEntryCase cases[] = {
        {"OneGreekHeadword",
         Romanisation::kGreek,
         "πολίτης",
         "πολίτης /poˈlitis/ <n>\ncitizen\n",
         {"politis πολίτης"},
         "πολίτης /poˈlitis/ <n>"},
        // The headword as the line spells it, not as the key does.
        {"TheLinesSpelling",
         Romanisation::kSerbian,
         "њемачка",
         "Њемачка /ɲˈemɐtʃkɐ/\nGermany\n",
         {"njemacka Њемачка"},
         "Њемачка /ɲˈemɐtʃkɐ/"},
        // A comma inside a part of speech or a note divides no forms.
        {"APartOfSpeechWithAComma",
         Romanisation::kSanskrit,
         "अनषठन",
         "अनुष्ठान <n, नपुंसक> (कर्म, क्रिया)\nAusführung\n",
         {"anusthana अनुष्ठान"},
         "अनुष्ठान <n, नपुंसक> (कर्म, क्रिया)"},
        // Every reading, each in Hepburn and as spelled, shown with the
        // first form; the kanji's pronunciation left out, the reading's kept.
        {"KanjiAndTheirReading",
         Romanisation::kJapanese,
         "東京",
         "東京 /(en)tʃˈaɪniːz(ja)lˈe̞tə/, とうきょう /toːkʲoː/\n(noun)\nTokyo\n",
         {"tokyo 東京", "toukyou 東京"},
         "東京, とうきょう /toːkʲoː/",
         1},
        // A reading for one of the forms only is shown with that form; a note
        // that names no form is no such thing.
        {"AReadingOfOneForm",
         Romanisation::kJapanese,
         "あとあし",
         "後足 /x/, 後脚 /x/, あとあし /ˌäto̞ˈäɕi/,  (後脚) こうきゃく /kˌo̞ɯᵝkʲˈäkɯᵝ/\n(noun)\nhind "
         "leg\n",
         {"atoashi 後足", "kokyaku 後脚", "koukyaku 後脚"},
         "後足, 後脚, あとあし /ˌäto̞ˈäɕi/,  (後脚) こうきゃく /kˌo̞ɯᵝkʲˈäkɯᵝ/",
         2},
        {"ANoteThatIsNoForm",
         Romanisation::kJapanese,
         "いらしゃい",
         " [spec1]  いらっしゃい /ˌiɽäɕɕˈäi/,  (word containing irregular kana usage) いらしゃい "
         "/ˌiɽäɕˈäi/\n(noun)\ncome\n",
         {"irasshai いらっしゃい", "irashai いらっしゃい"},
         " [spec1]  いらっしゃい /ˌiɽäɕɕˈäi/,  (word containing irregular kana usage) いらしゃい "
         "/ˌiɽäɕˈäi/"},
        // A phrase with its particles as spoken too.
        {"APhrase",
         Romanisation::kJapanese,
         "今日は",
         "今日は /x/, こんにちは /kˌo̞nnitɕˈihä/\n(interjection (kandoushi))\nhello\n",
         {"konnichiha 今日は", "konnichiwa 今日は"},
         "今日は, こんにちは /kˌo̞nnitɕˈihä/",
         1},
        // Nothing to romanise: the entry stays as it is.
        {"LatinAlready", Romanisation::kGreek, "cd", "CD /siːdiː/\nCD\n", {"cd"}, "CD /siːdiː/"},
        {"NoTypableForm", Romanisation::kJapanese, "ー", "ー\nlong vowel mark\n", {"ー"}, "ー"},
    };
    for (const RomanisedEntryCase& c : cases) {
        std::vector<SourceEntry> entries = {{c.word, c.meaning, {}}};
        RomanisedCounts counts;
        romaniseHeadwords(c.romanisation, entries, counts);
        std::vector<std::string> words;
        for (const SourceEntry& entry : entries) {
            words.push_back(entry.word);
            EXPECT_EQ(entry.meaning.substr(0, entry.meaning.find('\n')), c.firstLine) << c.name;
        }
        EXPECT_THAT(words, ElementsAreArray(c.words)) << c.name;
        EXPECT_EQ(counts.kanjiPronunciationsDropped, c.kanjiPronunciationsDropped) << c.name;
    }
}

}  // namespace
