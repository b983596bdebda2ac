#include "bsp/tk3904/commands.h"

#include <iterator>

#include "bsp/clk/engine.h"
#include "bsp/drv/tk3904/access.hpp"
#include "bsp/drv/tk3904/dsp_memory.hpp"
#include "bsp/support/command.hpp"
#include "bsp/support/status.hpp"
#include "bsp/tk3904/dsp.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

/// The shell passes every argument as 32 bits. A wider value than a register or DSP word holds is a typing
/// slip, and writing only part of it would change the chip in a way that the user did not ask for.
bool fits_a_word(uint32_t value)
{
    return value <= UINT16_MAX;
}

}  // namespace

cmdline_t g_stTK3904Cmd[3] = {
    {"tk3904 read", BSP_COMMAND(BSPCMD_GetTK3904Reg), "tk3904 read", "[argcnt=1]regaddr"},
    {"zsp read", BSP_COMMAND(BSPCMD_GetZSPReg), "zsp read", "[argcnt=1]regaddr"},
    {"tk3904 debug print level", BSP_COMMAND(BSPCMD_SetClkCbbDebugPrint), "tk3904 debug print level",
     "[argcnt=1]level"},
};

cmdline_t g_stTK3904DebugCmd[2] = {
    {"tk3904 set", BSP_COMMAND(BSPCMD_SetTK3904Reg), "tk3904 set", "[argcnt=2]regaddr, regvalue"},
    {"zsp set", BSP_COMMAND(BSPCMD_SetZSPReg), "zsp set", "[argcnt=2]regaddr, regvalue"},
};

uint32_t TK3904CMD_Init()
{
    return DRV_RegCmdList(g_stTK3904Cmd, std::size(g_stTK3904Cmd));
}

uint32_t TK3904DebugCMD_Init()
{
    return DRV_RegCmdList(g_stTK3904DebugCmd, std::size(g_stTK3904DebugCmd));
}

uint32_t BSPCMD_GetTK3904Reg(uint32_t u32RegAddr)
{
    uint16_t value = 0;
    if (!is_register(u32RegAddr)) {
        DRV_Printf("\r\nRead address out of range\r\n");
    } else if (TK3904_REG_Read(u32RegAddr, &value, 0, 15, TK3904_TYPEA) == kOk) {
        DRV_Printf("\r\nTk3904 Read Reg 0x%x value 0x%x success\r\n", u32RegAddr, value);
    } else {
        DRV_Printf("\r\nTk3904 Read Reg 0x%x fail\r\n", u32RegAddr);
    }
    return kOk;
}

uint32_t BSPCMD_SetTK3904Reg(uint32_t u32RegAddr, uint32_t u32RegData)
{
    if (fits_a_word(u32RegData) &&
        TK3904_REG_Write(u32RegAddr, static_cast<uint16_t>(u32RegData), 0, 15, TK3904_TYPEA) == kOk) {
        DRV_Printf("\r\nTk3904 Write Reg 0x%x value 0x%x success\r\n", u32RegAddr, u32RegData);
    } else {
        DRV_Printf("\r\nTk3904 Write Reg 0x%x fail\r\n", u32RegAddr);
    }
    return kOk;
}

uint32_t BSPCMD_GetZSPReg(uint32_t u32RegAddr)
{
    uint16_t value = 0;
    if (!kProgramMemory.holds(u32RegAddr) && !kDataMemory.holds(u32RegAddr)) {
        DRV_Printf("\r\nRead address out of range\r\n");
    } else if (TK3904_ZSP_SocRead(u32RegAddr, &value, TK3904_TYPEA) == kOk) {
        DRV_Printf("\r\nZSP Read Reg 0x%x value 0x%x success\r\n", u32RegAddr, value);
    } else {
        DRV_Printf("\r\nZSP Read Reg 0x%x fail\r\n", u32RegAddr);
    }
    return kOk;
}

uint32_t BSPCMD_SetZSPReg(uint32_t u32RegAddr, uint32_t u32RegData)
{
    if (fits_a_word(u32RegData) &&
        TK3904_ZSP_SocWrite(u32RegAddr, static_cast<uint16_t>(u32RegData), TK3904_TYPEA) == kOk) {
        DRV_Printf("\r\nZSP Write Reg 0x%x value 0x%x success\r\n", u32RegAddr, u32RegData);
    } else {
        DRV_Printf("\r\nZSP Write Reg 0x%x fail\r\n", u32RegAddr);
    }
    return kOk;
}

uint32_t BSPCMD_SetClkCbbDebugPrint(uint32_t u32Level)
{
    constexpr uint32_t kHighestLevel = 512;
    if (u32Level > kHighestLevel) {
        DRV_Printf("\r\nLevel out of range\r\n");
    } else {
        CLK_DEBUG_PrintSwitch(u32Level);
        DRV_Printf("\r\nSet clock debug print level 0x%x\r\n", u32Level);
    }
    return kOk;
}
