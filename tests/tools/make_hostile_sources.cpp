// hostile-sources: writes the hostile dictionaries of the hostile source
// test, so that bench/hostile_sources.sh can time the real tool on them (the
// cases of a hostile output folder are the test's alone).
//   hostile-sources            lists the cases, one per line
//   hostile-sources NAME DIR   writes case NAME into DIR, then prints its
//                              build arguments, one per line
#include <iostream>
#include <string>

#include "tests/tools/hostile_sources.h"

int main(int argc, char** argv) {
    if (argc == 1) {
        for (const HostileSource& source : hostileSources()) {
            if (source.out == nullptr && source.run == nullptr) std::cout << source.name << "\n";
        }
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: hostile-sources [NAME DIR]\n";
        return 2;
    }
    for (const HostileSource& source : hostileSources()) {
        if (source.name != std::string(argv[1])) continue;
        for (const std::string& arg : source.write(argv[2])) std::cout << arg << "\n";
        return 0;
    }
    std::cerr << "hostile-sources: no case named " << argv[1] << "\n";
    return 2;
}
