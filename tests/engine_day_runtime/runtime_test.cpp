// The arithmetic and formatting of the freestanding engine program's runtime, against the processor's and
// the C library's own.
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <limits>
#include <string>

#include "sim/core/random.hpp"
#include "tests/engine_day/runtime/formatter.hpp"
#include "tests/engine_day/runtime/long_division.hpp"
#include "tests/engine_day/runtime/square_root.hpp"

namespace {

uint64_t bits_of(double value)
{
    return std::bit_cast<uint64_t>(value);
}

TEST(SquareRoot, IsCorrectlyRoundedOverTheWholeRangeOfDoubles)
{
    constexpr double kLimits[] = {std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  1,
                                  2,
                                  4,
                                  0.25,
                                  1e-300,
                                  3};
    // Compares bit patterns, so that an error in the last place shows.
    for (const double x : kLimits) EXPECT_EQ(bits_of(day::square_root(x)), bits_of(std::sqrt(x))) << x;

    // Any bit pattern of a positive finite double, subnormals included.
    sim::Random random(7);
    for (int i = 0; i < 200'000; ++i) {
        // The modulus is the pattern of infinity, so what remains has a clear sign bit and an
        // exponent field of at most 0x7FE.
        const uint64_t pattern = (uint64_t{random.next()} << 32 | random.next()) % 0x7FF0'0000'0000'0000;
        const double x = std::bit_cast<double>(pattern);
        ASSERT_EQ(bits_of(day::square_root(x)), bits_of(std::sqrt(x))) << std::hexfloat << x;
    }
}

TEST(SquareRoot, KeepsZerosAndInfinityAndGivesNanOutsideItsDomain)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(bits_of(day::square_root(0.0)), bits_of(0.0));
    // 0.0 and -0.0 compare equal as doubles; only their bits show that the sign was kept.
    EXPECT_EQ(bits_of(day::square_root(-0.0)), bits_of(-0.0));
    EXPECT_EQ(day::square_root(kInfinity), kInfinity);
    // The smallest negative subnormal must give NaN too, although it is next to -0.0, which is
    // returned as it is.
    for (const double x : {-1.0, -kInfinity, -std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(day::square_root(x))) << x;
    }
}

TEST(LongDivision, AgreesWithTheProcessorsDivideForDividendsAndDivisorsOfEveryLength)
{
    sim::Random random(11);
    // Keeps the low `bits` bits: 3 gives the mask 7. A length of 64 is apart because shifting a
    // 64-bit value by 64 is undefined.
    const auto of_length = [&](uint32_t bits) {
        const uint64_t value = uint64_t{random.next()} << 32 | random.next();
        return bits == 64 ? value : value & ((uint64_t{1} << bits) - 1);
    };
    for (int i = 0; i < 100'000; ++i) {
        const uint64_t dividend = of_length(random.below(64) + 1);
        // The low bit keeps the divisor from being 0, for which divide() traps.
        const uint64_t divisor = of_length(random.below(64) + 1) | 1;
        const day::Division result = day::divide(dividend, divisor);
        ASSERT_EQ(result.quotient, dividend / divisor) << dividend << " / " << divisor;
        ASSERT_EQ(result.remainder, dividend % divisor) << dividend << " % " << divisor;

        // The shift copies the sign bit down, so negative dividends stay negative while their
        // magnitudes vary.
        const auto signed_dividend = static_cast<int64_t>(dividend) >> random.below(64);
        // Either positive, as the shift clears the top bit, or -3. It is never 0 or -1, so the
        // built-in division below cannot trap or overflow on INT64_MIN.
        const int64_t signed_divisor = random.below(2) != 0 ? static_cast<int64_t>(divisor >> 1 | 1) : -3;
        const day::Division signed_result = day::divide_signed(signed_dividend, signed_divisor);
        ASSERT_EQ(static_cast<int64_t>(signed_result.quotient), signed_dividend / signed_divisor);
        ASSERT_EQ(static_cast<int64_t>(signed_result.remainder), signed_dividend % signed_divisor);
    }
}

