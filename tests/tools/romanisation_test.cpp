#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/romanisation.h"

namespace {

using testing::ElementsAreArray;

struct RomanisedCase {
    const char* headword;
    std::vector<std::string> forms;
};

void expectForms(Romanisation romanisation, const std::vector<RomanisedCase>& cases,
                 bool phrase = false) {
    for (const RomanisedCase& c : cases) {
        EXPECT_THAT(romanisedForms(romanisation, c.headword, phrase), ElementsAreArray(c.forms))
            << c.headword;
    }
}

// ELOT 743's letters one by one, and its rules with their contexts.
TEST(Romanisation, GreekByElot743) {
    expectForms(Romanisation::kGreek,
                {// Every letter, small and capital.
                 {"αβγδεζηθικλμνξοπρστυφχψω", {"avgdezithiklmnxoprstyfchpso"}},
                 {"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", {"avgdezithiklmnxoprstyfchpso"}},
                 {"ς", {"s"}},
                 // Accents go.
                 {"πολίτης", {"politis"}},
                 {"κώμη", {"komi"}},
                 {"ώρα", {"ora"}},
                 // αυ ευ ηυ: v before a vowel or β γ δ ζ λ μ ν ρ, f before θ κ
                 // ξ π σ τ φ χ ψ and at the end.
                 {"αυγή", {"avgi"}},
                 {"Αυγή", {"avgi"}},
                 {"αύρα", {"avra"}},
                 {"Ευρώπη", {"evropi"}},
                 {"ευαγγέλιο", {"evangelio"}},
                 {"ηύρα", {"ivra"}},
                 {"ευθύνη", {"efthyni"}},
                 {"αυτός", {"aftos"}},
                 {"ευχαριστώ", {"efcharisto"}},
                 {"ηυξήθη", {"ifxithi"}},
                 {"εύ", {"ef"}},
                 // ου is ou.
                 {"ουρανός", {"ouranos"}},
                 {"μπουζούκι", {"bouzouki"}},
                 // A diaeresis, or an accent on the first vowel, reads two
                 // vowels apart.
                 {"αϋπνία", {"aypnia"}},
                 {"προϋπόθεση", {"proypothesi"}},
                 {"άυλος", {"aylos"}},
                 {"ευφυΐα", {"effyia"}},
                 // γγ γκ γξ γχ.
                 {"άγγελος", {"angelos"}},
                 {"αγκάθι", {"agkathi"}},
                 {"σφίγξ", {"sfinx"}},
                 {"μελαγχολία", {"melancholia"}},
                 // μπ: b where a word begins or ends, mp inside.
                 {"μπαμπάς", {"bampas"}},
                 {"λάμπα", {"lampa"}},
                 {"η μπάλα", {"i bala"}},
                 {"κλαμπ", {"klab"}},
                 // The rest as it is: Latin letters without their marks,
                 // digits, spaces, hyphens.
                 {"CD-ROM", {"cd-rom"}},
                 {"ταξί-2", {"taxi-2"}},
                 {"café", {"cafe"}}});
}

TEST(Romanisation, SerbianByItsLatinAlphabet) {
    expectForms(Romanisation::kSerbian,
                {{"абвгдђежзијклљмнњопрстћуфхцчџш", {"abvgddjezzijklljmnnjoprstcufhccdzs"}},
                 {"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ", {"abvgddjezzijklljmnnjoprstcufhccdzs"}},
                 {"шећер", {"secer"}},
                 {"Ђорђе", {"djordje"}},
                 {"џак", {"dzak"}},
                 {"љубав", {"ljubav"}},
                 {"ѝ", {"i"}}});
}

TEST(Romanisation, MacedonianWithTheDigraphsPeopleType) {
    expectForms(Romanisation::kMacedonian,
                {{"абвгдѓежзѕијклљмнњопрстќуфхцчџш", {"abvgdgjezhzdzijklljmnnjoprstkjufhcchdzhsh"}},
                 {"причека", {"pricheka"}},
                 {"ѓубре", {"gjubre"}},
                 {"ќерка", {"kjerka"}},
                 {"џамија", {"dzhamija"}},
                 {"ѕвезда", {"dzvezda"}},
                 {"жена", {"zhena"}},
                 {"шума", {"shuma"}},
                 {"ѐ", {"e"}}});
}

// Hepburn's table, then the kana spelled out where that differs.
TEST(Romanisation, JapaneseByHepburnAndAsSpelled) {
    expectForms(Romanisation::kJapanese,
                {{"あいうえお", {"aiueo"}},
                 {"かきくけこ", {"kakikukeko"}},
                 {"さしすせそ", {"sashisuseso"}},
                 {"たちつてと", {"tachitsuteto"}},
                 {"なにぬねの", {"naninuneno"}},
                 {"はひふへほ", {"hahifuheho"}},
                 {"まみむめも", {"mamimumemo"}},
                 {"やゆよ", {"yayuyo"}},
                 {"らりるれろ", {"rarirurero"}},
                 {"わゐゑを", {"waieo"}},
                 {"がぎぐげご", {"gagigugego"}},
                 {"ざじずぜぞ", {"zajizuzezo"}},
                 {"だぢづでど", {"dajizudedo"}},
                 {"ばびぶべぼ", {"babibubebo"}},
                 {"ぱぴぷぺぽ", {"papipupepo"}},
                 // Katakana as the hiragana of the same sound.
                 {"カタカナ", {"katakana"}},
                 // Small ゃ ゅ ょ.
                 {"きゃきゅきょ", {"kyakyukyo"}},
                 {"しゃしゅしょ", {"shashusho"}},
                 {"ちゃちゅちょ", {"chachucho"}},
                 {"じゃじゅじょ", {"jajujo"}},
                 {"にゃひゃみゃりゃぎゃびゃぴゃ", {"nyahyamyaryagyabyapya"}},
                 // Small vowels, in words from other languages.
                 {"ファイル", {"fairu"}},
                 {"ティー", {"ti", "tii"}},
                 {"チェック", {"chekku"}},
                 {"ウィキ", {"wiki"}},
                 {"イェス", {"yesu"}},
                 {"ディスク", {"disuku"}},
                 // ヴ.
                 {"ヴァイオリン", {"vaiorin"}},
                 {"ヴ", {"vu"}},
                 // っ doubles, t before ch; at the end it is not written.
                 {"きって", {"kitte"}},
                 {"ざっし", {"zasshi"}},
                 {"まっちゃ", {"matcha"}},
                 {"あっ", {"a"}},
                 // ん, and n' before a vowel or y.
                 {"しんぶん", {"shinbun"}},
                 {"きんえん", {"kin'en"}},
                 {"しんよう", {"shin'yo", "shin'you"}},
                 {"こんにちは", {"konnichiha"}},
                 // Long vowels written once in Hepburn, spelled out as written.
                 {"とうきょう", {"tokyo", "toukyou"}},
                 {"おおさか", {"osaka", "oosaka"}},
                 {"くうき", {"kuki", "kuuki"}},
                 {"おかあさん", {"okasan", "okaasan"}},
                 {"おにいさん", {"oniisan"}},
                 {"せんせい", {"sensei"}},
                 {"ねえさん", {"nesan", "neesan"}},
                 // ー: not written in Hepburn, the vowel again as spelled.
                 {"コーヒー", {"kohi", "koohii"}},
                 {"ラーメン", {"ramen", "raamen"}}});
}

TEST(Romanisation, JapanesePhrasesAlsoWithTheirParticlesAsSpoken) {
    expectForms(Romanisation::kJapanese,
                {{"こんにちは", {"konnichiha", "konnichiwa"}},
                 {"こんばんは", {"konbanha", "konbanwa"}},
                 {"どこへいく", {"dokoheiku", "dokoeiku"}},
                 // The first kana is no particle.
                 {"はい", {"hai"}},
                 {"へいわ", {"heiwa"}}},
                true);
}

TEST(Romanisation, SanskritByIast) {
    expectForms(Romanisation::kSanskrit, {{"अनुष्ठान", {"anusthana"}},
                                          {"संस्कृतम्", {"samskrtam"}},
                                          {"धर्म", {"dharma"}},
                                          {"कृष्ण", {"krsna"}},
                                          {"ज्ञान", {"jnana"}},
                                          {"ऐश्वर्य", {"aisvarya"}},
                                          {"दुःख", {"duhkha"}},
                                          {"ओम्", {"om"}},
                                          {"गौरी", {"gauri"}},
                                          {"ऋषि", {"rsi"}},
                                          {"सोऽहम्", {"so'ham"}}});
}

TEST(Romanisation, IsKnownByItsName) {
    for (const RomanisationName& row : romanisationNames()) {
        Romanisation found = Romanisation::kNone;
        EXPECT_TRUE(romanisationNamed(row.name, found)) << row.name;
        EXPECT_EQ(found, row.romanisation) << row.name;
    }
    Romanisation found = Romanisation::kNone;
    EXPECT_FALSE(romanisationNamed("klingon", found));
    EXPECT_TRUE(romanisedForms(Romanisation::kNone, "λόγος").empty());
}

}  // namespace
