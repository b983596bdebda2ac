/** @file
 *  The PTP object, one for each 88E1548P, and its access to the chip's 32-bit LinkCrypt registers.
 *
 *  Unless it says otherwise, an operation that takes a PTP handle and a port returns 0, 5 for a handle that
 *  does not verify or lacks an MDIO or mutex operation, 2 for a port above 3, 3 for a NULL pointer, or 7
 *  when an MDIO transfer failed. Each register access is atomic; a sequence of them is not. */
#ifndef BSP_PHY_88E1548_PTP_OBJECT_H
#define BSP_PHY_88E1548_PTP_OBJECT_H

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/** The address of a PHY1548_PTP_S; 0 names no object. */
typedef uintptr_t PHY1548_PTP_HANDLE;

typedef uint32_t PHY1548_PTP_RET_E;
enum ePHY1548_PTP_RET {
    PHY1548_PTP_RET_OK,
    PHY1548_PTP_RET_FAIL,
    PHY1548_PTP_RET_PARAERR,
    PHY1548_PTP_RET_PARANULL,
    PHY1548_PTP_RET_CALLOCFAIL,
    PHY1548_PTP_RET_FUNNULL,
    PHY1548_PTP_RET_MUTEXFAIL,
    PHY1548_PTP_RET_MIDOFAIL,
    PHY1548_PTP_RET_MEMERR,
    PHY1548_PTP_RET_CLASSERR
};

/** The memory operations `pfCalloc`, `pfFree`, `pfMemset` and `pfMemcpy`. */
typedef PHY1548_CFG_S PHY1548_PTP_FUNC_CFG_S;

typedef struct {
    uint32_t ulChipNum;         /**< the chip's MDIO channel */
    uint32_t ulChipBasePhyAddr; /**< the PHY address of port 0 */
} PHY1548_LINK_CFG_S;

typedef struct {
    uint32_t ulErr;     /**< failed steps and register writes */
    uint32_t ulMdioErr; /**< failed MDIO transfers */
    uint32_t ulMutexErr;
    uint32_t ulFunNullErr; /**< accesses refused for a missing adapter operation */
    uint32_t ulHandleErr;
    uint32_t ulParaErr; /**< bad arguments */
    uint32_t ulIDErr;
    uint32_t ulLastErr; /**< the code of the last refused or failed access */
} PHY1548_PTP_TEST_STAT_S;

typedef struct {
    uintptr_t classID; /**< PHY88E1548_PTP_GetClassID() while the object lives */
    PHY1548_PTP_FUNC_CFG_S stCfg;
    PHY1548_ADP_FUC_S stAdpFun; /**< without the hardware reset */
    PHY1548_LINK_CFG_S stLinkCfg;
    PHY1548_PTP_TEST_STAT_S stStat;
} PHY1548_PTP_S;

typedef struct {
    PHY1548_LINK_CFG_S *pstLinkCfg;
    PHY1548_ADP_FUC_S *pstFun;
} PHY1548_PTP_SDKCFG_S;

/** Makes an object from copies of the arguments, without touching the chip.
 *  @return its handle, or 0 for a missing argument or memory operation and when memory runs out. */
BSP_API PHY1548_PTP_HANDLE PHY88E1548_PTP_Create(const PHY1548_PTP_FUNC_CFG_S *pstCfg,
                                                 PHY1548_PTP_SDKCFG_S *pstLinkCfg);

/** Copies the adapter and the chip's address into an object. @return 0, or 3 for a NULL argument. */
BSP_API uint32_t PHY88E1548_PTP_ConfigParse(PHY1548_PTP_HANDLE handle, PHY1548_PTP_SDKCFG_S *pstSdkCfg);

/** @return the `classID` of PTP objects: the address of the text "M1548PTP". */
BSP_API uintptr_t PHY88E1548_PTP_GetClassID(void);

/** @return 1 for the handle of a live PTP object, else 0. */
BSP_API uint32_t PHY88E1548_PTP_Verify(PHY1548_PTP_HANDLE handle);

/** Releases an object. @return 0, or 9 when the handle does not verify. */
BSP_API uint32_t PHY88E1548_PTP_Del(PHY1548_PTP_HANDLE handle);

/** One access through page 16 of the port's PHY. A failed read leaves *pulRegData unchanged. */
BSP_API uint32_t PHY88E1548_PTP_ReadLinkCryptReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t RegAddr,
                                                 uint32_t *pulRegData);
BSP_API uint32_t PHY88E1548_PTP_WriteLinkCryptReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t RegAddr,
                                                  uint32_t ulRegData);

/** A write whose failure is also counted in `ulErr` and reported. */
BSP_API uint32_t PHY88E1548_PTP_WriteReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t addr,
                                         uint32_t data);

/** @return the register's value, or 0 when it cannot be read. */
BSP_API uint32_t PHY88E1548_PTP_ReadReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t addr);

/** Writes until the value reads back, 11 times at most. Not every register reads back, so a value that
 *  never does is no failure. */
BSP_API uint32_t PHY88E1548_PTP_WriteAndCheckReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t addr,
                                                 uint32_t data);

BSP_END_DECLS

#endif
