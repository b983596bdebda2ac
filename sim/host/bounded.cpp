// The bounded memory and string functions that the library imports.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bsp/host.h"

namespace {

// Compares the distance between the starts with the count, so a count of 0 does not overlap even
// for equal pointers. Integers are used because ordering pointers into different objects is
// unspecified.
bool overlap(const void *first, const void *second, size_t count)
{
    const auto a = reinterpret_cast<uintptr_t>(first);
    const auto b = reinterpret_cast<uintptr_t>(second);
    return (a < b ? b - a : a - b) < count;
}

/// Puts at most `count` characters behind the first `kept` of the destination.
int place_text(char *destination, size_t capacity, size_t kept, const char *source, size_t count)
{
    const size_t room = capacity - kept;
    // Reads no further than the count or the room, so the source needs no terminator within them.
    const size_t length = source == nullptr ? 0 : strnlen(source, count < room ? count : room);
    // A length equal to the room leaves no place for the terminator. With capacity 4, "abc" fits,
    // while "abcd" empties the destination and returns ERANGE, unless a count of 3 cuts it first.
    if (source == nullptr || length == room) {
        destination[0] = '\0';
        return source == nullptr ? EINVAL : ERANGE;
    }
    // Source and destination may overlap, which memcpy would not allow.
    std::memmove(destination + kept, source, length);
    destination[kept + length] = '\0';
    return 0;
}

int format_text(char *destination, size_t capacity, size_t count, const char *format, va_list arguments)
{
    if (destination == nullptr || capacity == 0) return -1;

    const bool may_cut = count < capacity;
    // A count below the capacity is a permitted cut. Capacity 8 and count 3 give a room of 4, so
    // "abcdef" leaves "abc", yet the result is still -1. Without such a count, text that is too
    // long leaves an empty string.
    const size_t room = may_cut ? count + 1 : capacity;
    const int length = format == nullptr ? -1 : std::vsnprintf(destination, room, format, arguments);
    if (length >= 0 && static_cast<size_t>(length) < room) return 0;
    if (length < 0 || !may_cut) destination[0] = '\0';
    return -1;
}

/// Scans the conversion at `format` and moves both cursors past it.
bool scan_field(const char *&text, const char *&format, va_list *arguments)
{
    const size_t length = std::strcspn(format, "diuoxXs");
    if (format[length] == '\0') return false;
    const std::string conversion(format, length + 1);
    format += conversion.size();

    void *output = va_arg(*arguments, void *);
    if (output == nullptr) return false;

    // "%n" stores how many characters were taken but does not count as a conversion, so success is
    // still 1.
    int used = -1;
    if (conversion.back() == 's') {
        // The caller must pass the capacity as an unsigned directly after the buffer's pointer.
        const unsigned capacity = va_arg(*arguments, unsigned);
        // As large as all the remaining text, so the word fits whatever its length; strcpy_s()
        // then checks it against the caller's capacity.
        std::string word(std::strlen(text) + 1, '\0');
        if (std::sscanf(text, (conversion + "%n").c_str(), word.data(), &used) != 1) return false;
        if (strcpy_s(static_cast<char *>(output), capacity, word.c_str()) != 0) return false;
    } else if (std::sscanf(text, (conversion + "%n").c_str(), output, &used) != 1) {
        return false;
    }
    text += used;
    return true;
}

bool scan(const char *text, const char *format, va_list *arguments)
{
    // Ends with the format, not the text: "12abc" matches "%d".
    while (*format != '\0') {
        if (*format == '%') {
            if (!scan_field(text, format, arguments)) return false;
        } else if (std::isspace(static_cast<uint8_t>(*format)) != 0) {
            text += std::strspn(text, " \t\r\n");
            // White space in the format also matches none in the text.
            ++format;
        } else if (*text++ != *format++) {
            return false;
        }
    }
    return true;
}

}  // namespace

int memcpy_s(void *destination, size_t capacity, const void *source, size_t count)
{
    if (destination == nullptr || source == nullptr) return EINVAL;
    if (count > capacity) return ERANGE;
    if (overlap(destination, source, count)) return EINVAL;
    std::memcpy(destination, source, count);
    return 0;
}

int memset_s(void *destination, size_t capacity, int value, size_t count)
{
    if (destination == nullptr) return EINVAL;
    if (count > capacity) return ERANGE;
    std::memset(destination, value, count);
    return 0;
}

int strcpy_s(char *destination, size_t capacity, const char *source)
{
    // SIZE_MAX leaves the capacity as the only limit.
    return strncpy_s(destination, capacity, source, SIZE_MAX);
}

int strncpy_s(char *destination, size_t capacity, const char *source, size_t count)
{
    if (destination == nullptr || capacity == 0) return EINVAL;
    return place_text(destination, capacity, 0, source, count);
}

int strncat_s(char *destination, size_t capacity, const char *source, size_t count)
{
    if (destination == nullptr || capacity == 0) return EINVAL;
    // A destination without a terminator counts as full: the room is 0, and the call empties it
    // and returns ERANGE.
    return place_text(destination, capacity, strnlen(destination, capacity), source, count);
}

int sprintf_s(char *destination, size_t capacity, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The capacity doubles as the count, which rules out a permitted cut.
    const int result = format_text(destination, capacity, capacity, format, arguments);
    va_end(arguments);
    return result;
}

int snprintf_s(char *destination, size_t capacity, size_t count, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int result = format_text(destination, capacity, count, format, arguments);
    va_end(arguments);
    return result;
}

// Returns 0 for a full match, not the number of fields as sscanf does. Fields before a mismatch
// have already been written.
int sscanf_s(const char *text, const char *format, ...)
{
    if (text == nullptr || format == nullptr) return -1;

    va_list arguments;
    va_start(arguments, format);
    const bool matched = scan(text, format, &arguments);
    va_end(arguments);
    return matched ? 0 : -1;
}
