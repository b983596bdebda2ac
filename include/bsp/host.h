/** @file
 *  What the library imports. The host process defines these functions and exports them to the dynamic
 *  linker (link it with -rdynamic). */
#ifndef BSP_HOST_H
#define BSP_HOST_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** A debug command's function. It takes as many 32-bit integers as the command's usage text announces;
 *  the shell converts the pointer before the call and ignores any result. */
typedef void (*cmdline_func_t)(void);

/** One command of the host's debug shell. */
typedef struct {
    const char *command; /**< the words that the user types */
    cmdline_func_t func;
    const char *help;  /**< one line */
    const char *usage; /**< "[argcnt=N]" with the number of integer arguments, then free text */
} cmdline_t;

/** Prints on the host's console. The library ignores the result. */
BSP_IMPORT int DRV_Printf(const char *format, ...) BSP_PRINTF(1, 2);

/** Adds commands to the host's shell. The table stays valid for the life of the process.
 *  @return 0 on success. */
BSP_IMPORT uint32_t DRV_RegCmdList(const cmdline_t *pstCmdList, uint32_t ulCount);

/** Receives the result of a bounded call, good or bad, with the place of the call. */
BSP_IMPORT void DRV_SecJudge(int result, const char *function, const char *file, uint32_t line);

/* The bounded functions never write more than `capacity` bytes and return 0 on success. They fail for a
 * NULL pointer and for data that does not fit; a string destination is then left empty. */

/** Copies `count` bytes between buffers that do not overlap. */
BSP_IMPORT int memcpy_s(void *destination, size_t capacity, const void *source, size_t count);

/** Fills `count` bytes with `value`. */
BSP_IMPORT int memset_s(void *destination, size_t capacity, int value, size_t count);

/** Copies a string with its terminator. */
BSP_IMPORT int strcpy_s(char *destination, size_t capacity, const char *source);

/** Copies at most `count` characters of a string and terminates the copy. */
BSP_IMPORT int strncpy_s(char *destination, size_t capacity, const char *source, size_t count);

/** Appends at most `count` characters of a string and terminates the result. */
BSP_IMPORT int strncat_s(char *destination, size_t capacity, const char *source, size_t count);

/** Formats a string. Failure is negative; the library takes any other result for success. */
BSP_IMPORT int sprintf_s(char *destination, size_t capacity, const char *format, ...) BSP_PRINTF(3, 4);

/** Formats at most `count` characters; a longer text is cut and the result is negative. */
BSP_IMPORT int snprintf_s(char *destination, size_t capacity, size_t count, const char *format, ...)
    BSP_PRINTF(4, 5);

/** Parses like sscanf, but each "%s" takes a buffer and then its capacity as an unsigned int. It knows
 *  "%%", and "%s" and the numbers d, i, u, o, x and X with an optional '*' and a width of 1 to INT_MAX in at
 *  most 10 digits, a number also with a size hh, h, l, ll, j, z or t. A format with any other conversion
 *  ("%c", "%n", "%[", "%p", a floating-point one, "%0d", "%*%") is refused before anything is read. Parsing
 *  stops at the first field that does not match or fit; later outputs are left alone.
 *  @return 0 when the whole format matched, -1 otherwise. */
BSP_IMPORT int sscanf_s(const char *text, const char *format, ...);

BSP_END_DECLS

#endif
