#include "bsp/phy/88e1548_board.h"
#include "bsp/phy/driver.h"

constinit const BSP_Phy_Driver g_stMVL88E1548Drv = [] {
    BSP_Phy_Driver driver{};
    driver.drv_name = "MVL88E1548P_Driver";
    driver.bsppd_init = PHY88E1548_Init;
    return driver;
}();
