// The bounded memory and string functions that the library imports. Plain C, so that any host can take them.
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stdio.h>
#include <string.h>

#include "bsp/host.h"

// What isspace() takes in the C locale, and so what sscanf skips.
static const char blanks[] = " \t\n\v\f\r";

static bool overlap(const void *first, const void *second, size_t count)
{
    const uintptr_t a = (uintptr_t)first;
    const uintptr_t b = (uintptr_t)second;
    return (a < b ? b - a : a - b) < count;
}

/// Puts at most `count` characters behind the first `kept` of the destination.
static int place_text(char *destination, size_t capacity, size_t kept, const char *source, size_t count)
{
    const size_t room = capacity - kept;
    const size_t length = source == NULL ? 0 : strnlen(source, count < room ? count : room);
    if (source == NULL || length == room) {
        destination[0] = '\0';
        return source == NULL ? EINVAL : ERANGE;
    }
    memmove(destination + kept, source, length);
    destination[kept + length] = '\0';
    return 0;
}

static int format_text(char *destination, size_t capacity, size_t count, const char *format,
                       va_list arguments)
{
    if (destination == NULL || capacity == 0) return -1;

    const bool may_cut = count < capacity;
    const size_t room = may_cut ? count + 1 : capacity;
    const int length = format == NULL ? -1 : vsnprintf(destination, room, format, arguments);
    if (length >= 0 && (size_t)length < room) return 0;
    if (length < 0 || !may_cut) destination[0] = '\0';
    return -1;
}

/// One conversion of a format that sscanf_s knows: '%', an optional '*', an optional width, an optional
/// size for a number, and its letter.
typedef struct {
    size_t length; /* of its text in the format */
    bool assigns;  /* false after '*', which takes no argument */
    size_t width;  /* 0 when none is given */
    char letter;
} conversion;

enum { widest_width = 10 }; /* digits of INT_MAX */
static const char number_letters[] = "diuoxX";
static const char *const number_sizes[] = {"hh", "h", "ll", "l", "j", "z", "t"};

static size_t size_length(const char *text)
{
    for (size_t i = 0; i < sizeof number_sizes / sizeof number_sizes[0]; ++i) {
        const size_t length = strlen(number_sizes[i]);
        if (strncmp(text, number_sizes[i], length) == 0) return length;
    }
    return 0;
}

/// Reads the conversion at `format`, which starts with '%'. False for one that sscanf_s does not know.
static bool read_conversion(const char *format, conversion *found)
{
    const char *at = format + 1;
    *found = (conversion){.assigns = true};
    if (*at == '%') {
        found->letter = '%';
        found->length = 2;
        return true;
    }
    if (*at == '*') {
        found->assigns = false;
        ++at;
    }
    const char *const width = at;
    for (; isdigit((unsigned char)*at); ++at) {
        const size_t digit = (size_t)(*at - '0');
        if (found->width > (INT_MAX - digit) / 10) return false;
        found->width = found->width * 10 + digit;
    }
    // A width of 0 leaves sscanf undefined; leading zeros, as in "%02x", are only digits to it. A width with
    // more digits than INT_MAX has would not fit the copy of the conversion that scan_number makes.
    if (at != width && (found->width == 0 || at - width > widest_width)) return false;
    const size_t size = size_length(at);
    at += size;
    // A size before 's' would ask for wide characters.
    const bool is_number = *at != '\0' && strchr(number_letters, *at) != NULL;
    if (!is_number && (*at != 's' || size != 0)) return false;
    found->letter = *at;
    found->length = (size_t)(at - format) + 1;
    return true;
}

/// True when every conversion of the format is one that sscanf_s knows.
static bool known_conversions(const char *format)
{
    conversion found;
    for (format = strchr(format, '%'); format != NULL; format = strchr(format + found.length, '%')) {
        if (!read_conversion(format, &found)) return false;
    }
    return true;
}

/// Each scan_ function returns what is left of the text, or NULL when it does not match.
static const char *scan_word(const char *text, const conversion *word, va_list *arguments)
{
    text += strspn(text, blanks);
    size_t length = strcspn(text, blanks);
    if (word->width != 0 && length > word->width) length = word->width;
    if (length == 0) return NULL;
    if (!word->assigns) return text + length;

    char *destination = va_arg(*arguments, char *);
    const unsigned capacity = va_arg(*arguments, unsigned);
    return strncpy_s(destination, capacity, text, length) == 0 ? text + length : NULL;
}

/// Leaves the number to sscanf, one conversion at a time, and asks it how much of the text it took.
static const char *scan_number(const char *text, const char *format, const conversion *number,
                               va_list *arguments)
{
    char single[32];
    int used = -1;
    if (sprintf_s(single, sizeof single, "%.*s%%n", (int)number->length, format) != 0) return NULL;
    if (!number->assigns) {
        sscanf(text, single, &used);
    } else {
        void *output = va_arg(*arguments, void *);
        if (output == NULL) return NULL;
        sscanf(text, single, output, &used);
    }
    return used >= 0 ? text + used : NULL;
}

static const char *scan_all(const char *text, const char *format, va_list *arguments)
{
    conversion found;
    for (; text != NULL && *format != '\0'; ++format) {
        if (isspace((unsigned char)*format)) {
            text += strspn(text, blanks);
        } else if (*format != '%') {
            text = *text == *format ? text + 1 : NULL;
        } else if (read_conversion(format, &found)) {
            if (found.letter == '%') {
                text += strspn(text, blanks);
                text = *text == '%' ? text + 1 : NULL;
            } else {
                text = found.letter == 's' ? scan_word(text, &found, arguments)
                                           : scan_number(text, format, &found, arguments);
            }
            format += found.length - 1;
        } else {
            return NULL;
        }
    }
    return text;
}

int memcpy_s(void *destination, size_t capacity, const void *source, size_t count)
{
    if (destination == NULL || source == NULL) return EINVAL;
    if (count > capacity) return ERANGE;
    if (overlap(destination, source, count)) return EINVAL;
    memcpy(destination, source, count);
    return 0;
}

int memset_s(void *destination, size_t capacity, int value, size_t count)
{
    if (destination == NULL) return EINVAL;
    if (count > capacity) return ERANGE;
    memset(destination, value, count);
    return 0;
}

int strcpy_s(char *destination, size_t capacity, const char *source)
{
    return strncpy_s(destination, capacity, source, SIZE_MAX);
}

int strncpy_s(char *destination, size_t capacity, const char *source, size_t count)
{
    if (destination == NULL || capacity == 0) return EINVAL;
    return place_text(destination, capacity, 0, source, count);
}

int strncat_s(char *destination, size_t capacity, const char *source, size_t count)
{
    if (destination == NULL || capacity == 0) return EINVAL;
    return place_text(destination, capacity, strnlen(destination, capacity), source, count);
}

int sprintf_s(char *destination, size_t capacity, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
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

int sscanf_s(const char *text, const char *format, ...)
{
    if (text == NULL || format == NULL || !known_conversions(format)) return -1;

    va_list arguments;
    va_start(arguments, format);
    const bool matched = scan_all(text, format, &arguments) != NULL;
    va_end(arguments);
    return matched ? 0 : -1;
}
