// Serbian and Macedonian in Latin letters, one Cyrillic letter for one or
// two Latin ones. Serbian by its own Latin alphabet, the marks folded as a
// keyboard without them types it (đ as dj, ž as z, ć and č as c, š as s);
// Macedonian by its official romanisation, with the digraphs people type
// where it writes marks (ǵ as gj, ḱ as kj, ž as zh, č as ch, š as sh).

#include <iterator>

#include "text/romanisation.h"
#include "text/sorted_rows.h"

namespace {

// Sorted by character.
const RomanisedRow kSerbian[] = {
    {U'а', "a"},  {U'б', "b"}, {U'в', "v"}, {U'г', "g"},  {U'д', "d"},  {U'е', "e"}, {U'ж', "z"},
    {U'з', "z"},  {U'и', "i"}, {U'к', "k"}, {U'л', "l"},  {U'м', "m"},  {U'н', "n"}, {U'о', "o"},
    {U'п', "p"},  {U'р', "r"}, {U'с', "s"}, {U'т', "t"},  {U'у', "u"},  {U'ф', "f"}, {U'х', "h"},
    {U'ц', "c"},  {U'ч', "c"}, {U'ш', "s"}, {U'ѐ', "e"},  {U'ђ', "dj"}, {U'ј', "j"}, {U'љ', "lj"},
    {U'њ', "nj"}, {U'ћ', "c"}, {U'ѝ', "i"}, {U'џ', "dz"},
};

const RomanisedRow kMacedonian[] = {
    {U'а', "a"},  {U'б', "b"},  {U'в', "v"},   {U'г', "g"}, {U'д', "d"},  {U'е', "e"},
    {U'ж', "zh"}, {U'з', "z"},  {U'и', "i"},   {U'к', "k"}, {U'л', "l"},  {U'м', "m"},
    {U'н', "n"},  {U'о', "o"},  {U'п', "p"},   {U'р', "r"}, {U'с', "s"},  {U'т', "t"},
    {U'у', "u"},  {U'ф', "f"},  {U'х', "h"},   {U'ц', "c"}, {U'ч', "ch"}, {U'ш', "sh"},
    {U'ѐ', "e"},  {U'ѓ', "gj"}, {U'ѕ', "dz"},  {U'ј', "j"}, {U'љ', "lj"}, {U'њ', "nj"},
    {U'ќ', "kj"}, {U'ѝ', "i"},  {U'џ', "dzh"},
};

template <std::size_t count>
std::string romanised(const RomanisedRow (&letters)[count], std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        const RomanisedRow* row = findRow(letters, count, c);
        if (row != nullptr)
            out += row->latin;
        else
            appendUnromanised(c, out);
    }
    return out;
}

}  // namespace

std::string romanisedSerbian(std::u32string_view text) {
    return romanised(kSerbian, text);
}

std::string romanisedMacedonian(std::u32string_view text) {
    return romanised(kMacedonian, text);
}
