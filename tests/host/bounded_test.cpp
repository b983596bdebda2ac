#include "bsp/host.h"
#include "tests/support/board_test.hpp"

namespace {

TEST(Bounded, MemoryCallsRefuseWhatDoesNotFit)
{
    char bytes[5] = "....";
    EXPECT_NE(memcpy_s(bytes, 2, "abc", 3), 0);
    EXPECT_NE(memcpy_s(bytes, 4, bytes + 1, 2), 0);
    EXPECT_NE(memcpy_s(bytes, 4, nullptr, 1), 0);
    EXPECT_NE(memset_s(bytes, 2, 'x', 3), 0);
    EXPECT_STREQ(bytes, "....");
    EXPECT_EQ(memset_s(bytes, 3, 'x', 3), 0);
    EXPECT_EQ(memcpy_s(bytes, 2, "ab", 2), 0);
    EXPECT_STREQ(bytes, "abx.");
}

TEST(Bounded, AStringFitsWithItsTerminatorOrIsLeftEmpty)
{
    using Call = int (*)(char *);
    const std::tuple<Call, bool, const char *> cases[] = {
        {[](char *text) { return strcpy_s(text, 4, "abc"); }, true, "abc"},
        {[](char *text) { return strcpy_s(text, 4, "abcd"); }, false, ""},
        {[](char *text) { return strcpy_s(text, 4, nullptr); }, false, ""},
        {[](char *text) { return strncpy_s(text, 4, "abcdef", 3); }, true, "abc"},
        {[](char *text) { return strncpy_s(text, 4, "abcdef", 4); }, false, ""},
        {[](char *text) { return strncat_s(text, 4, "abcdef", 2); }, true, "xab"},
        {[](char *text) { return strncat_s(text, 4, "abcdef", 3); }, false, ""},
        {[](char *text) { return sprintf_s(text, 4, "%d", 123); }, true, "123"},
        {[](char *text) { return sprintf_s(text, 4, "%d", 1234); }, false, ""},
        {[](char *text) { return snprintf_s(text, 4, 2, "%d", 12); }, true, "12"},
        {[](char *text) { return snprintf_s(text, 4, 2, "%d", 1234); }, false, "12"},
    };
    for (const auto &[call, succeeds, expected] : cases) {
        char text[4] = "x";
        EXPECT_EQ(call(text) == 0, succeeds) << expected;
        EXPECT_STREQ(text, expected);
    }
}

TEST(Bounded, ScanningStopsAtTheFirstFieldThatDoesNotMatchOrFit)
{
    unsigned size = 0;
    char name[5] = {};
    EXPECT_EQ(sscanf_s("mtd3: 00020000 boot\n", "mtd3: %x %s", &size, name, 5U), 0);
    EXPECT_EQ(size, 0x20000U);
    EXPECT_STREQ(name, "boot");

    EXPECT_LT(sscanf_s("size boot", "%x %s", &size, name, 5U), 0);
    EXPECT_LT(sscanf_s("boots 7", "%s %x", name, 5U, &size), 0);
    EXPECT_EQ(size, 0x20000U);
    EXPECT_STREQ(name, "");
}

}  // namespace
