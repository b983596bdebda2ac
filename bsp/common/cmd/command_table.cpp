#include <iterator>

#include "bsp/commands.h"
#include "bsp/support/command.hpp"

cmdline_t g_stBspCmd[4] = {
    {"bsp show info", BSP_COMMAND(BSPCMD_ShowFileInfo), "bsp show info", "[argcnt=1]infoid:\r\n"},
    {"bsp show version", BSP_COMMAND(BSPCMD_PrintVersion), "bsp show version", "[argcnt=0]NULL"},
    {"cpld get", BSP_COMMAND(BSPCMD_ShowCpldReg), "cpld get", "[argcnt=2]NULL"},
    {"phy module dump", BSP_COMMAND(PhyCmd_DumpModule), "dump phy module", "[argcnt=2]phyid page"},
};

uint32_t BSPCMD_Init()
{
    return DRV_RegCmdList(g_stBspCmd, std::size(g_stBspCmd));
}
