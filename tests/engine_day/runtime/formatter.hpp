// The formatting of printf(), for the engine's texts: integers, characters, strings and pointers, with
// flags, width, precision and length modifiers. A conversion beyond these (floating point, %n) fails the
// whole text rather than guess at its argument.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace day {

/// Where the characters go: a bounded buffer, which the console's sink drains whenever it fills.
class Sink {
public:
    /// Takes the characters of a full buffer, and tells whether it could.
    using Drain = bool (*)(const char *characters, size_t count);

    Sink(char *buffer, size_t capacity, Drain drain = nullptr)
        : buffer_(buffer), capacity_(capacity), drain_(drain)
    {}

    void put(char character)
    {
        if (used_ == capacity_ && !flush()) {
            overflowed_ = true;
            return;
        }
        buffer_[used_++] = character;
        ++count_;
    }

    void repeat(char character, int times)
    {
        for (; times > 0; --times) put(character);
    }

    /// Empties the buffer into the drain; a string buffer has none.
    bool flush()
    {
        if (drain_ == nullptr) return false;
        const bool written = drain_(buffer_, used_);
        used_ = 0;
        failed_ = failed_ || !written;
        return true;
    }

    [[nodiscard]] size_t used() const { return used_; }
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] bool failed() const { return failed_ || overflowed_; }
    void fail() { failed_ = true; }

private:
    char *buffer_;
    size_t capacity_;
    Drain drain_;
    size_t used_ = 0;
    int count_ = 0;
    bool overflowed_ = false;
    bool failed_ = false;
};

namespace format_parts {

/// The variable arguments, held so that the functions below take them one by one: a va_list does not pass by
/// reference on every target.
struct Arguments {
    va_list list;
};

struct Directive {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zeros = false;
    int width = 0;
    int precision = -1;  ///< none
    char length = ' ';   ///< 'H' for hh, 'h', 'l', 'L' for ll, 'z', 'j', 't'
    char conversion = '\0';
};

inline int read_number(const char *&format)
{
    int value = 0;
    while (*format >= '0' && *format <= '9') value = value * 10 + (*format++ - '0');
    return value;
}

/// Parses what follows a '%'. The width and precision may come from the arguments.
inline Directive parse(const char *&format, Arguments &arguments)
{
    Directive directive;
    for (;; ++format) {
        if (*format == '-')
            directive.left = true;
        else if (*format == '+')
            directive.plus = true;
        else if (*format == ' ')
            directive.space = true;
        else if (*format == '#')
            directive.alternate = true;
        else if (*format == '0')
            directive.zeros = true;
        else
            break;
    }
    if (*format == '*') {
        ++format;
        directive.width = va_arg(arguments.list, int);
        if (directive.width < 0) {
            directive.left = true;
            directive.width = -directive.width;
        }
    } else {
        directive.width = read_number(format);
    }
    if (*format == '.') {
        ++format;
        if (*format == '*') {
            ++format;
            directive.precision = va_arg(arguments.list, int);
            if (directive.precision < 0) directive.precision = -1;
        } else {
            directive.precision = read_number(format);
        }
    }
    if (*format == 'h' || *format == 'l') {
        directive.length = *format++;
        if (*format == directive.length) {
            directive.length = directive.length == 'h' ? 'H' : 'L';
            ++format;
        }
    } else if (*format == 'z' || *format == 'j' || *format == 't') {
        directive.length = *format++;
    }
    if (*format != '\0') directive.conversion = *format++;
    return directive;
}

inline uint64_t unsigned_argument(const Directive &directive, Arguments &arguments)
{
    switch (directive.length) {
        case 'H': return static_cast<unsigned char>(va_arg(arguments.list, unsigned));
        case 'h': return static_cast<unsigned short>(va_arg(arguments.list, unsigned));
        case 'l': return va_arg(arguments.list, unsigned long);
        case 'L': return va_arg(arguments.list, unsigned long long);
        case 'z': return va_arg(arguments.list, size_t);
        case 'j': return va_arg(arguments.list, uintmax_t);
        case 't': return static_cast<uint64_t>(va_arg(arguments.list, ptrdiff_t));
        default: return va_arg(arguments.list, unsigned);
    }
}

inline int64_t signed_argument(const Directive &directive, Arguments &arguments)
{
    switch (directive.length) {
        case 'H': return static_cast<signed char>(va_arg(arguments.list, int));
        case 'h': return static_cast<short>(va_arg(arguments.list, int));
        case 'l': return va_arg(arguments.list, long);
        case 'L': return va_arg(arguments.list, long long);
        case 'z': return static_cast<int64_t>(va_arg(arguments.list, size_t));
        case 'j': return va_arg(arguments.list, intmax_t);
        case 't': return va_arg(arguments.list, ptrdiff_t);
        default: return va_arg(arguments.list, int);
    }
}

/// Pads to the width on the side that the directive asks for, around `body` characters.
template <typename Body>
void padded(Sink &sink, const Directive &directive, int length, Body body)
{
    if (!directive.left) sink.repeat(' ', directive.width - length);
    body();
    if (directive.left) sink.repeat(' ', directive.width - length);
}

inline void put_integer(Sink &sink, const Directive &directive, uint64_t value, bool negative)
{
    const bool upper = directive.conversion == 'X';
    const unsigned base = directive.conversion == 'o' ? 8 : directive.conversion == 'x' || upper ? 16 : 10;
    char digits[24];
    int count = 0;
    for (uint64_t rest = value; rest != 0; rest /= base) {
        const auto digit = static_cast<char>(rest % base);
        digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : (upper ? 'A' : 'a') + digit - 10);
    }

