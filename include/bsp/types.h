/** @file
 *  What every public header needs.
 *
 *  Unless a function says otherwise, a status result is 0 for success and 1 for failure, and a getter
 *  of a value returns 0xFFFFFFFF when the value cannot be read. Integers have the same width on every
 *  target; only addresses and handles follow the size of a pointer. */
#ifndef BSP_TYPES_H
#define BSP_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define BSP_BEGIN_DECLS extern "C" {
#define BSP_END_DECLS }
#else
#define BSP_BEGIN_DECLS
#define BSP_END_DECLS
#endif

/** Marks a function or an object that the library exports. */
#define BSP_API __attribute__((visibility("default")))

/** Marks a function that the host process supplies to the library. */
#define BSP_IMPORT __attribute__((visibility("default")))

/** Lets the compiler check a printf-style format (parameter positions count from 1). */
#define BSP_PRINTF(format_at, arguments_at) __attribute__((format(printf, format_at, arguments_at)))

#endif
