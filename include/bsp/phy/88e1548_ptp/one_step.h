/** @file
 *  One-step set-ups: what a port does with each class of PTPv2 message, as look-up table entries.
 *  Results are those of object.h; an operation stops at the first entry that fails. */
#ifndef BSP_PHY_88E1548_PTP_ONE_STEP_H
#define BSP_PHY_88E1548_PTP_ONE_STEP_H

#include "bsp/phy/88e1548_ptp/object.h"

BSP_BEGIN_DECLS

typedef uint32_t PHY1548_PTP_1STEP_VER_E;
enum ePHY1548_PTP_1STEP_VER { PHY1548_PTP_1STEP_VER_V1, PHY1548_PTP_1STEP_VER_V2 };

/** A set of message types. SIGNALING and MANAGEMENT get no entry; FOLLOWUP, PDELAY_RESP_FOLLOWUP and
 *  ANNOUNCE get one on ingress only. */
typedef uint32_t PHY1548_PTP_1STEP_MSG_TYPE_E;
enum ePHY1548_PTP_1STEP_MSG_TYPE {
    PHY1548_PTP_1STEP_MSG_TYPE_SYNC = 0x1,
    PHY1548_PTP_1STEP_MSG_TYPE_DELAY_REQ = 0x2,
    PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_REQ = 0x4,
    PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_RESP = 0x8,
    PHY1548_PTP_1STEP_MSG_TYPE_FOLLOWUP = 0x100,
    PHY1548_PTP_1STEP_MSG_TYPE_DELAY_RESP = 0x200,
    PHY1548_PTP_1STEP_MSG_TYPE_PDELAY_RESP_FOLLOWUP = 0x400,
    PHY1548_PTP_1STEP_MSG_TYPE_ANNOUNCE = 0x800,
    PHY1548_PTP_1STEP_MSG_TYPE_SIGNALING = 0x1000,
    PHY1548_PTP_1STEP_MSG_TYPE_MANAGEMENT = 0x2000,
};

typedef uint32_t PHY1548_PTP_1STEP_OVER_LAYER_E;
enum ePHY1548_PTP_1STEP_OVER_LAYER {
    PHY1548_PTP_1STEP_OVER_LAYER_L2,
    PHY1548_PTP_1STEP_OVER_LAYER_IP4_UDP,
    PHY1548_PTP_1STEP_OVER_LAYER_IP6_UDP,
    PHY1548_PTP_1STEP_OVER_LAYER_NTP,
    PHY1548_PTP_1STEP_OVER_LAYER_MPLS,
};

/** A set of ingress actions. */
typedef uint32_t PHY1548_PTP_1STEP_ING_ACT_E;
enum ePHY1548_PTP_1STEP_ING_ACT {
    PHY1548_PTP_1STEP_ING_ACT_TS_TAG = 0x1,
    PHY1548_PTP_1STEP_ING_ACT_TS_TAG_EX = 0x2,
    PHY1548_PTP_1STEP_ING_ACT_PIGGY = 0x4,
    PHY1548_PTP_1STEP_ING_ACT_LOW_QUEUE = 0x8,
    PHY1548_PTP_1STEP_ING_ACT_HIGH_QUEUE = 0x10,
    PHY1548_PTP_1STEP_ING_ACT_ADDLINKDELAY = 0x20,
};

/** A set of egress actions. */
typedef uint32_t PHY1548_PTP_1STEP_EG_ACT_E;
enum ePHY1548_PTP_1STEP_EG_ACT {
    PTP_1STEP_EG_ACT_LOW_QUEUE = 0x1,
    PTP_1STEP_EG_ACT_HIGH_QUEUE = 0x2,
    PTP_1STEP_EG_ACT_UPDATE_TS = 0x4,
    PTP_1STEP_EG_ACT_SET_RES_TS = 0x8,
    PTP_1STEP_EG_ACT_REMOVE_TST = 0x10,
    PTP_1STEP_EG_ACT_CLEAR_PIGGY = 0x20,
};

/** One message class. It takes one entry, so of several message types only one stays. */
typedef struct {
    PHY1548_PTP_1STEP_VER_E version;
    int transSpec; /**< not used */
    PHY1548_PTP_1STEP_MSG_TYPE_E msgTypes;
    PHY1548_PTP_1STEP_OVER_LAYER_E overLayer;
    PHY1548_PTP_1STEP_ING_ACT_E ingaction;
    PHY1548_PTP_1STEP_EG_ACT_E egaction;
} PHY1548_PTP_1STEP_CFG_S;

/** Program the first `numIngLut` classes into the ingress entries from `stat` on, the first `numEgLut` into
 *  the egress entries, and the catch-all entry 15 of both tables.
 *  @return also 2, without any access, when a list does not fit into entries 0-14. */
BSP_API uint32_t PHY88E1548_PTP_1StepV2L2Init(PHY1548_PTP_HANDLE handle, uint32_t port,
                                              PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int stat, int numIngLut,
                                              int numEgLut);
BSP_API uint32_t PHY88E1548_PTP_1StepV2IP4UDPInit(PHY1548_PTP_HANDLE handle, uint32_t port,
                                                  PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int stat, int numIngLut,
                                                  int numEgLut);
BSP_API uint32_t PHY88E1548_PTP_1StepV2IP6UDPInit(PHY1548_PTP_HANDLE handle, uint32_t port,
                                                  PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int stat, int numIngLut,
                                                  int numEgLut);

/** Programs a list by the layer of its first class: layer 2 from entry 0, IPv4 from 4, IPv6 from 8.
 *  @return also 1 for another layer or a version other than V2. */
BSP_API uint32_t PHY88E1548_PTP_1StepConfig(PHY1548_PTP_HANDLE handle, uint32_t port,
                                            PHY1548_PTP_1STEP_CFG_S *ptp_cfg, int numIngLut, int numEgLut);

/** Program cleared tables, on all three layers, for an ordinary clock slave, an end-to-end transparent clock
 *  or a peer-to-peer transparent clock. The port's PTP blocks are neither enabled nor disabled. */
BSP_API uint32_t PHY88E1548_PTP_1588OcSlaveInit(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP_1588E2ETcInit(PHY1548_PTP_HANDLE handle, uint32_t port);
BSP_API uint32_t PHY88E1548_PTP_1588P2PTcInit(PHY1548_PTP_HANDLE handle, uint32_t port);

BSP_END_DECLS

#endif
