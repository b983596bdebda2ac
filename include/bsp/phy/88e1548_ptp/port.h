/** @file
 *  The PTP blocks of one port: their programs, constants and switches, and the port's bring-up.
 *  Results are those of object.h. Unless it says otherwise, an operation makes all its accesses and returns
 *  the first failure. */
#ifndef BSP_PHY_88E1548_PTP_PORT_H
#define BSP_PHY_88E1548_PTP_PORT_H

#include "bsp/phy/88e1548_ptp/object.h"

BSP_BEGIN_DECLS

/** A direction: ingress (receive) or egress (transmit). */
typedef uint32_t PHY1548_PTP_BLK_E;
enum ePHY1548_PTP_BLK { PHY1548_PTP_BLK_IGR, PHY1548_PTP_BLK_EGR };

/** A register block: the TAI, or one direction of a port. */
typedef uint32_t PHY1548_PTP_TYPE_E;
enum ePHY1548_PTP_TYPE {
    PHY1548_PTP_TYPE_TAI_CFG,
    PHY1548_PTP_TYPE_EG0,
    PHY1548_PTP_TYPE_IG0,
    PHY1548_PTP_TYPE_EG1,
    PHY1548_PTP_TYPE_IG1,
    PHY1548_PTP_TYPE_EG2,
    PHY1548_PTP_TYPE_IG2,
    PHY1548_PTP_TYPE_EG3,
    PHY1548_PTP_TYPE_IG3
};

/** A PTP block's control registers, counted from offset 0x80. */
enum ePHY1548_PTP_1STEP_RF_NAME {
    CFG_GEN,
    CFG_GEN2,
    INTR_SET,
    INTR_SET_MSK,
    TIMEOUT_CTL,
    STT_CTL,
    DISP,
    DISP_RMA_S,
    DISP_RMA_M,
    TS_QUEUE,
    TS_USAGE,
    TSQL_DATA,
    TSQH_DATA,
    BIST_CTL0,
    BIST_STATUS,
    CFG_STAT,
};

/** The first LinkCrypt register of each block, by PHY1548_PTP_TYPE_E. */
BSP_API extern const uint16_t ptp_1step_base_addr[9];

/** @return the block of a port and direction, or 0xFFFFFFFF when either is out of range. */
BSP_API PHY1548_PTP_TYPE_E PHY88E1548_PTP_GetBaseAddrId(uint32_t port, PHY1548_PTP_BLK_E path);

/** Loads the words of `filedata`, up to 0xFFFFFFFF, into the registers from `baseaddr` on. A word that does
 *  not read back is printed and tried three times in all; it is no failure. */
BSP_API uint32_t PHY88E1548_PTP_SetUdata(PHY1548_PTP_HANDLE handle, uint32_t port, const uint32_t *filedata,
                                         uint16_t baseaddr);

/** Compares a loaded program. @return 1, after a message, when words differ or cannot be read. */
BSP_API uint32_t PHY88E1548_PTP_CheckUdata(PHY1548_PTP_HANDLE handle, uint32_t port, const uint32_t *filedata,
                                           uint16_t baseaddr);

/** Load or check the update or parser programs of both directions. Mismatches are only printed. */
BSP_API uint32_t PHY88E1548_PTP_UpdateSetUdata(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP_UpdateCheckUdata(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP_ParserSetUdata(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP__ParserCheckUdata(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Write the constants that the update and the parser programs work with. */
BSP_API uint32_t PHY88E1548_PTP_UpdateInit(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP_ParserInit(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Sets the egress latency adjustment in nanoseconds. */
BSP_API uint32_t PHY88E1548_PTP_SetLatadj(PHY1548_PTP_HANDLE handle, uint32_t port, int ns);

/** Set the egress STT timer and the egress dispatch timer, in clock cycles. */
BSP_API uint32_t PHY88E1548_PTP_SetSttTimer(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t cycles);
BSP_API uint32_t PHY88E1548_PTP_SetDispTimer(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t cycles);

/** Sets the wire MAC's inter-packet gap to 11. */
BSP_API uint32_t PHY88E1548_PTP_SetWiremacIpg11(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Choose how the port forwards frames. The second prints the register before and after, and returns the
 *  result of its write. */
BSP_API uint32_t PHY88E1548_PTP_SetCutthroughMode(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP_SetStoreAndForwardMode(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Switch the PTP blocks of both directions. */
BSP_API uint32_t PHY88E1548_PTP_EnablePtp(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP_DisablePtp(PHY1548_PTP_HANDLE handle, uint32_t port);

/** MACsec bypass: clear egress or ingress look-up entry `num`, or set that entry's ingress replay register.
 */
BSP_API uint32_t PHY88E1548_PTP_ClrEluEntry(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t num);
BSP_API uint32_t PHY88E1548_PTP_ClrIluEntry(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t num);
BSP_API uint32_t PHY88E1548_PTP_SetIgrRply(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t num);

/** All three for entry 0. */
BSP_API uint32_t PHY88E1548_PTP_DisableMacsecBoth(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Masks the chip's MACsec and TAI interrupts. */
BSP_API uint32_t PHY88E1548_PTP_DiableUnUsedIntr(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Sets the STT timers of both directions to 0x145 and enables the port's blocks. */
BSP_API uint32_t PHY88E1548_PTP_SimpleInit(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Brings a port up: programs loaded, look-up tables clear, cut-through, PTP enabled, MACsec bypassed.
 *  Takes about 3,100 register accesses and stops after the first step that fails. */
BSP_API uint32_t PHY88E1548_PTP_CommonInit(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Sets up both MACs of a port for frames of 9600 bytes. Stops at the first failure. */
BSP_API uint32_t PHY88E1548_PTP_MacSecInit(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Resets a copper port's MACsec engine, for 20 ms, if it shows an error while its buffer is full.
 *  Stops at the first failure. */
BSP_API uint32_t PHY88E1548_PTP_TaskCopperProMacSecErr(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Sets the egress latency (ns) and both egress timers (cycles). Stops after the first that fails. */
BSP_API uint32_t PHY88E1548_PTP_TaskProcUnsymmeWa(PHY1548_PTP_HANDLE handle, uint32_t port, uint32_t ulLatAdj,
                                                  uint32_t ulSttAndDisp);

BSP_END_DECLS

#endif