    const bool is_signed = directive.conversion == 'd' || directive.conversion == 'i';
    const char sign = negative                       ? '-'
                      : is_signed && directive.plus  ? '+'
                      : is_signed && directive.space ? ' '
                                                     : '\0';
    const char *prefix = "";
    if (directive.alternate && base == 16 && value != 0) prefix = upper ? "0X" : "0x";
    if (directive.conversion == 'p') prefix = "0x";
    const int prefix_length = prefix[0] == '\0' ? 0 : 2;

    // A precision is the least number of digits; an octal '#' asks for a leading 0.
    int least = directive.precision < 0 ? 1 : directive.precision;
    if (directive.alternate && base == 8 && least <= count) least = count + 1;
    const int zeros = least > count ? least - count : 0;
    int length = (sign != '\0') + prefix_length + zeros + count;

    Directive layout = directive;
    int fill = 0;
    if (directive.zeros && !directive.left && directive.precision < 0 && directive.width > length) {
        fill = directive.width - length;
        length = directive.width;
        layout.width = 0;
    }
    padded(sink, layout, length, [&] {
        if (sign != '\0') sink.put(sign);
        for (int i = 0; i < prefix_length; ++i) sink.put(prefix[i]);
        sink.repeat('0', fill + zeros);
        while (count > 0) sink.put(digits[--count]);
    });
}

inline void put_text(Sink &sink, const Directive &directive, const char *text)
{
    if (text == nullptr) text = "(null)";
    int length = 0;
    while (text[length] != '\0' && (directive.precision < 0 || length < directive.precision)) ++length;
    padded(sink, directive, length, [&] {
        for (int i = 0; i < length; ++i) sink.put(text[i]);
    });
}

}  // namespace format_parts

/// Formats into a sink; sink.failed() tells of a conversion that is not supported.
inline void format_into(Sink &sink, const char *format, va_list list)
{
    using namespace format_parts;
    if (format == nullptr) return sink.fail();
    Arguments arguments;
    va_copy(arguments.list, list);
    while (*format != '\0') {
        if (*format != '%') {
            sink.put(*format++);
            continue;
        }
        ++format;
        const Directive directive = parse(format, arguments);
        switch (directive.conversion) {
            case '%': sink.put('%'); break;
            case 'c':
                padded(sink, directive, 1, [&] { sink.put(static_cast<char>(va_arg(arguments.list, int))); });
                break;
            case 's': put_text(sink, directive, va_arg(arguments.list, const char *)); break;
            case 'd':
            case 'i': {
                const int64_t value = signed_argument(directive, arguments);
                const uint64_t magnitude =
                    value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
                put_integer(sink, directive, magnitude, value < 0);
                break;
            }
            case 'u':
            case 'o':
            case 'x':
            case 'X': put_integer(sink, directive, unsigned_argument(directive, arguments), false); break;
            case 'p':
                put_integer(sink, directive, reinterpret_cast<uintptr_t>(va_arg(arguments.list, void *)),
                            false);
                break;
            default:
                sink.fail();
                va_end(arguments.list);
                return;
        }
    }
    va_end(arguments.list);
}

/// sprintf_s(): 0 for a whole text with its terminator within `capacity`, else -1 and an empty string.
inline int format_bounded(char *destination, size_t capacity, const char *format, va_list arguments)
{
    if (destination == nullptr || capacity == 0) return -1;
    Sink sink(destination, capacity - 1);  // room for the terminator
    format_into(sink, format, arguments);
    destination[sink.failed() ? 0 : sink.used()] = '\0';
    return sink.failed() ? -1 : 0;
}

}  // namespace day
