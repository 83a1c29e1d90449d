/*
 * Overwrites control bytes in place, so the text keeps its length.
 */
#include "text/control_bytes.h"

std::size_t replaceControlBytes(std::string& text) {
    std::size_t replaced = 0;
    for (char& c : text) {
        if (!isControlByte(c)) continue;
        c = ' ';
        ++replaced;
    }
    return replaced;
}
