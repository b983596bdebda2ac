// CPLD registers by loads and stores in the register window.
#include "bsp/board_config.h"
#include "bsp/cpld.h"
#include "bsp/os.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"
#include "bsp/support/window.hpp"
#include "bsp/uio.h"

using namespace bsp;

namespace {

constexpr uint32_t kMaxCplds = 4;
constexpr uint32_t kWordBytes = 2;

uint32_t m_aulCpldSize[kMaxCplds];
void *m_apCpldUioMapAdrs[kMaxCplds];
pFuncCpldReadReg g_CpldReadReg;
pFuncCpldWriteReg g_CpldWriteReg;

/// The registers of a CPLD, when `reg` is one of them.
Window byte_window(uint32_t cpld, uint32_t reg)
{
    if (cpld >= kMaxCplds || reg >= m_aulCpldSize[cpld]) return Window(nullptr);
    void *&base = m_apCpldUioMapAdrs[cpld];
    if (base == nullptr) base = CPLD_GetCpldUioMapAdrs(cpld);
    return Window(base);
}

bool get_window_size(const CPLD_CFG_T &row, uint32_t &size)
{
    uint32_t physical_address = 0;
    return BCDB_GetCpldPhyAdrsAndSizebyDevName(row.pcCpldUioName, &physical_address, &size) == kOk;
}

/// The same on a 16-bit bus, where a valid register number can still lie beyond the mapping.
Window word_window(uint32_t cpld, uint32_t reg)
{
    const Window window = byte_window(cpld, reg);
    const CPLD_CFG_T *row = window ? CPLD_GetCpldCfg(cpld) : nullptr;
    uint32_t size = 0;
    if (row == nullptr || !get_window_size(*row, size)) return Window(nullptr);
    const uint64_t end = row->u32UioOffset + (uint64_t{reg} + 1) * kWordBytes;
    return end <= size ? window : Window(nullptr);
}

}  // namespace

CPLD_CFG_T *CPLD_GetCpldCfg(uint32_t u32Num)
{
    for (CPLD_CFG_T *row = BCDB_GetCpldConfig(); row != nullptr && row->pcCpldUioName != nullptr; ++row) {
        if (row->u32CpldNum == u32Num) return row;
    }
    return nullptr;
}

void *CPLD_GetCpldUioMapAdrs(uint32_t u32Num)
{
    const CPLD_CFG_T *row = CPLD_GetCpldCfg(u32Num);
    if (row == nullptr) return nullptr;

    const char *name = BCDB_GetCpldUioNamebyCpldId(u32Num);
    if (name == nullptr) {
        BSP_debugPrint(0, 0, "\r\n Cpld Uio Name not defined!\r\n");
        return nullptr;
    }
    auto *window = static_cast<uint8_t *>(UIO_GetAddrbyDevName(name));
    return window != nullptr ? window + row->u32UioOffset : nullptr;
}

void CPLD_RWUsrInit(void)
{
    const CPLD_CFG_T *rows = BCDB_GetCpldConfig();
    if (rows == nullptr) return;

    for (const CPLD_CFG_T *row = rows; row->pcCpldUioName != nullptr; ++row) {
        uint32_t size = row->u32AddrSize;
        const bool is_only_cpld = row == rows && row[1].pcCpldUioName == nullptr;
        if (is_only_cpld && !get_window_size(*row, size)) {
            BSP_debugPrint(0, 0, "\r\n Get Cpld Phy Adrs and Size failed!\r\n");
        }
        if (row->u32CpldNum < kMaxCplds) m_aulCpldSize[row->u32CpldNum] = size;
    }
}

void CPLD_WriteReg8Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData)
{
    if (const Window window = byte_window(ulNum, ulRegOffset)) window.store8(ulRegOffset, ucData);
}

void CPLD_ReadReg8Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut)
{
    const Window window = byte_window(ulNum, ulRegOffset);
    if (window && pucOut != nullptr) *pucOut = window.load8(ulRegOffset);
}

void CPLD_WriteReg16Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData)
{
    if (const Window window = word_window(ulNum, ulRegOffset))
        window.store16(ulRegOffset * kWordBytes, ucData);
}

void CPLD_ReadReg16Bit(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut)
{
    const Window window = word_window(ulNum, ulRegOffset);
    if (window && pucOut != nullptr) *pucOut = low_byte(window.load16(ulRegOffset * kWordBytes));
}

uint32_t CPLDRW_Cfg(pFuncCpldReadReg pFuncReadReg, pFuncCpldWriteReg pFuncWriteReg)
{
    if (pFuncReadReg == nullptr || pFuncWriteReg == nullptr) return kFailed;
    g_CpldReadReg = pFuncReadReg;
    g_CpldWriteReg = pFuncWriteReg;
    return kOk;
}

void CPLDRW_WriteReg(uint32_t ulNum, uint32_t ulRegOffset, uint8_t ucData)
{
    if (g_CpldWriteReg == nullptr) return;
    const int32_t interrupts = BSP_intLock();
    g_CpldWriteReg(ulNum, ulRegOffset, ucData);
    BSP_intUnLock(interrupts);
}

void CPLDRW_ReadReg(uint32_t ulNum, uint32_t ulRegOffset, uint8_t *pucOut)
{
    if (g_CpldReadReg == nullptr) return;
    const int32_t interrupts = BSP_intLock();
    g_CpldReadReg(ulNum, ulRegOffset, pucOut);
    BSP_intUnLock(interrupts);
}
