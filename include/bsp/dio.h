/** @file
 *  The description of a board's digital I/O pins. It is kept for the host; the library never reads it. */
#ifndef BSP_DIO_H
#define BSP_DIO_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

#define DIO_PIN_COUNT 16

/** What drives the pins. */
typedef enum {
    e_DIO_TYPE_GPIO = 0,
    e_DIO_TYPE_9555_8BITS_PERPORT = 1,
    e_DIO_TYPE_9555_16BITS_PERPORT = 2,
    e_DIO_TYPE_CPLD = 3,
    e_DIO_TYPE_MCU = 4
} e_DIO_Type;

/** A function that only the host calls, after converting the pointer to its real type. */
typedef void (*t_dio_func)(void);

typedef struct {
    uint32_t u32Bits; /**< entries used in the three arrays */
    uint32_t u32DirectionRegAddress;
    uint32_t u32DirectionRegMask;
    uint32_t u32RegAddress[4];
    uint32_t u32RegMask[4];
    uint32_t u32PullHighValue[4];
} t_dio_cpld_pin;

typedef struct {
    t_dio_cpld_pin astPin[DIO_PIN_COUNT];
    void (*p_cpld_ReadReg)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut);
    void (*p_cpld_WriteReg)(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData);
} t_dio_cpld_cfg;

typedef struct {
    uint32_t u32PinUsed[DIO_PIN_COUNT];
    t_dio_func p_Gpio_GetValue;
    t_dio_func p_Gpio_SetValue;
    t_dio_func p_Gpio_LowGpio;
    t_dio_func p_Gpio_HiGpio;
    t_dio_func p_Gpio_GetDirection;
    t_dio_func p_Gpio_SetDirection;
    t_dio_func p_Gpio_SetOut;
    t_dio_func p_Gpio_SetIn;
} t_dio_gpio_cfg;

typedef struct {
    uint32_t u32PinUsed[DIO_PIN_COUNT];
    t_dio_func p_9555_ReadReg;
    t_dio_func p_9555_WriteReg;
    t_dio_func p_9555_SetPin;
    t_dio_func p_9555_GetPin;
    t_dio_func p_9555_SetDirection;
    t_dio_func p_9555_GetDirection;
} t_dio_9555_cfg;

typedef struct {
    uint32_t u32PinUsed[DIO_PIN_COUNT];
    t_dio_func p_set_gpio_direction;
    t_dio_func p_get_gpio_direction;
    t_dio_func p_get_gpio_state;
    t_dio_func p_set_gpio_state;
    t_dio_func p_evnet_handler;
} t_dio_mcu_cfg;

typedef struct {
    uint32_t u32Count; /**< pins in use */
    uint32_t u32DirectionAttr[DIO_PIN_COUNT];
    uint32_t u32DirectionOutVal[DIO_PIN_COUNT];
    uint32_t u32LevelHighVal[DIO_PIN_COUNT];
    uint32_t u32IsNeedCreateTask;
    e_DIO_Type eType; /**< selects the member of `Cfg` */
    union {
        t_dio_cpld_cfg stCpld;
        t_dio_gpio_cfg stGpio;
        t_dio_9555_cfg st9555;
        t_dio_mcu_cfg stMcu;
    } Cfg;
} t_dio_cfg;

BSP_END_DECLS

#endif
