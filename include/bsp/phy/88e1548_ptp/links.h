/** @file
 *  The board's PTP links (0-3 on chip 0, 4-7 on chip 1) and the workaround passes that the host runs on them.
 *  A bad link number or argument gives 3; other results are those of the step that failed. The link table
 *  has no lock: nothing else may use it during an initialisation or a teardown. */
#ifndef BSP_PHY_88E1548_PTP_LINKS_H
#define BSP_PHY_88E1548_PTP_LINKS_H

#include "bsp/phy/88e1548_ptp/object.h"

BSP_BEGIN_DECLS

/** A link's role. The ordinary clock master is not supported. */
typedef uint32_t PHY1548_PTP_1588TYPE_E;
enum ePHY1548_PTP_1588TYPE {
    PHY1548_PTP_1588OCSLAVE,
    PHY1548_PTP_1588OCMASTER,
    PHY1548_PTP_1588E2ETC,
    PHY1548_PTP_1588P2PTC
};

typedef struct {
    PHY1548_PTP_HANDLE hdM1548PTPObj;
    uint32_t ulPortIndex;
    uint32_t ulPtpEnableFlag;
    PHY1548_PTP_1588TYPE_E ul1588Type;
    PHY1548_LINK_SDKCFG_E ulLineMedeaType;
} PHY1548_PTP_LINK_CFG_S;

typedef struct {
    PHY1548_CALLOC_FUNC pfCalloc;
    PHY1548_FREE_FUNC pfFree;
    PHY1548_MEMSET_FUNC pfMemset;
    PHY1548_MEMCPY_FUNC pfMemcpy;
    PHY1548_PRINT_FUNC PHY1548_DbgPrint; /**< may be NULL */
} PHY1548_PTP_PARA_S;

typedef struct {
    uint32_t ulLinkNum; /**< 0 while not initialised */
    uint32_t (*pFunPHY1548_PTP_Del)(PHY1548_PTP_HANDLE handle);
    PHY1548_PTP_LINK_CFG_S *pstLinkCfg;
} PHY1548_PTP_CFG_S;

typedef struct {
    PHY1548_SPEED_E ulSpeedStat; /**< the speed that the last workaround step acted on */
} PHY1548_PTP_STAT_S;

typedef struct {
    const char *pucAppName;
    PHY1548_PTP_PARA_S stPara;
    PHY1548_PTP_CFG_S st1548PtpCfg;
    PHY1548_PTP_STAT_S *pstStatStru; /**< one for each link */
} PHY1548_PTP_APP_S;

/** The installed links. The record owns both of its arrays and the links' objects. */
BSP_API extern PHY1548_PTP_APP_S g_stETH1548PTP;

/** A transparent clock's latency (ns) and timers (cycles) after a change to 1000 or to 100 Mb/s. */
BSP_API extern uint32_t g_latTime1000M;
BSP_API extern uint32_t g_lSttAndDisp1000M;
BSP_API extern uint32_t g_latTime100M;
BSP_API extern uint32_t g_lSttAndDisp100M;

/** Creates both chips' objects and brings up eight copper links as ordinary clock slaves, with PTP disabled.
 *  The chip driver's links must be installed. @return also 1 when an object cannot be created. */
BSP_API uint32_t PHY88E1548_1588Init(void);

/** Installs a copy of the links and brings them up in order, until one fails. The objects of an earlier
 *  installation are deleted first, so pass new ones. @return also 4 when memory runs out. */
BSP_API uint32_t PHY88E1548_PhyPtpInit(PHY1548_PTP_PARA_S *pstPara, PHY1548_PTP_CFG_S *pst1548PTPCfg);

/** Deletes each object once and empties the record.
 *  @return also 3 without the memory operations and 1 without the delete operation. */
BSP_API uint32_t PHY88E1548_PhyPtpUninit(void);

/** Brings one link up: its port, its role's set-up, its enable flag and its MACs. */
BSP_API uint32_t PHY88E1548_PTP_LinkInit(uint32_t ulLinkNum);

/** Programs the look-up tables for the link's role. @return also 3 for an unsupported role. */
BSP_API uint32_t PHY88E1548_PTP_Init1588Config(uint32_t ulLinkNum);

/** Switches a link's PTP blocks and its port's 1588 bit on (1) or off (0), then records the state.
 *  A failure of the second step gives the chip driver's code. */
BSP_API uint32_t PHY88E1548_PTP_FucEnable(uint32_t ulLinkNum, uint32_t ulEnable);

/** Set the 1588 bit of a link's port, and read the speed of a link, through the chip driver's tables.
 *  @return the chip driver's codes: 3 for a bad argument, 4 when the port lacks the operation. */
BSP_API uint32_t PHY88E1548_1588FunctionEnableAPI(uint32_t ulPrtIndex, uint32_t ulEnbale);
BSP_API uint32_t PHY88E1548_QuerySpeed(uint32_t ulPort, PHY1548_SPEED_E *penSpeed);

/** One workaround step, if the link is enabled: recovers a stuck MACsec engine, and sets latency and timers
 *  after a change of speed. What fails is tried again by the next step. */
BSP_API uint32_t PHY88E1548_PTP_ErrataFuc(uint32_t ulLinkNum);

/** One step on each of links 0-7; failures are printed. */
BSP_API void PHY88E1548_PTP_ErrataSecondTask(void);

/** The body of a host thread: a pass every two seconds, for ever. `arg` is not used. */
BSP_API void *PHY88E1548_PTP_ErrataTask(void *arg);

BSP_END_DECLS

#endif
