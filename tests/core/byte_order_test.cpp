#include "store/byte_order.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct OrderCase {
    std::string before;
    std::string after;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.before) << " < " << testing::PrintToString(c.after);
}

class OrdersBefore : public testing::TestWithParam<OrderCase> {};

TEST_P(OrdersBefore, IsSignedBytesWithTheEndReadingAsZero) {
    const OrderCase& c = GetParam();
    EXPECT_TRUE(ordersBefore(c.before, c.after));
    EXPECT_FALSE(ordersBefore(c.after, c.before));
    EXPECT_FALSE(ordersBefore(c.before, c.before));
}

INSTANTIATE_TEST_SUITE_P(Cases, OrdersBefore,
                         testing::Values(OrderCase{"cab", "cabin"},  // a word before its extensions
                                         OrderCase{"cabin",
                                                   "cable"},  // plain byte order below 0x80
                                         OrderCase{"Zebra", "apple"},     // no case folding
                                         OrderCase{"na\xEFve", "naive"},  // 0xEF reads as -17
                                         OrderCase{"no\xE9l", "no"},      // below the end of a word
                                         OrderCase{"a\x80", "a\xFF"},     // -128 before -1
                                         OrderCase{"azz", "a\x7F"},  // 0x7F is the largest byte
                                         OrderCase{"a", "a\x01"}));  // the end reads as 0, not 1

TEST(CompareSigned, LooksOnlyAtTheGivenPositions) {
    EXPECT_EQ(compareSigned("xbc", "ybc", 1, 3), 0);
    EXPECT_LT(compareSigned("ab", "abc", 0, 3), 0);
    EXPECT_GT(compareSigned("abd", "abc", 2, 3), 0);
    EXPECT_EQ(compareSigned("abd", "abc", 0, 2), 0);
}

}  // namespace
