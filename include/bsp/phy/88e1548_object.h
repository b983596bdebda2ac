/** @file
 *  The life of 88E1548P chip objects, and the table of links through which the host finds a port.
 *  Creation, deletion and installation take no lock. */
#ifndef BSP_PHY_88E1548_OBJECT_H
#define BSP_PHY_88E1548_OBJECT_H

#include "bsp/phy/88e1548_types.h"

BSP_BEGIN_DECLS

/** "MARVELLPHY"; its address is the class ID of chip objects. */
BSP_API extern const char *g_pucMARVELLPHY_Name;

/** @return the `classID` of a live chip object. */
BSP_API uintptr_t PHY88E1548_GetClassID(void);

/** @return 1 for a live chip object, else 0. Safe with a deleted object's handle. */
BSP_API uint32_t PHY88E1548_Verify(PHY1548_HANDLE hdClass);

/** Creates a chip object, resets the chip and brings its ports up. @return the handle, or 0 with nothing
 *  left allocated for a missing argument or memory function, lack of memory or a failed bring-up. */
BSP_API PHY1548_HANDLE PHY88E1548_PhyEthInit(const PHY1548_CFG_S *pstCfg, PHY1548_SDKCFG_S *pstLinkCfg);

/** Frees a chip object and all that it owns. @return 0, or 7 when the handle is not a live chip object's. */
BSP_API PHY1548_RET_E PHY88E1548_Del(PHY1548_HANDLE hdClass);

/** Copies adapter and configuration into an object and makes its operation tables, with the object's memory
 *  functions. @return 0, 3 for a NULL argument, or 6, with the object unchanged, when memory runs out. */
BSP_API uint32_t PHY88E1548_ConfigParse(PHY1548_HANDLE hdMvlPhy, PHY1548_SDKCFG_S *pstSdkCfg);

/** Fills the copper table (mode 1) or the fiber/SGMII table (modes 2 and 3).
 *  @return 0, 1 for another mode, or 3 when the object has no such table. */
BSP_API uint32_t PHY88E1548_LoadFunc(PHY1548_HANDLE hdMvlPhy, PHY1548_LINK_SDKCFG_E enMode);

/** Resets the chip through the adapter, if it can, and then sleeps for a second. @return 0. */
BSP_API uint32_t PHY88E1548_HardReset(PHY1548_HANDLE hdMvlPhy);

/** Resets the chip and brings each port up. @return 0, or the first failure: the object is then DELETED. */
BSP_API uint32_t PHY88E1548_CommonInit(PHY1548_HANDLE hdMvlPhy);

/** Finds a port's operation table. @return 0, 18 for a NULL argument or a port that the chip does not have,
 *  or 2 for a port that is not copper, fiber or SGMII. */
BSP_API uint32_t PHY88E1548_GetFuncTbl(PHY1548_HANDLE hdMvlPhy, uint32_t ulPortIndex,
                                       PHY1548_FUNC_S **pstFun);

/** One logical PHY port. */
typedef struct {
    PHY1548_CBB_HANDLE hdChip;
    uint32_t ulLinePortIndex;
    uint32_t ulSysPortIndex; /**< 0xFFFFFFFF for none */
    uint32_t (*PHY1548_GainFuncTbl)(PHY1548_CBB_HANDLE hdChip, uint32_t ulPortIndex, PHY1548_FUNC_S **pstFun);
    PHY1548_RET_E (*PHY1548_Del)(PHY1548_CBB_HANDLE hdChip);
} PHY1548_CBB_LINK_S;

typedef struct {
    PHY1548_CALLOC_FUNC pfCalloc;
    PHY1548_FREE_FUNC pfFree;
    PHY1548_MEMSET_FUNC pfMemset;
    PHY1548_MEMCPY_FUNC pfMemcpy;
    PHY1548_PRINT_FUNC PHY1548_DbgPrint; /**< may be NULL */
    uint32_t ulLinkNum;                  /**< the number of links */
} PHY1548_CBB_PARA_S;

typedef struct {
    const char *pucAppName;
    PHY1548_CBB_PARA_S stPara;
    PHY1548_CBB_LINK_S *pstLinkCfg;
} PHY1548_CBB_S;

/** The installed links; none at load. */
BSP_API extern PHY1548_CBB_S g_stETHPHYCBB;

/** Installs a copy of the links. An earlier installation is removed first, which deletes its chips.
 *  @return 0, 3 for a NULL argument or memory function, or 5, with no links, when memory runs out. */
BSP_API uint32_t PHY88E1548_CBBInit(PHY1548_CBB_PARA_S *pstPara, PHY1548_CBB_LINK_S *pstLinkCfg);

/** Removes the links and deletes each of their chips once. @return 0. */
BSP_API uint32_t PHY88E1548_CBBUninit(void);

/** Finds the chip, port and operation table of a link's line side (`ulMode` 0) or system side. `*pstFun` is
 *  left alone when the link has no such side, so preset it to NULL.
 *  @return 0, 3 for an unknown link or a NULL output, or the failure of the link's table function. */
BSP_API uint32_t PHY88E1548_GainHandleAndFuncTbl(uint32_t ulLinkNum, uint32_t ulMode, PHY1548_FUNC_S **pstFun,
                                                 PHY1548_CBB_HANDLE *hdMvlPhy, uint32_t *pulPortIndex);

BSP_END_DECLS

#endif
