// Japanese kana in Latin letters by modified Hepburn, in the two forms users
// type: Hepburn with its macrons folded (とうきょう "tokyo") and the kana
// spelled out one by one, as a Japanese keyboard takes them ("toukyou").
//   - katakana as the hiragana of the same sound; ヴ is vu, ヷ ヸ ヹ ヺ va vi ve vo
//   - a small ゃ ゅ ょ joins the kana before it: きゃ kya, しゃ sha, ちょ cho,
//     じゅ ju; a small ぁ ぃ ぅ ぇ ぉ too: ふぁ fa, てぃ ti, ちぇ che, うぃ wi,
//     いぇ ye; alone, each is its vowel or ya yu yo
//   - っ doubles the consonant after it, t before ch (まっちゃ matcha); at the
//     end, or before a vowel, it is not written
//   - ん is n, and n' before a vowel or y (しんよう shin'yo)
//   - Hepburn: a long vowel is written once (ああ a, うう u, ええ e, おお o,
//     おう o, ー not written); いい and えい stay ii and ei. Spelled out, every
//     kana is written and ー repeats the vowel before it (コーヒー koohii)
//   - ゐ ゑ を are i e o; a phrase (an expression, a greeting) is also given
//     with its particles as spoken: は and へ after the first kana are wa and
//     e (こんにちは konnichiwa)

#include <iterator>
#include <vector>

#include "text/romanisation.h"
#include "text/sorted_rows.h"

