#pragma once

#include "tests/packs/source_text.h"
#include "text/romanisation.h"

// The entries of a source whose headwords are written in another script as
// a romanised pack must hold them, by the build's documented rules (build
// --help, --romanise), read with code of the check's own: each form its
// first line names (the text of each part between its top-level commas,
// before its pronunciation, part of speech or note, after its tags; its
// word when it names none) gives each of its romanised forms that begins
// with a to z and is not the form itself, a space and the first form (or the
// form a "(FORM)" note opening the part names, when it is one of them); the
// entry's lines unchanged, but that for Japanese the first line loses the
// pronunciations of its forms written with kanji. An entry without such a
// form stays as it is. The letters of each romanised form are the tool's
// tables (text/romanisation.h), which define them and which the tests hold
// against ICU's transforms.
SourceTexts romanisedTexts(const SourceTexts& texts, Romanisation romanisation);
