// Single DSP words and register fields.
#include "bsp/clk/steps.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/mailbox.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

/// The memory port reaches no further; the DSP program fetches the words above.
constexpr uint32_t kLastPortWord = 0x2BFFF;
// A dump of exactly 100 words is still allowed.
constexpr uint32_t kLongestDump = 100;

/// `value` is written even when the command fails.
uint32_t read_by_command(uint32_t address, uint16_t &value)
{
    // The address travels as two 16-bit words: 0x2C010 goes out as 0x0002 and 0xC010.
    const Request request = words(high_half(address), low_half(address));
    Reply reply{};
    const uint32_t code =
        CLK_DRV_SendDspCmd(static_cast<uint16_t>(Command::kReadWord), request.data(), reply.data());
    // The reply starts zeroed, so value is defined even if the command never reached the DSP.
    value = reply[0];
    return code;
}

// One full mailbox exchange for each word, so the caller must hold the engine mutex for the whole
// dump.
uint32_t dump_by_command(uint32_t first, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t value = 0;
        const uint32_t code = read_by_command(first + i, value);
        // Printed before the code is tested, so the last line before a failure line shows the
        // address that failed, not a valid word.
        print(kEvents, "CLK DEBUG Read: 0x%x: 0x%08x \n", first + i, value);
        if (code != kOk)
            return fail(code, "CLK DEBUG Read: CLK DRV SendDspCmd error, the ret value is:%d.\n");
    }
    return kOk;
}

uint32_t dump_by_port(uint32_t first, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t value = 0;
        const uint32_t code =
            read_port(first + i, value, "CLK DEBUG Read: pdrv dsp read error, the ret value is:%d.\n");
        // read_port() has already printed the failure, so the code is only passed on. Unlike the
        // command dump, no value line appears for the failed word.
        if (code != kOk) return code;
        print(kEvents, "CLK DEBUG Read: 0x%08x: 0x%08x \n", first + i, value);
    }
    return kOk;
}

}  // namespace

// Picks the route by address: up to 0x2BFFF through the memory port, from 0x2C000 by a DSP
// command. The command route uses the shared mailbox and takes no mutex here, so the caller must
// keep other exchanges out.
uint32_t CLK_DRV_ReadDSP(uint32_t ulAdrr, uint16_t *usOut)
{
    if (usOut == nullptr) return bad_argument("CLK DRV ReadDSP:CLKCBB ERR PARA \n");
    // The check covers the read and the write function together, since the command route needs
    // both: it writes the request and reads the reply.
    if (!dsp_words_installed()) return fail(kNoDspTable, "CLK DRV ReadDSP:CLKCBB DSP DRV NOT INSTALL \n");
    if (ulAdrr > kLastPortWord) {
        return checked(read_by_command(ulAdrr, *usOut),
                       "CLK DRV ReadDSP: CLK DRV SendDspCmd error, the ret value is:%d.\n");
    }
    return read_port(ulAdrr, *usOut, "CLK DRV ReadDSP: pdrv dsp read error, the ret value is:%d.\n");
}

// Mirrors CLK_DRV_ReadDSP, with the same address split and the same need to keep other mailbox
// users out above 0x2BFFF.
uint32_t CLK_DRV_WriteDSP(uint32_t ulAdrr, uint16_t usData)
{
    if (!dsp_words_installed()) return fail(kNoDspTable, "CLK DRV WriteDSP : CLKCBB DSP DRV NOT INSTALL \n");
    if (ulAdrr > kLastPortWord) {
        // The command's words are the upper address half, the lower half and then the data.
        return send_command(Command::kWriteWord, words(high_half(ulAdrr), low_half(ulAdrr), usData),
                            "CLK DRV WriteDSP: CLK DRV SendDspCmd error, the ret value is:%d.\n");
    }
    return write_port(ulAdrr, usData, "CLK DRV WriteDSP: pdrv dsp write error, the ret value is:%d.\n");
}

// Goes straight to the register driver, past port and mailbox. The bit positions are handed on
// unchecked, so their order and range are the caller's and the driver's concern.
uint32_t CLK_DRV_ReadTK3904REG(uint32_t ulAdrr, uint16_t *pusData, uint8_t ucstartbitposit,
                               uint8_t ucendbitposit)
{
    if (pusData == nullptr) return bad_argument("CLK DRV ReadTK3904REG:CLKCBB ERR PARA \n");
    const auto read = g_stCLKCBBDspDrvFunc.pdrv_tk3904_reg_read;
    if (read == nullptr) return fail(kNoDspTable, "CLK DRV ReadTK3904REG: CLKCBB DSP DRV NOT INSTALL \n");
    return checked(read(ulAdrr, pusData, ucstartbitposit, ucendbitposit),
                   "CLK DRV ReadTK3904REG: pdrv tk3904 reg read error, the ret value is:%d.\n");
}

uint32_t CLK_DRV_WriteTK3904REG(uint32_t ulAdrr, uint16_t usData, uint8_t ucstartbitposit,
                                uint8_t ucendbitposit)
{
    // Each register function is checked on its own, so writing works even where only the write
    // function is installed.
    const auto write = g_stCLKCBBDspDrvFunc.pdrv_tk3904_reg_write;
    if (write == nullptr) return fail(kNoDspTable, "CLK DRV WriteTK3904REG:CLKCBB DSP DRV NOT INSTALL \n");
    return checked(write(ulAdrr, usData, ucstartbitposit, ucendbitposit),
                   "CLK DRV WriteTK3904REG: pdrv tk3904 reg write error, the ret value is:%d.\n");
}

// Prints the words instead of returning them, and shows them only while the print mask has
// kEvents.
uint32_t CLK_DEBUG_Read(uint32_t ulAdrr, uint32_t ulSize)
{
    if (!dsp_words_installed()) return fail(kNoDspTable, "CLK DEBUG Read: CLKCBB DSP DRV NOT INSTALL \n");
    if (ulSize > kLongestDump) return bad_argument("CLK DEBUG Read: CLKCBB ERR PARA \n");
    // An empty dump succeeds without touching the port or the mutex, but only once the table has
    // been found installed.
    if (ulSize == 0) return kOk;
    if (ulAdrr <= kLastPortWord) return dump_by_port(ulAdrr, ulSize);

    // The mailbox carries one exchange at a time, and the engine's task uses it too.
    return with_engine_locked("CLK DEBUG Read: CLKCBB SEM DRV NOT INSTALL \n",
                              [&] { return dump_by_command(ulAdrr, ulSize); });
}
