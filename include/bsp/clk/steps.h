/** @file
 *  The engine's access to the chip and the steps of its second. The caller holds the engine mutex. The
 *  results are listed in bsp/clk/types.h; a NULL pointer or a T0 index above 2 gives 1. */
#ifndef BSP_CLK_STEPS_H
#define BSP_CLK_STEPS_H

#include "bsp/clk/records.h"

BSP_BEGIN_DECLS

/* The chip */

/** One mailbox exchange with the DSP program. @return 4 when the mailbox is busy or no reply comes. */
BSP_API uint32_t CLK_DRV_SendDspCmd(uint16_t usCmdID, const uint16_t usParaIn[70], uint16_t usParaOut[100]);

/** Read and write one DSP word; above word 0x2BFFF they go through the mailbox. */
BSP_API uint32_t CLK_DRV_ReadDSP(uint32_t ulAdrr, uint16_t *usOut);
BSP_API uint32_t CLK_DRV_WriteDSP(uint32_t ulAdrr, uint16_t usData);

/** Read and write a bit field of a chip register, right-aligned. */
BSP_API uint32_t CLK_DRV_ReadTK3904REG(uint32_t ulAdrr, uint16_t *pusData, uint8_t ucstartbitposit,
                                       uint8_t ucendbitposit);
BSP_API uint32_t CLK_DRV_WriteTK3904REG(uint32_t ulAdrr, uint16_t usData, uint8_t ucstartbitposit,
                                        uint8_t ucendbitposit);

/** Prints a text at level 2 and hands it to the host's dark log, if one is installed. */
BSP_API uint32_t CLK_DRV_DarkLog(const char *pcText);

/* The exchange of each second */

/** Fetches the DSP's record; it is not written on failure. */
BSP_API uint32_t CLK_FLOW_GetSecondInfoFromDsp(CLK_SECOND_INFO_FROMDSP_STRUCT_S *pstInfo);

/** Stores the DSP's record and runs the pipeline on it. */
BSP_API uint32_t CLK_FLOW_SendSecondInfoToCpu(const CLK_SECOND_INFO_FROMDSP_STRUCT_S *pstInfo);

/** Copies the record that the pipeline built for the DSP. */
BSP_API uint32_t CLK_FLOW_GetSecondInfoFromCpu(CLK_SECOND_INFO_TODSP_STRUCT_S *pstInfo);

/** Sends a record to the DSP. */
BSP_API uint32_t CLK_FLOW_SendtSecondInfoToDsp(const CLK_SECOND_INFO_TODSP_STRUCT_S *pstInfo);

/* The pipeline */

/** Counts the second and runs the steps below in their order, up to the first that fails. */
BSP_API uint32_t CLK_FLOW_SecondProcess(void);

/** Moves the DSP's record into the histories and the lock words. */
BSP_API uint32_t CLK_FLOW_SaveSecondInfo(void);

/** Takes recent time steps out of the newest delays, then runs the whole-second check. */
BSP_API uint32_t CLK_FLOW_DataPretreatment(void);

/** Corrects work modes that cannot be kept and advances the new ACR's modes. */
BSP_API uint32_t CLK_FLOW_ParameterJudge(void);

/** Runs the chosen ACR algorithm while the packet-source T0 traces an ACR source. */
BSP_API uint32_t CLK_FLOW_1588Acr(void);

/** Records the second's time offset as the time source demands. */
BSP_API uint32_t CLK_FLOW_Time(void);

/** Settles each T0's DA within 10 ppm of nominal and builds the record for the DSP. */
BSP_API uint32_t CLK_FLOW_DspDataProcess(void);

/** Feeds the holdover histories and puts the holdover DAs into the record for the DSP. */
BSP_API uint32_t CLK_FLOW_SaveAndOut(void);

/** Prints the second's delays, DAs and offsets at levels 4, 8, 16 and 64. */
BSP_API void CLK_DEBUG_SecondPrint(void);

/* Time recovery */

/** Computes the offset from the current delays, for the diagnostics; the DSP corrects the time itself. */
BSP_API uint32_t CLK_FLOW_1588Time(void);

/** One second of adaptive time recovery from the minimum delays of the quietest 300 seconds. */
BSP_API uint32_t CLK_FLOW_ATRTime(void);

/** Records a zero offset. */
BSP_API uint32_t CLK_FLOW_LocalTime(void);

/** Steps the time by whole seconds once T1 and T2 have been 2 s or more apart five times in a row. */
BSP_API uint32_t CLK_FUNC_UniformSec(void);

/** Has the DSP step its time. */
BSP_API uint32_t CLK_FUNC_SetOffsetManual(CLKCBB_OFFSET_STRUCT_S strOffset);

/** Half the difference of two path delays in ns, at most 333 ms. A zero offset has the negative sign. */
BSP_API uint32_t CLK_FUNC_CalculateOffset(int32_t slT2T1, int32_t slT4T3, CLKCBB_OFFSET_STRUCT_S *pstrOut);

/** Limits an offset in ns to 333 ms either way. */
BSP_API uint32_t CLK_FUNC_RestrictAdjustOffset(int32_t *pslOffset);

/** The largest minus the smallest of `ulSize` values, at least one. */
BSP_API uint32_t CLK_FUNC_CalculatePDV(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut);

/** Sets the flag to 1 when the window, 300 minimum delays a direction, is quiet enough for an adjustment.
 *  From the second day on, a quiet direction's reference delay is measured again. */
BSP_API uint32_t CLK_FUNC_IsAtrAdjust(const int32_t *slMindelayArryP, const int32_t *slMindelayArryN,
                                      uint32_t *pulIsSendFlag);

/** The smallest time step, in ns, at an RTC_FREQ. */
BSP_API uint32_t CLK_FUNC_GetOffsetMinValue(uint32_t ulRTCFre, uint32_t *pulMinValueOut);

/** Always proposes an adjustment of 0; the offsets are not read. */
BSP_API uint32_t CLK_FUNC_IsAdjustTime(const int32_t *slOffsetArry, int32_t *pslAdjustOffsetOut);

/* Holdover */

/** Adds one second's DA; every 30 seconds their mean enters the T0's history. */
BSP_API uint32_t CLK_FUNC_KeepDataSave(int32_t slCurDacData, uint32_t ulT0Index);

/** The holdover DA: nominal without a history, then the newest mean, and from the 43rd on the mean of 40. */
BSP_API uint32_t CLK_FUNC_KeepDataOut(int32_t *pslKeepDataOut, uint32_t ulT0Index);

BSP_END_DECLS

#endif
