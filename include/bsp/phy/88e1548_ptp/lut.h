/** @file
 *  The ternary look-up table of a PTP block: 16 entries of key, valid mask and action.
 *  Here `path` is the block's base register (see ptp_1step_base_addr), not a direction.
 *  Results are those of object.h, and 2 without any access for an index outside 0-15. */
#ifndef BSP_PHY_88E1548_PTP_LUT_H
#define BSP_PHY_88E1548_PTP_LUT_H

#include "bsp/phy/88e1548_ptp/object.h"

BSP_BEGIN_DECLS

/** The fields of a key. */
typedef uint32_t PHY1548_PTP_KEY_E;
enum ePHY1548_PTP_KEY {
    PHY1548_PTP_KEY_FlagPTPv2,
    PHY1548_PTP_KEY_FlagUDP,
    PHY1548_PTP_KEY_FlagIPv4,
    PHY1548_PTP_KEY_FlagIPv6,
    PHY1548_PTP_KEY_FlagTST,
    PHY1548_PTP_KEY_FlagGRE,
    PHY1548_PTP_KEY_FlagIPinIP,
    PHY1548_PTP_KEY_FlagNTP,
    PHY1548_PTP_KEY_FLAGPTPV1,
    PHY1548_PTP_KEY_FlagDOT1q,
    PHY1548_PTP_KEY_FlagSTAG,
    PHY1548_PTP_KEY_FlagITAG,
    PHY1548_PTP_KEY_FlagSNAP,
    PHY1548_PTP_KEY_FlagMPLS,
    PHY1548_PTP_KEY_FlagMACSEC,
    PHY1548_PTP_KEY_AlwaysZero,
    PHY1548_PTP_KEY_VersionPTP,
    PHY1548_PTP_KEY_MessageType,
    PHY1548_PTP_KEY_TransportSpecific,
    PHY1548_PTP_KEY_TST_action,
    PHY1548_PTP_KEY_TST_E,
    PHY1548_PTP_KEY_FlagField,
    PHY1548_PTP_KEY_DomainNumber,
};

/** The fields of an action. Some ingress and egress actions share a bit. */
typedef uint32_t PHY1548_PTP_1STEP_LUT_ACT_E;
enum ePHY1548_PTP_1STEP_LUT_ACT {
    PHY1548_PTP_1STEP_LUT_ACT_UpdateTxTime,
    PHY1548_PTP_1STEP_LUT_ACT_RemoveTST,
    PHY1548_PTP_1STEP_LUT_ACT_Drop,
    PHY1548_PTP_1STEP_LUT_ACT_UpdateResidence,
    PHY1548_PTP_1STEP_LUT_ACT_StampLow,
    PHY1548_PTP_1STEP_LUT_ACT_StampHigh,
    PHY1548_PTP_1STEP_LUT_ACT_TST_action,
    PHY1548_PTP_1STEP_LUT_ACT_TST_E,
    PHY1548_PTP_1STEP_LUT_ACT_InsertTST,
    PHY1548_PTP_1STEP_LUT_ACT_IniPiggyback,
    PHY1548_PTP_1STEP_LUT_ACT_HoldForTransmission,
    PHY1548_PTP_1STEP_LUT_ACT_ClearPiggyback,
    PHY1548_PTP_1STEP_LUT_ACT_AddAsymmetry,
    PHY1548_PTP_1STEP_LUT_ACT_AddLinkDelay,
};

/** @return the low 32 bits of `value` at the field's position, not cut to its width; 0 for an unknown field.
 */
BSP_API uint64_t PHY88E1548_PTP_LutKeyAdjust(PHY1548_PTP_KEY_E name, uint64_t value);
BSP_API uint64_t PHY88E1548_PTP_LutActAdjust(PHY1548_PTP_1STEP_LUT_ACT_E name, uint64_t value);

/** @return the mask of a key field; 0 for an unknown field. */
BSP_API uint64_t PHY88E1548_PTP_LutVldAdjust(PHY1548_PTP_KEY_E name);

/** Writes an entry, its action last. The chip keeps the low 32 bits of the action. */
BSP_API uint32_t PHY88E1548_PTP_PrgmLutEntry(PHY1548_PTP_HANDLE handle, uint32_t port, int64_t lut_key,
                                             int64_t lut_valid, int lut_key_upper, int lut_valid_upper,
                                             int64_t lut_action, int16_t lut_index, int path);

/** Reads an entry; a word that cannot be read is 0. */
BSP_API uint32_t PHY88E1548_PTP_ReadLutEntry(PHY1548_PTP_HANDLE handle, uint32_t port, int64_t *lut_key,
                                             int64_t *lut_valid, int *lut_key_top, int *lut_valid_top,
                                             int64_t *lut_action, int16_t lut_index, int path);

/** Clears and then sets bits of an entry. Writes nothing when the entry cannot be read. */
BSP_API uint32_t PHY88E1548_PTP_LutUpdate(PHY1548_PTP_HANDLE handle, uint32_t port, uint64_t delete_lut_key,
                                          uint64_t delete_lut_vld, uint64_t delete_lut_act,
                                          uint64_t add_lut_key, uint64_t add_lut_vld, uint64_t add_lut_act,
                                          int16_t lut_index, int path);

/** Zeroes the port's ingress table, then its egress table. */
BSP_API uint32_t PHY88E1548_PTP_LutClear(PHY1548_PTP_HANDLE handle, uint32_t port);

/** Makes ingress entry 0 match only frames that are not UDP. */
BSP_API uint32_t PHY88E1548_PTP_LutClearUdp(PHY1548_PTP_HANDLE handle, uint32_t port);

BSP_END_DECLS

#endif
