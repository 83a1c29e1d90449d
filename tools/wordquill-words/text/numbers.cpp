#include "text/numbers.h"

std::string hexDigits(unsigned char byte) {
    static const char kHex[] = "0123456789ABCDEF";
    return {kHex[byte >> 4], kHex[byte & 0xF]};
}
