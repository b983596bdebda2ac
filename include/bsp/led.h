/** @file
 *  The LEDs. The top byte of an LED's number chooses what drives it: 0 a CPLD bit, 1 a GPIO pin, 2 a function
 *  of the host's; a higher one falls to the highest of those in use, and 0xFF is invalid. A light value other
 *  than 0 means on. Nothing here takes a lock. */
#ifndef BSP_LED_H
#define BSP_LED_H

#include "bsp/board_types.h"

BSP_BEGIN_DECLS

/** Switches an LED. @return 0 or 1. */
typedef uint32_t (*pFuncLedCtrl)(uint32_t u32LedNum, uint32_t u32Light);

/** Renumbers an LED. @return 0 when the output is to be used. */
typedef uint32_t (*pFuncLedGetTransformNum)(uint32_t u32LedNum, uint32_t *pu32ActualNum);

/** An LED with its mode: 0 on, 1 off, 2 changing every 120 ms, 3 changing every second. */
typedef struct {
    uint32_t u32LedId;
    uint32_t u32Light;
} BSPLED_LightCtrl;

typedef struct {
    uint32_t u32TrunCounter; /**< ticks since the run LED changed */
    uint32_t u32FreqCounter; /**< ticks between two changes; 0 stops it */
    uint32_t u32RunState;    /**< its next light value */
    uint32_t u32RunFlag;     /**< its number */
    uint32_t u32DftFlag;     /**< 0 is the test mode */
} ST_LED_RUN_CTRL_STATE;

/** The control function of each top byte, the renumbering hook, and the run LED's state. */
BSP_API extern BoardCfgDbItem g_astBspLedCtrlMap[4];
BSP_API extern pFuncLedGetTransformNum g_pFuncGetLedNum;
BSP_API extern ST_LED_RUN_CTRL_STATE g_stBspLedCtrlState;

/** The remembered modes, and how many of the entries are in use. */
BSP_API extern BSPLED_LightCtrl g_pstBspLedList[16];
BSP_API extern uint32_t g_u32BspLedMaxNum;

/** Switches an LED, after the hook has renumbered it. Does nothing and gives 0 in test mode.
 *  @return 1 for an invalid number, else the control function's result. */
BSP_API uint32_t BSPLED_CtrlLed(uint32_t u32LedNum, uint32_t u32Light);

/** The same without the hook; does nothing and gives 0 while the test flag is 1. */
BSP_API uint32_t BSPLED_CtrlLedDft(uint32_t u32LedNum, uint32_t u32Light);

/** Drives an LED's pin. @return 0, or 1 when the board's GPIO LED map has none for it. */
BSP_API uint32_t BSPLED_GpioCtrlLed(uint32_t u32LedNum, uint32_t u32Light);

/** Fills the still empty row of that key, which is 0x02000000. @return 0, or 1 when there is none. */
BSP_API uint32_t BSPLED_RegCtrlFunc(uint32_t u32Key, pFuncLedCtrl pFunc);

/** Sets the renumbering hook; NULL removes it. */
BSP_API void BSPLED_RegLedTransformFunc(pFuncLedGetTransformNum pFunc);

/** Sets an LED's mode. Only the first 16 LEDs ever named are remembered, and so can blink. */
BSP_API void BSPLED_SetLedMode(uint32_t u32LedNum, uint32_t u32Mode);

/** Clears the remembered modes and starts the task that blinks. @return the result of BSP_taskCreate(). */
BSP_API int BSPLED_LedListInit(void);

/** That task's body, which never returns. */
BSP_API void *BSPLED_LedRunTask(void *arg);

/** The host's tick for the run LED, which changes on every twelfth call. */
BSP_API void BSPLED_RunLed(void);

/** Chooses the LED that the tick drives. */
BSP_API void BSPLED_SetRunLedNum(uint32_t u32LedNum);

/** Set and get the test flag: 0 test mode, 1 normal. The setter returns 0. */
BSP_API uint32_t BSPLED_StartDft(uint32_t u32Mode);
BSP_API uint32_t BSPLED_GetDftMode(void);

/** Takes the run LED, 0x01000000, from the kernel and switches it on (0) or off (1), or hands it back (2). */
BSP_API void BSPLDE_SetRunLedMode(uint32_t lightmode);

BSP_END_DECLS

#endif
