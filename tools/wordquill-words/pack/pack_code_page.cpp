/*
 * Settles the code page of a pack's word files, either by trying those of its languages or by
 * checking the one asked for. Both ways gather the needed letters with packLetters and test a page
 * with lettersNotHeld, whose empty result means that the page will do.
 */
#include "pack/pack_code_page.h"

#include "text/code_page.h"

std::vector<std::string> packLetters(const std::vector<const PackLanguage*>& languages,
                                     std::string_view letters) {
    std::string all;
    // The space put in before each language keeps its first letter from running into the last one
    // of the language before it.
    for (const PackLanguage* language : languages) all += " " + language->letters;
    all += " ";
    all += letters;
    std::vector<std::string> found;
    std::size_t start = 0;
    while ((start = all.find_first_not_of(' ', start)) != std::string::npos) {
        std::size_t end = all.find(' ', start);
        if (end == std::string::npos) end = all.size();
        found.push_back(all.substr(start, end - start));
        start = end;
    }
    return found;
}

std::string lettersNotHeld(const PackCodePage& page, const std::vector<std::string>& letters) {
    CodePage codePage;
    Conversion conversion;
    // A page that cannot be opened is reported in the place of missing letters: the text is not
    // empty, so both callers turn the page down.
    if (!parseCodePage(page.codePage, codePage) || !openConversion(codePage, conversion))
        return "(no table of code page " + page.codePage + ")";
    if (codePage.keepUtf8) return "";
    std::string missing;
    for (const std::string& letter : letters) {
        if (!holdsWhole(conversion, letter)) missing += (missing.empty() ? "" : " ") + letter;
    }
    return missing;
}

const PackCodePage* packCodePageFor(const std::vector<const PackLanguage*>& languages,
                                    std::string_view letters) {
    std::vector<std::string> needed = packLetters(languages, letters);
    const std::vector<const PackLanguage*> byNeed = languagesByNeed(languages);
    for (const PackLanguage* language : byNeed) {
        const PackCodePage* page = findPackCodePage(language->codePage);
        // utf-8 is passed over here, as it would hold any letters: a language listed with it would
        // win before the Windows code page of a later one was tried.
        if (page != nullptr && page->codePage != "utf-8" && lettersNotHeld(*page, needed).empty())
            return page;
    }
    return findPackCodePage("utf-8");
}

const PackCodePage* askedPackCodePage(std::string_view asked,
                                      const std::vector<const PackLanguage*>& languages,
                                      std::string_view letters, std::string& problem) {
    CodePage codePage;
    if (!parseCodePage(asked, codePage)) {
        problem = "--codepage takes " + codePageChoices() + ", not '" + std::string(asked) + "'";
        return nullptr;
    }
    // Searched by the parsed number and not by the text asked for, so spellings that parse to the
    // same number lead to one entry.
    const PackCodePage* page =
        findPackCodePage(codePage.keepUtf8 ? "utf-8" : std::to_string(codePage.number));
    if (page == nullptr) {
        problem =
            "code page " + std::string(asked) + " is not in the table of the packs' code pages";
        return nullptr;
    }
    std::string missing = lettersNotHeld(*page, packLetters(languages, letters));
    if (!missing.empty()) {
        problem = "code page " + page->codePage + " (" + page->name + ") cannot hold " + missing +
                  ", letters of the pack's languages: leave --codepage out for the code page "
                  "that holds them, or give --codepage utf-8";
        return nullptr;
    }
    return page;
}
