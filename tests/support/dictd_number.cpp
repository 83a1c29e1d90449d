/*
 * Writes and reads numbers in base 64, a digit's value being its position in kDigits, so 64 is
 * "BA".
 */
#include "tests/support/dictd_number.h"

#include <limits>

namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string dictdNumber(unsigned long long number) {
    std::string text;
    // The body runs at least once, so 0 gives "A".
    do {
        text.insert(text.begin(), kDigits[number % 64]);
        number /= 64;
    } while (number > 0);
    return text;
}

bool readDictdNumber(std::string_view text, unsigned long long& number) {
    if (text.empty()) return false;
    unsigned long long value = 0;
    for (char c : text) {
        std::size_t digit = kDigits.find(c);
        if (digit == std::string_view::npos) return false;
        // Tested before multiplying; value * 64 then leaves room for any digit.
        if (value > std::numeric_limits<unsigned long long>::max() / 64) return false;
        value = value * 64 + digit;
    }
    number = value;
    return true;
}
