/** @file
 *  The processor's 96 general-purpose pins, in three ports of 32.
 *
 *  An operation on a pin above 95, or before GPIO_AddrGet() has succeeded, does nothing. No lock is taken:
 *  threads that drive pins of one port serialise themselves. */
#ifndef BSP_GPIO_H
#define BSP_GPIO_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef enum { GPIO_OUT_ACTIVELY = 0, GPIO_OUT_OPENDRAIN = 1 } PPC1025GPIO_OD;
typedef enum { GPIO_LOW = 0, GPIO_HIGH = 1 } PPC1025GPIO_VALUE;
typedef enum { GPIO_DISABLE = 0, GPIO_OUTPUT = 1, GPIO_INPUT = 2, GPIO_INPUT_OUTPUT = 3 } PPC1025GPIO_DIR;
typedef enum { GPIO_FUNC0 = 0, GPIO_FUNC1 = 1, GPIO_FUNC2 = 2, GPIO_FUNC3 = 3 } PPC1025GPIO_FUNC;

/** One pin's configuration. */
typedef struct {
    PPC1025GPIO_OD enOD;
    PPC1025GPIO_VALUE enValue; /**< applied only to a pin that is an output */
    PPC1025GPIO_DIR enDir;
    PPC1025GPIO_FUNC enFunc;
} PPC1025GPIO_Data;

/** The address of the port registers; NULL until GPIO_AddrGet() succeeds. */
BSP_API extern void *g_stGpioBaseAddr;

/** Finds the port registers in the window "ccsbar". Changes nothing while that is not mapped. */
BSP_API void GPIO_AddrGet(void);

/** Set and clear a pin's data bit. */
BSP_API void GPIO_HiGpio(uint32_t u32Gpio);
BSP_API void GPIO_LowGpio(uint32_t u32Gpio);

/** @return a pin's data bit; 1 for a pin that cannot be reached. */
BSP_API uint32_t GPIO_GetGpio(uint32_t u32Gpio);

/** Make a pin an input or an output. */
BSP_API void GPIO_SetGpioIn(uint32_t u32Gpio);
BSP_API void GPIO_SetGpioOut(uint32_t u32Gpio);

/** Configures a pin; an output starts at its configured level.
 *  @return 0, or 1 after a message for NULL or a pin that cannot be reached. */
BSP_API uint32_t GPIO_ConfigGpio(uint32_t u32GpioNum, const PPC1025GPIO_Data *pConfigData);

BSP_END_DECLS

#endif
