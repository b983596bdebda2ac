// This board's functions, as the chip objects and the PTP objects carry them.
#pragma once

#include "bsp/phy/88e1548_adapter.h"

namespace bsp::phy1548 {

constexpr PHY1548_CFG_S kBoardMemory{PHY88E1548_Calloc, PHY88E1548_Free, PHY88E1548_Memset,
                                     PHY88E1548_Memcpy};

constexpr PHY1548_ADP_FUC_S kBoardAdapter{
    PHY88E1548_HdRstOnBrd,  PHY88E1548_MdioReadOnBrd, PHY88E1548_MdioWriteOnBrd, PHY88E1548_MutexLock,
    PHY88E1548_MutexUnLock, PHY88E1548_DelayMs,       PHY88E1548_DbgPrintOnBrd};

}  // namespace bsp::phy1548