namespace {

// The hiragana, sorted by character; katakana are looked up as these.
const RomanisedRow kKana[] = {
    {U'ぁ', "a"},  {U'あ', "a"},  {U'ぃ', "i"},   {U'い', "i"},  {U'ぅ', "u"},   {U'う', "u"},
    {U'ぇ', "e"},  {U'え', "e"},  {U'ぉ', "o"},   {U'お', "o"},  {U'か', "ka"},  {U'が', "ga"},
    {U'き', "ki"}, {U'ぎ', "gi"}, {U'く', "ku"},  {U'ぐ', "gu"}, {U'け', "ke"},  {U'げ', "ge"},
    {U'こ', "ko"}, {U'ご', "go"}, {U'さ', "sa"},  {U'ざ', "za"}, {U'し', "shi"}, {U'じ', "ji"},
    {U'す', "su"}, {U'ず', "zu"}, {U'せ', "se"},  {U'ぜ', "ze"}, {U'そ', "so"},  {U'ぞ', "zo"},
    {U'た', "ta"}, {U'だ', "da"}, {U'ち', "chi"}, {U'ぢ', "ji"}, {U'っ', ""},    {U'つ', "tsu"},
    {U'づ', "zu"}, {U'て', "te"}, {U'で', "de"},  {U'と', "to"}, {U'ど', "do"},  {U'な', "na"},
    {U'に', "ni"}, {U'ぬ', "nu"}, {U'ね', "ne"},  {U'の', "no"}, {U'は', "ha"},  {U'ば', "ba"},
    {U'ぱ', "pa"}, {U'ひ', "hi"}, {U'び', "bi"},  {U'ぴ', "pi"}, {U'ふ', "fu"},  {U'ぶ', "bu"},
    {U'ぷ', "pu"}, {U'へ', "he"}, {U'べ', "be"},  {U'ぺ', "pe"}, {U'ほ', "ho"},  {U'ぼ', "bo"},
    {U'ぽ', "po"}, {U'ま', "ma"}, {U'み', "mi"},  {U'む', "mu"}, {U'め', "me"},  {U'も', "mo"},
    {U'ゃ', "ya"}, {U'や', "ya"}, {U'ゅ', "yu"},  {U'ゆ', "yu"}, {U'ょ', "yo"},  {U'よ', "yo"},
    {U'ら', "ra"}, {U'り', "ri"}, {U'る', "ru"},  {U'れ', "re"}, {U'ろ', "ro"},  {U'ゎ', "wa"},
    {U'わ', "wa"}, {U'ゐ', "i"},  {U'ゑ', "e"},   {U'を', "o"},  {U'ん', "n"},   {U'ゔ', "vu"},
    {U'ゕ', "ka"}, {U'ゖ', "ke"},
};

constexpr char32_t kLongVowel = U'ー';
constexpr char32_t kDoubling = U'っ';

// Katakana as hiragana, ヷ to ヺ as the syllables they are.
char32_t asHiragana(char32_t c, const char*& special) {
    special = nullptr;
    switch (c) {
        case U'ヷ':
            special = "va";
            return c;
        case U'ヸ':
            special = "vi";
            return c;
        case U'ヹ':
            special = "ve";
            return c;
        case U'ヺ':
            special = "vo";
            return c;
        default:
            break;
    }
    return c >= U'ァ' && c <= U'ヶ' ? c - (U'ァ' - U'ぁ') : c;
}

bool isSmallVowel(char32_t c) {
    return c == U'ぁ' || c == U'ぃ' || c == U'ぅ' || c == U'ぇ' || c == U'ぉ';
}

bool isSmallY(char32_t c) {
    return c == U'ゃ' || c == U'ゅ' || c == U'ょ';
}

bool isVowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

// One sound: a kana with the small kana it takes, or another character.
struct Syllable {
    std::string latin;
    bool kana = false;
    bool doubling = false;   // っ
    bool longVowel = false;  // ー
    bool particle = false;   // は or へ after the first kana
    std::string spoken;      // a particle as spoken: wa, e
    char32_t other = 0;      // a character that is no kana
};

// The kana before a small one, without its vowel: shi "sh", te "t", fu "f",
// u "w", i "y".
std::string stemOf(const std::string& latin) {
    if (latin == "i") return "y";
    if (latin == "u") return "w";
    if (latin.size() > 1 && isVowel(latin.back())) return latin.substr(0, latin.size() - 1);
    return latin;
}

// A small ゃ ゅ ょ after an i-row kana: kya, but sha, cha, ja.
std::string joinedY(const std::string& latin, const std::string& small) {
    std::string stem = stemOf(latin);
    const bool palatal = stem.size() >= 2 && (stem.compare(stem.size() - 2, 2, "sh") == 0 ||
                                              stem.compare(stem.size() - 2, 2, "ch") == 0);
    if (palatal || stem == "j") return stem + small.substr(1);
    return stem + small;
}

std::vector<Syllable> syllablesOf(std::u32string_view text) {
    std::vector<Syllable> syllables;
    std::size_t kanaSeen = 0;
    for (char32_t original : text) {
        const char* special = nullptr;
        const char32_t c = asHiragana(original, special);
        const RomanisedRow* row = findRow(kKana, std::size(kKana), c);
        if (special == nullptr && row == nullptr && c != kLongVowel) {
            Syllable other;
            other.other = original;
            syllables.push_back(other);
            kanaSeen = 0;
            continue;
        }
        Syllable* last = syllables.empty() || !syllables.back().kana || syllables.back().doubling
                             ? nullptr
                             : &syllables.back();
        if (c == kLongVowel) {
            Syllable mark;
            mark.kana = true;
            mark.longVowel = true;
            syllables.push_back(mark);
            continue;
        }
        const std::string latin = special ? special : row->latin;
        if (last != nullptr && !last->longVowel && !last->latin.empty() &&
            (isSmallY(c) || isSmallVowel(c))) {
            last->latin = isSmallY(c) ? joinedY(last->latin, latin) : stemOf(last->latin) + latin;
            last->particle = false;
            continue;
        }
        Syllable syllable;
        syllable.kana = true;
        syllable.latin = latin;
        syllable.doubling = c == kDoubling;
        if ((c == U'は' || c == U'へ') && kanaSeen > 0) {
            syllable.particle = true;
            syllable.spoken = c == U'は' ? "wa" : "e";
        }
        ++kanaSeen;
        syllables.push_back(syllable);
    }
    return syllables;
}

// Whether the vowel of after, a kana of a vowel alone, lengthens before.
bool lengthens(char before, const std::string& after) {
    if (after.size() != 1) return false;
    const char vowel = after[0];
    return (before == vowel && vowel != 'i') || (before == 'o' && vowel == 'u');
}

enum class Form { kHepburn, kSpelled, kSpoken };

std::string romanised(const std::vector<Syllable>& syllables, Form form) {
    std::string out;
    bool doubling = false;
    char lastVowel = 0;  // of the kana just written, for a long vowel after it
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const Syllable& syllable = syllables[i];
        if (!syllable.kana) {
            appendUnromanised(syllable.other, out);
            doubling = false;
            lastVowel = 0;
            continue;
        }
        if (syllable.doubling) {
            doubling = true;
            continue;
        }
        if (syllable.longVowel) {
            if (form == Form::kSpelled && lastVowel != 0) out += lastVowel;
            continue;
        }
        std::string latin =
            form == Form::kSpoken && syllable.particle ? syllable.spoken : syllable.latin;
        if (form != Form::kSpelled && lastVowel != 0 && lengthens(lastVowel, latin)) {
            lastVowel = 0;  // おおお is o, then o
            continue;
        }
        if (doubling && !isVowel(latin[0]) && latin != "n") {
            out += latin.compare(0, 2, "ch") == 0 ? 't' : latin[0];
        }
        doubling = false;
        out += latin;
        // ん before a vowel or y.
        if (latin == "n" && i + 1 < syllables.size() && syllables[i + 1].kana &&
            !syllables[i + 1].latin.empty() &&
            (isVowel(syllables[i + 1].latin[0]) || syllables[i + 1].latin[0] == 'y'))
            out += '\'';
        lastVowel = isVowel(latin.back()) ? latin.back() : 0;
    }
    return out;
}

}  // namespace

std::vector<std::string> romanisedJapanese(std::u32string_view text, bool phrase) {
    const std::vector<Syllable> syllables = syllablesOf(text);
    std::vector<std::string> forms;
    for (Form form : {Form::kHepburn, Form::kSpelled, Form::kSpoken}) {
        if (form == Form::kSpoken && !phrase) break;
        std::string latin = romanised(syllables, form);
        bool known = false;
        for (const std::string& other : forms) known = known || other == latin;
        if (!known) forms.push_back(std::move(latin));
    }
    return forms;
}
