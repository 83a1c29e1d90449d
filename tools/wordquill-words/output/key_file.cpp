/*
 * Writes one file in two steps that share the trail: writeKeyPart creates the part and notes both
 * paths, and placeKey later renames the part over the key. placeKey takes an empty keyPart to mean
 * that there is nothing to place.
 */
#include "output/key_file.h"

#include "output/stop_signals.h"
#include "output/system_files.h"
#include "output/word_folder.h"
#include "text/path_text.h"
#include "text/system_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
bool isThere(int why) {
    return why == ERROR_FILE_EXISTS || why == ERROR_ALREADY_EXISTS;
}
#else
bool isThere(int why) {
    return why == EEXIST;
}
#endif

}  // namespace

bool writeKeyPart(Trail& trail, const fs::path& key, std::string_view text, std::string& error) {
    // Both paths are made before the file is, so that once it exists the trail is filled by moves
    // alone, with no allocation that could fail in between.
    fs::path part = partFileOf(key);
    fs::path named = key;
    StepGuard guard;
    bool made = false;
    int why = writeNewFile(part, text, made);
    if (why == 0) {
        trail.keyPart = std::move(part);
        trail.key = std::move(named);
        return true;
    }
    // made is false when the name was already taken, so a part this call did not create is left
    // alone.
    if (made) removeFile(part);
    error = isThere(why) ? pathText(part) +
                               ": is there, where the key is written first (a build ended "
                               "outright while writing it leaves it): remove it to write " +
                               pathText(key)
                         : pathText(key) + ": cannot be written: " + errorText(systemError(why));
    return false;
}

bool placeKey(Trail& trail, std::string& error) {
    if (trail.keyPart.empty()) return true;
    StepGuard guard;
    int why = replaceEntry(trail.keyPart, trail.key);
    if (why != 0) {
        removeFile(trail.keyPart);
        error = pathText(trail.key) + ": cannot be put in place: " + errorText(systemError(why)) +
                "; " + leftAsItWas("it") + ", and " + pathText(trail.out) +
                " holds the new word files";
    }
    trail.keyPart.clear();
    return why == 0;
}
