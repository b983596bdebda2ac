// The bounded memory and string functions that the library imports. Plain C, so that any host can take them.
#include <ctype.h>
#include <errno.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stdio.h>
#include <string.h>

#include "bsp/host.h"

static const char blanks[] = " \t\r\n";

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

/// Each scan_ function returns what is left of the text, or NULL when it does not match.
static const char *scan_word(const char *text, char *word, size_t capacity)
{
    text += strspn(text, blanks);
    const size_t length = strcspn(text, blanks);
    return length != 0 && strncpy_s(word, capacity, text, length) == 0 ? text + length : NULL;
}

static const char *scan_number(const char *text, const char *conversion, size_t length, void *number)
{
    char format[16];
    int used = 0;
    if (number == NULL || sprintf_s(format, sizeof format, "%.*s%%n", (int)length, conversion) != 0)
        return NULL;
    return sscanf(text, format, number, &used) == 1 ? text + used : NULL;
}

static const char *scan_all(const char *text, const char *format, va_list arguments)
{
    for (; text != NULL && *format != '\0'; ++format) {
        if (isspace((unsigned char)*format)) {
            text += strspn(text, blanks);
        } else if (*format != '%') {
            text = *text == *format ? text + 1 : NULL;
        } else {
            const char *conversion = format;
            format += strcspn(format, "diuoxXs");
            if (*format == '\0') return NULL;

            void *output = va_arg(arguments, void *);
            text = *format == 's' ? scan_word(text, output, va_arg(arguments, unsigned))
                                  : scan_number(text, conversion, (size_t)(format - conversion) + 1, output);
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
    if (text == NULL || format == NULL) return -1;

    va_list arguments;
    va_start(arguments, format);
    const bool matched = scan_all(text, format, arguments) != NULL;
    va_end(arguments);
    return matched ? 0 : -1;
}
