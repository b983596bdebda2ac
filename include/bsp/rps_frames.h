/** @file
 *  The frames of the redundant power supply's controller. Each starts with 0x7E and a command and ends with
 *  the sum of its other bytes. A response is good when its `u8AckResult` is 0. */
#ifndef BSP_RPS_FRAMES_H
#define BSP_RPS_FRAMES_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8RealSpeed;
    uint8_t u8SpeedMax;
    int8_t i8TempAlarmH;
    int8_t i8TempAlarmL;
    int8_t i8RealTemp;
    uint8_t u8PcbVersion;
    uint8_t u8BoardID;
    uint8_t u8APPVersion;
    uint8_t u8BIOSVersion;
    uint8_t u8SumCheck;
} RPS_FRAME_GET_STATUS;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8FanWarning;
    uint8_t u8TempWarning;
    uint8_t u8RealSpeedH;
    uint8_t u8RealSpeedL;
    uint8_t u8SpeedMax;
    int8_t i8TempAlarmH;
    int8_t i8TempAlarmL;
    int8_t i8RealTemp;
    uint8_t u8PcbVersion;
    uint8_t u8BoardId;
    char u8APPVersion[4];
    char u8BIOSVersion[4];
    uint8_t u8AckResult;
    uint8_t u8SumCheck;
} RPS_RESPONSE_GET_STATUS;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8SubCmd;
    uint8_t u8SumCheck;
} RPS_FRAME_LOAD_START;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8AckResult;
    uint8_t u8SumCheck;
} RPS_RESPONSE_LOAD_START;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8Reserved;
    uint8_t u8SumCheck;
} RPS_FRAME_CHECK_READY;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8AckResult;
    uint8_t u8SumCheck;
} RPS_RESPONSE_CHECK_READY;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8FrameNumH;
    uint8_t u8FrameNumL;
    uint8_t u8FrameLenH;
    uint8_t u8FrameLenL;
    uint8_t u8Reserved;
    uint8_t u8SumCheck;
} RPS_FRAME_LOAD_CFG;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8FrameNumH;
    uint8_t u8FrameNumL;
    uint8_t u8FrameLenH;
    uint8_t u8FrameLenL;
    uint8_t u8AckResult;
    uint8_t u8SumCheck;
} RPS_RESPONSE_LOAD_CFG;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8FrameNumH;
    uint8_t u8FrameNumL;
    uint8_t au8Data[32];
    uint8_t u8CrcCheckH;
    uint8_t u8CrcCheckL;
    uint8_t u8Reserved;
    uint8_t u8SumCheck;
} RPS_FRAME_LOAD_TX;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t u8FrameNumH;
    uint8_t u8FrameNumL;
    uint8_t u8AckResult;
    uint8_t u8SumCheck;
} RPS_RESPONSE_LOAD_TX;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t au8Date[6];
    uint8_t u8Reserved;
    uint8_t u8SumCheck;
} RPS_FRAME_LOAD_END;

typedef struct {
    uint8_t u8Head;
    uint8_t u8Cmd;
    uint8_t au8Date[6];
    uint8_t u8AckResult;
    uint8_t u8SumCheck;
} RPS_RESPONSE_LOAD_END;

BSP_END_DECLS

#endif