TEST(LongDivision, HandlesDivisorsWithTheTopBitSet)
{
    constexpr uint64_t kTop = uint64_t{1} << 63;
    // Before the last bit the remainder is 2^63 - 1, less than the divisor; shifted, it becomes
    // 2^64 - 1 and still fits. One subtraction then leaves 2^63 - 2.
    const day::Division all = day::divide(UINT64_MAX, kTop + 1);
    EXPECT_EQ(all.quotient, 1U);
    EXPECT_EQ(all.remainder, kTop - 2);
    EXPECT_EQ(day::divide(kTop, kTop + 1).quotient, 0U);
    // The magnitude of INT64_MIN is 2^63, which negated as an unsigned value is 2^63 again and
    // reads back as INT64_MIN.
    EXPECT_EQ(static_cast<int64_t>(day::divide_signed(INT64_MIN, 1).quotient), INT64_MIN);
    // 2^63 is once 2^63 - 1 with 1 left over, and the remainder takes the dividend's sign.
    EXPECT_EQ(static_cast<int64_t>(day::divide_signed(INT64_MIN, INT64_MAX).remainder), -1);
}

/// The text and the result of sprintf_s() into `capacity` bytes.
struct Formatted {
    std::string text;
    int result;
};

Formatted formatted(size_t capacity, const char *format, ...)
{
    // The filler shows that an empty text comes from a terminator that was written. With capacity
    // 0 nothing is written, and the string's own terminator ends the text.
    std::string buffer(capacity, 'x');
    va_list arguments;
    va_start(arguments, format);
    const int result = day::format_bounded(buffer.data(), capacity, format, arguments);
    va_end(arguments);
    return {buffer.c_str(), result};
}

std::string text_of(const char *format, ...)
{
    char buffer[128];
    va_list arguments;
    va_start(arguments, format);
    // A text of more than 127 characters fails here as well, since the terminator needs the last
    // byte.
    EXPECT_EQ(day::format_bounded(buffer, sizeof buffer, format, arguments), 0) << format;
    va_end(arguments);
    return buffer;
}

TEST(Formatter, WritesWhatTheCLanguageSaysForEachFlagWidthPrecisionAndLength)
{
    EXPECT_EQ(text_of("%d|%i|%u", -5, 0, 4'000'000'000U), "-5|0|4000000000");
    EXPECT_EQ(text_of("%ld|%lld|%llu", -1L, INT64_MIN, UINT64_MAX),
              "-1|-9223372036854775808|18446744073709551615");
    // The length modifiers cut the argument down: 0x1FF keeps 0xFF, which is -1 as a signed char,
    // and 0x12345 keeps 0x2345, which is 9029.
    EXPECT_EQ(text_of("%hhd|%hu|%zu", 0x1FF, 0x12345, size_t{7}), "-1|9029|7");
    EXPECT_EQ(text_of("%x|%X|%08x|%04x|%02x", 0xBEEFU, 0xBEEFU, 0xBEEFU, 0x1U, 0xABCU),
              "beef|BEEF|0000beef|0001|abc");
    // An octal '#' raises the least number of digits to one more than the two of "10", which adds
    // the leading 0. A hexadecimal zero gets no prefix.
    EXPECT_EQ(text_of("%#x|%#o|%#x|%o", 255U, 8U, 0U, 8U), "0xff|010|0|10");
    // Zero padding goes between sign and digits: -42 takes three characters, so two zeros fill the
    // width of 5.
    EXPECT_EQ(text_of("[%5d][%-5d][%05d][%+d][% d]", 42, 42, -42, 3, 3), "[   42][42   ][-0042][+3][ 3]");
    // Precision 0 prints no digit at all for the value 0. Each '*' takes its width from the
    // arguments ahead of the value.
    EXPECT_EQ(text_of("[%.3d][%6.3d][%.0d][%*d][%-*d]", 7, -7, 0, 4, 1, 3, 2), "[007][  -007][][   1][2  ]");
    EXPECT_EQ(text_of("[%s][%5s][%-5s][%.1s][%c][%%]", "ab", "ab", "ab", "ab", 'z'),
              "[ab][   ab][ab   ][a][z][%]");
}

TEST(Formatter, FailsWithAnEmptyStringWhenTheTextDoesNotFitOrCannotBeFormatted)
{
    EXPECT_THAT(formatted(4, "abc").result, 0);
    EXPECT_EQ(formatted(4, "abc").text, "abc");
    // Three bytes leave room for two characters and the terminator, so the 'c' overflows.
    EXPECT_EQ(formatted(3, "abc").result, -1);
    EXPECT_EQ(formatted(3, "abc").text, "");
    EXPECT_EQ(formatted(8, "%d", -1234567).result, -1);
    EXPECT_EQ(formatted(16, "a %f", 1.5).result, -1) << "floating point is not supported";
    // The "a " is already in the buffer when the conversion fails; the terminator at index 0
    // discards it.
    EXPECT_EQ(formatted(16, "a %f", 1.5).text, "");
    EXPECT_EQ(formatted(0, "").result, -1);
}

}  // namespace
