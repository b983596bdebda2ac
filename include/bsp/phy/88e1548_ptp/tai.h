/** @file
 *  The TAI, a chip's time-of-day counter. The port only chooses the PHY address of the access.
 *  A time is nanoseconds, bits 31-0 of the seconds and bits 47-32 of the seconds.
 *  Results are those of object.h; an operation makes all its accesses and returns the first failure. */
#ifndef BSP_PHY_88E1548_PTP_TAI_H
#define BSP_PHY_88E1548_PTP_TAI_H

#include "bsp/phy/88e1548_ptp/object.h"

BSP_BEGIN_DECLS

/** The TAI's registers, counted from 0x2300. In a group of four, _0 holds fractional nanoseconds, _1
 *  nanoseconds, _2 the low and _3 the high seconds. */
typedef uint32_t PHY1548_PTP_1STEP_TAI_REGS_E;
enum ePHY1548_PTP_1STEP_TAI_REGS {
    PHY1548_PTP_1STEP_TAI_REGS_TOD_0,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_1,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_2,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_3,
    PHY1548_PTP_1STEP_TAI_REGS_FRC_0,
    PHY1548_PTP_1STEP_TAI_REGS_FRC_1,
    PHY1548_PTP_1STEP_TAI_REGS_FRC_2,
    PHY1548_PTP_1STEP_TAI_REGS_FRC_3,
    PHY1548_PTP_1STEP_TAI_REGS_DRIFT_ADJ_CFG,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_STEP_NS,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_STEP_FS,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CFG_GEN,
    PHY1548_PTP_1STEP_TAI_REGS_PULSE_DELAY,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_TOD_0,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_TOD_1,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_TOD_2,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_TOD_3,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_MSK_0,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_MSK_1,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_MSK_2,
    PHY1548_PTP_1STEP_TAI_REGS_TRIG_GEN_MSK_3,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_LOAD_0,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_LOAD_1,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_LOAD_2,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_LOAD_3,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP_0,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP_1,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP_2,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP_3,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP1_0,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP1_1,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP1_2,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP1_3,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_CAP_CFG,
    PHY1548_PTP_1STEP_TAI_REGS_PULSE_IN_CNT,
    PHY1548_PTP_1STEP_TAI_REGS_TOD_FUNC_CFG,
    PHY1548_PTP_1STEP_TAI_REGS_PCLK_CFG,
    PHY1548_PTP_1STEP_TAI_REGS_PCLK_CNT_0,
    PHY1548_PTP_1STEP_TAI_REGS_PCLK_CNT_1,
    PHY1548_PTP_1STEP_TAI_REGS_DRIFT_THR_CFG,
    PHY1548_PTP_1STEP_TAI_REGS_NEXT_RT_0,
    PHY1548_PTP_1STEP_TAI_REGS_NEXT_RT_1,
    PHY1548_PTP_1STEP_TAI_REGS_NEXT_RT_2,
    PHY1548_PTP_1STEP_TAI_REGS_NEXT_RT_3,
    PHY1548_PTP_1STEP_TAI_REGS_CLOCK_CYC,
    PHY1548_PTP_1STEP_TAI_REGS_EXTR_CLK_PROP_D,
    PHY1548_PTP_1STEP_TAI_REGS_CLK_IN_CNT,
    PHY1548_PTP_1STEP_TAI_REGS_TAI_INTR,
    PHY1548_PTP_1STEP_TAI_REGS_TAI_INTR_MASK,
};

/** The fields of TOD_CFG_GEN. */
enum ePHY1548_PTP_TAI_TOD_CFG_GEN {
    PHY1548_PTP_TAI_TOD_CFG_GEN_CLK_MODE,
    PHY1548_PTP_TAI_TOD_CFG_GEN_IN_CLK_EN,
    PHY1548_PTP_TAI_TOD_CFG_GEN_EXT_CLK_EN,
    PHY1548_PTP_TAI_TOD_CFG_GEN_EN_SYNCE_TAI_CLK,
    PHY1548_PTP_TAI_TOD_CFG_GEN_SYNCE_CLK_SEL,
    PHY1548_PTP_TAI_TOD_CFG_GEN_TAI_CLKOUT_SEL,
    PHY1548_PTP_TAI_TOD_CFG_GEN_PULSE_IN_SEL,
    PHY1548_PTP_TAI_TOD_CFG_GEN_CLK_IN_SEL,
};

/** Writes one TAI register; only the low 16 bits of `regname` count. @return also 2 for an unknown one. */
BSP_API uint32_t PHY88E1548_PTP_SetTaiReg(PHY1548_PTP_HANDLE handle, uint32_t port,
                                          PHY1548_PTP_1STEP_TAI_REGS_E regname, uint32_t value);

/** Set the drift adjustment and the fraction of the counter's step, in fractional nanoseconds. */
BSP_API uint32_t PHY88E1548_PTP_SetDriftAdj(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t frac_ns);
BSP_API uint32_t PHY88E1548_PTP_SetDriftAdjStep(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t frac_ns);

/** @return `oldvalue` with one field of TOD_CFG_GEN replaced; unchanged for an unknown field. */
BSP_API uint32_t PHY88E1548_PTP_TaiTodCfgGenSetField(uint32_t oldvalue, int field, uint32_t value);

/** Clears the clock mode and the three clock enables. Writes nothing when the read fails. */
BSP_API uint32_t PHY88E1548_PTP_DisableTai(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Reads the running time; a word that cannot be read is 0. */
BSP_API uint32_t PHY88E1548_PTP_GetTaiTod(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t *ns,
                                          uint32_t *sec_lo, uint32_t *sec_hi);

/** Sets the running time. */
BSP_API uint32_t PHY88E1548_PTP_SetTaiTod(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t ns,
                                          uint32_t sec_lo, uint32_t sec_hi);

/** Sets the time that the counter takes at the event chosen in TOD_FUNC_CFG. */
BSP_API uint32_t PHY88E1548_PTP_SetTaiTodLoad(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t ns,
                                              uint32_t sec_lo, uint32_t sec_hi);

/** The same on both chips, through links 0 and 4. @return also 3 while either link is missing. */
BSP_API uint32_t PHY88E1548_PTP_SetTaiTodLoadOnetime(uint32_t ns, uint32_t sec_lo, uint32_t sec_hi);

/** Writes a LinkCrypt register through a link. @return also 3, after a message, for a missing link. */
BSP_API uint32_t PHY88E1548_PTP_SetReg(uint32_t LinkLogicNum, uint16_t reg_addr, uint32_t data);

/** @return a LinkCrypt register read through a link; 0 for a missing link or a failed read. */
BSP_API uint32_t PHY88E1548_PTP_GetReg(uint32_t LinkLogicNum, uint16_t reg_addr);

/** Prints the load and capture registers of both chips. */
BSP_API void PHY88E1548_PTP_GetLoadAndCapture(void);

BSP_END_DECLS

#endif
