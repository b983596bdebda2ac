#include "bsp/host.h"

#include <cinttypes>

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

/// Where the scanning tests put what they read, with a value that each field keeps when it is not written.
struct Scanned {
    int number = -1;
    int other = -1;
    uint64_t wide = 0;
    char word[6] = "-";
    char letter = '-';
    double real = -1;
    void *pointer = nullptr;

    bool operator==(const Scanned &) const = default;
};

TEST(Bounded, ScanningTakesWhatSscanfTakes)
{
    using Scan = int (*)(Scanned &);
    const std::tuple<const char *, Scan, Scanned> cases[] = {
        {"signed", [](Scanned &s) { return sscanf_s(" -12", "%d", &s.number); }, {.number = -12}},
        {"base from prefix", [](Scanned &s) { return sscanf_s("0x1f", "%i", &s.number); }, {.number = 31}},
        {"octal", [](Scanned &s) { return sscanf_s("017", "%o", &s.number); }, {.number = 15}},
        {"sizes",
         [](Scanned &s) { return sscanf_s("ffffffffff", "%" SCNx64, &s.wide); },
         {.wide = 0xFFFFFFFFFF}},
        {"widths",
         [](Scanned &s) { return sscanf_s("12345", "%3d%d", &s.number, &s.other); },
         {.number = 123, .other = 45}},
        {"widths with leading zeros",
         [](Scanned &s) { return sscanf_s("07012", "%02d%03d", &s.number, &s.other); },
         {.number = 7, .other = 12}},
        {"word width",
         [](Scanned &s) { return sscanf_s("abcdefghij 7", "%3s%*s %d", s.word, 6U, &s.number); },
         {.number = 7, .word = "abc"}},
        {"skipped number", [](Scanned &s) { return sscanf_s("1 2", "%*d %d", &s.number); }, {.number = 2}},
        {"percent sign", [](Scanned &s) { return sscanf_s("50 %", "%d%%", &s.number); }, {.number = 50}},
        {"every blank",
         [](Scanned &s) { return sscanf_s("\f\vboot\v", "%s", s.word, 6U); },
         {.word = "boot"}},
    };
    for (const auto &[what, scan, expected] : cases) {
        Scanned scanned;
        EXPECT_EQ(scan(scanned), 0) << what;
        EXPECT_TRUE(scanned == expected) << what;
    }
}

TEST(Bounded, ScanningRefusesAFormatWithAnyOtherConversionWhole)
{
    // Each format has a field that could be read before the one that is refused, and the refused
    // conversion gets an output of its own, so that a write through a missing argument is a crash.
    using Scan = int (*)(Scanned &);
    const std::pair<const char *, Scan> cases[] = {
        {"%c", [](Scanned &s) { return sscanf_s("x 5", "%c %d", &s.letter, &s.number); }},
        {"%c late", [](Scanned &s) { return sscanf_s("5 x", "%d %c", &s.number, &s.letter); }},
        {"%f", [](Scanned &s) { return sscanf_s("2 1.5", "%d %f", &s.number, &s.real); }},
        {"%lf", [](Scanned &s) { return sscanf_s("1.5 2", "%lf %d", &s.real, &s.number); }},
        {"%p", [](Scanned &s) { return sscanf_s("0x10 2", "%p %d", &s.pointer, &s.number); }},
        {"%[", [](Scanned &s) { return sscanf_s("ab 2", "%[a-z] %d", s.word, 6U, &s.number); }},
        {"%n", [](Scanned &s) { return sscanf_s("5", "%d%n", &s.number, &s.other); }},
        {"%0d", [](Scanned &s) { return sscanf_s("5", "%0d", &s.number); }},
        {"%ls", [](Scanned &s) { return sscanf_s("ab", "%ls", s.word, 6U); }},
        {"%Ld", [](Scanned &s) { return sscanf_s("5", "%Ld", &s.number); }},
        {"%*%", [](Scanned &s) { return sscanf_s("5%", "%d%*%", &s.number); }},
        {"% at the end", [](Scanned &s) { return sscanf_s("5", "%d%", &s.number); }},
        {"huge width", [](Scanned &s) { return sscanf_s("5", "%99999999999d", &s.number); }},
        {"long width",
         [](Scanned &s) {
             return sscanf_s("5 6", "%d %0000000000000000000000000000006d", &s.number, &s.other);
         }},
    };
    for (const auto &[what, scan] : cases) {
        Scanned scanned;
        EXPECT_NE(scan(scanned), 0) << what;
        EXPECT_TRUE(scanned == Scanned{}) << what;
    }
}

}  // namespace
