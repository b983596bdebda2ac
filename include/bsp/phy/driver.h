/** @file
 *  What a PHY driver offers to the framework, and the values that all drivers share. */
#ifndef BSP_PHY_DRIVER_H
#define BSP_PHY_DRIVER_H

#include "bsp/smi.h"
#include "bsp/types.h"

BSP_BEGIN_DECLS

/** A speed code is one speed plus one duplex value. */
enum {
    BSPPHY_SPEED_10 = 1,
    BSPPHY_SPEED_100 = 2,
    BSPPHY_SPEED_1000 = 3,
    BSPPHY_SPEED_AUTO = 4,
    BSPPHY_SPEED_MASK = 0x0F,
    BSPPHY_DUPLEX_HALF = 0,
    BSPPHY_DUPLEX_FULL = 0x10
};

/** The bits of an ability mask. */
enum {
    BSPPHY_ABILITY_10_HALF = 0x01,
    BSPPHY_ABILITY_10_FULL = 0x02,
    BSPPHY_ABILITY_100_HALF = 0x04,
    BSPPHY_ABILITY_100_FULL = 0x08,
    BSPPHY_ABILITY_1000_HALF = 0x10,
    BSPPHY_ABILITY_1000_FULL = 0x20
};

/** A cable test's result for each wire pair. The driver defines the values. */
typedef struct {
    uint32_t MDI_Status[4];
    int32_t MDI_Amplitude[4];
    uint32_t MDI_Distance[4];
} PHY_VCT_RESULT;

typedef uint32_t (*PFUNCPHY_Do)(uint32_t u32Id, uint32_t u32PortID);
typedef uint32_t (*PFUNCPHY_Set)(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Value);
typedef uint32_t (*PFUNCPHY_Get)(uint32_t u32Id, uint32_t u32PortID, uint32_t *pu32Value);

/** A driver's operations; those it lacks are NULL. `u32Id` is an MDIO device id. */
struct BSP_Phy_Driver {
    const char *drv_name;
    PFUNCPHY_Do bsppd_init;
    uint32_t (*bsppd_reset)(uint32_t u32Id);
    PFUNCPHY_Get bsppd_link_get;
    PFUNCPHY_Set bsppd_enable_set;
    PFUNCPHY_Get bsppd_enable_get;
    PFUNCPHY_Set bsppd_duplex_set;
    PFUNCPHY_Get bsppd_duplex_get;
    PFUNCPHY_Set bsppd_speed_set;
    PFUNCPHY_Get bsppd_speed_get;
    PFUNCPHY_Set bsppd_master_set;
    PFUNCPHY_Get bsppd_master_get;
    PFUNCPHY_Set bsppd_an_set;
    PFUNCPHY_Get bsppd_an_get;
    PFUNCPHY_Set bsppd_an_flowctrl_set;
    PFUNCPHY_Get bsppd_an_flowctrl_get;
    PFUNCPHY_Set bsppd_adv_local_set;
    PFUNCPHY_Get bsppd_adv_local_get;
    PFUNCPHY_Get bsppd_adv_remote_get;
    PFUNCPHY_Set bsppd_lb_set;
    PFUNCPHY_Get bsppd_lb_get;
    PFUNCPHY_Set bsppd_interface_set;
    PFUNCPHY_Get bsppd_interface_get;
    PFUNCPHY_Get bsppd_ability;
    PFUNCPHY_Do bsppd_linkup_evt;
    PFUNCPHY_Do bsppd_linkdn_evt;
    PFUNCPHY_Set bsppd_mdix_set;
    PFUNCPHY_Get bsppd_mdix_get;
    PFUNCPHY_Get bsppd_mdix_status_get;
    PFUNCPHY_Set bsppd_medium_config_set;
    /** The last argument carries the address of a uint32_t output. */
    uint32_t (*bsppd_medium_config_get)(uint32_t u32Id, uint32_t u32PortID, uintptr_t pu32Value);
    PFUNCPHY_Get bsppd_medium_get;
    PFUNCPHY_Set bsppd_medium_set;
    uint32_t (*bsppd_cable_diag)(uint32_t u32Id, uint32_t u32PortID, PHY_VCT_RESULT *pstResult);
    PFUNCPHY_Get bsppd_link_change;
    uint32_t (*bsppd_control_set)(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Arg1, uint32_t u32Arg2);
    PFUNCPHY_Get bsppd_control_get;
    uint32_t (*bsppd_reg_read)(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Arg1, uint32_t u32Arg2,
                               uint32_t *pu32Value);
    uint32_t (*bsppd_reg_write)(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Arg1, uint32_t u32Arg2,
                                uint32_t u32Arg3);
    uint32_t (*bsppd_reg_modify)(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Arg1, uint32_t u32Arg2,
                                 uint32_t u32Arg3, uint32_t u32Arg4);
    uint32_t (*bsppd_notify)(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Arg1, uint32_t u32Arg2);
    uint32_t (*bsppd_shut)(uint32_t u32Id, uint32_t u32PortID, uint32_t u32Arg1, uint32_t u32Arg2);
    PFUNCPHY_Set bsppd_auto_powerdown_set;
    PFUNCPHY_Do bsppd_phy_self_check;
    PFUNCPHY_Set bsppd_set_led_status;
    PFUNCPHY_Set bsppd_auto_eee_set;
};

/** Offers only PHY88E1548_Init(). No device of this board points to it. */
BSP_API extern const BSP_Phy_Driver g_stMVL88E1548Drv;

/** Non-zero makes the BCM5241 driver report NULL outputs; 1 also makes BSPPHY_PhyInit() report an unknown id.
 */
BSP_API extern uint32_t g_ulBspPhyDrvDebug;

BSP_END_DECLS

#endif
