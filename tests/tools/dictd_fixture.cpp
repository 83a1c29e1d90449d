#include "tests/tools/dictd_fixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "tests/tools/tool_test_support.h"

std::string dictdNumber(unsigned long long number) {
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[number % 64]);
        number /= 64;
    } while (number > 0);
    return text;
}

void writeDictd(const std::filesystem::path& base, const std::vector<Definition>& definitions,
                bool compressed) {
    std::string index;
    std::string dict;
    for (const Definition& definition : definitions) {
        index += definition.headword + "\t" + dictdNumber(dict.size()) + "\t" +
                 dictdNumber(definition.text.size()) + "\n";
        dict += definition.text;
    }
    writeBytes(base.string() + ".index", index);
    if (!compressed) {
        writeBytes(base.string() + ".dict", dict);
        return;
    }
    gzFile out = gzopen((base.string() + ".dict.dz").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(gzwrite(out, dict.data(), static_cast<unsigned>(dict.size())),
              static_cast<int>(dict.size()));
    ASSERT_EQ(gzclose(out), Z_OK);
}
