/** @file
 *  The IEEE 1588 one-step unit of the 88E1548P: everything in one include. */
#ifndef BSP_PHY_88E1548_PTP_H
#define BSP_PHY_88E1548_PTP_H

#include "bsp/phy/88e1548_ptp/links.h"
#include "bsp/phy/88e1548_ptp/lut.h"
#include "bsp/phy/88e1548_ptp/object.h"
#include "bsp/phy/88e1548_ptp/one_step.h"
#include "bsp/phy/88e1548_ptp/port.h"
#include "bsp/phy/88e1548_ptp/queue.h"
#include "bsp/phy/88e1548_ptp/tai.h"

#endif
