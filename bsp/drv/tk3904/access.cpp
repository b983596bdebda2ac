#include "bsp/drv/tk3904/access.hpp"

#include <optional>

#include "bsp/chip_reset.h"
#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/host.h"
#include "bsp/os.h"
#include "bsp/support/mutex_guard.hpp"
#include "bsp/uio.h"

using namespace bsp;
using namespace bsp::tk3904;

pthread_mutex_t g_semTK3904DescA = PTHREAD_MUTEX_INITIALIZER;
pthread_mutex_t g_semTK3904DescB = PTHREAD_MUTEX_INITIALIZER;
pthread_mutex_t g_semTK3904DescCCB = PTHREAD_MUTEX_INITIALIZER;

namespace {

constexpr uint32_t kIdentityRegister = 0x200;
constexpr uint32_t kResetChipId = 89;

std::optional<Bits> bits_between(uint32_t first, uint32_t last)
{
    if (first > last || last > 15) return std::nullopt;
    return Bits{low_byte(first), low_byte(last)};
}

}  // namespace

uint32_t TK3904_SEM_CreateRegRw(uint32_t /*ulTk3904Type*/)
{
    return kOk;
}

uint32_t TK3904_SEM_CreateCbbRw(uint32_t /*ulTk3904Type*/)
{
    return kOk;
}

uint32_t TK3904_SEM_TakeRegRw(uint32_t ulTk3904Type)
{
    return static_cast<uint32_t>(platform::lock(register_mutex(ulTk3904Type)));
}

uint32_t TK3904_SEM_GiveRegRw(uint32_t ulTk3904Type)
{
    platform::unlock(register_mutex(ulTk3904Type));
    return kOk;
}

uint32_t TK3904_SEM_TakeCbbRw()
{
    return platform::lock(g_semTK3904DescCCB) == 0 ? kOk : kLockFailed;
}

uint32_t TK3904_SEM_GiveCbbRw()
{
    platform::unlock(g_semTK3904DescCCB);
    return kOk;
}

void *TK3904_GetUioMapAdrs(const char *pName)
{
    if (pName == nullptr) {
        DRV_Printf("\r\n TK3904 Uio Name not defined!\r\n");
        return nullptr;
    }
    void *address = UIO_GetAddrbyDevName(pName);
    if (address == nullptr) DRV_Printf("TK3904 get Uio Map Address fail!\r\n");
    return address;
}

uint32_t TK3904_WriteReg(uint32_t u32RegOffset, uint16_t u16RegData, uint32_t /*u323904Type*/)
{
    if (u32RegOffset >= RawRegisters::kCount) return kNoSuchRegister;
    const RawRegisters chip;
    if (!chip) return kNoWindow;
    chip.store(u32RegOffset, u16RegData);
    return kOk;
}

uint32_t TK3904_ReadReg(uint32_t u32RegOffset, uint16_t *pu16RegData, uint32_t /*u323904Type*/)
{
    if (pu16RegData == nullptr) return kNullPointer;
    if (u32RegOffset >= RawRegisters::kCount) return kNoSuchRegister;
    const RawRegisters chip;
    if (!chip) return kNoWindow;
    *pu16RegData = chip.load(u32RegOffset);
    return kOk;
}

uint32_t TK3904_REG_Read(uint32_t ulAddrOffset, uint16_t *pusData, uint32_t ulStartBitPosit,
                         uint32_t ulEndBitPosit, uint32_t ulTk3904Type)
{
    if (pusData == nullptr) return kNullPointer;
    if (!is_register(ulAddrOffset)) return kNoSuchRegister;
    const std::optional<Bits> bits = bits_between(ulStartBitPosit, ulEndBitPosit);
    if (!bits) return kOutOfRange;

    const MutexGuard lock(register_mutex(ulTk3904Type));
    if (!lock) return kLockFailed;
    uint16_t value = 0;
    const uint32_t code = TK3904_ReadReg(ulAddrOffset, &value, ulTk3904Type);
    *pusData = low_half(bits->of(value));
    return code;
}

uint32_t TK3904_REG_Write(uint32_t ulAddrOffset, uint16_t usData, uint32_t ulStartBitPosit,
                          uint32_t ulEndBitPosit, uint32_t ulTk3904Type)
{
    if (!is_register(ulAddrOffset)) return kNoSuchRegister;
    const std::optional<Bits> bits = bits_between(ulStartBitPosit, ulEndBitPosit);
    if (!bits || usData > bits->largest()) return kOutOfRange;

    const MutexGuard lock(register_mutex(ulTk3904Type));
    if (!lock) return kLockFailed;
    uint16_t value = 0;
    const uint32_t code = TK3904_ReadReg(ulAddrOffset, &value, ulTk3904Type);
    return code | TK3904_WriteReg(ulAddrOffset, bits->replaced(value, usData), ulTk3904Type);
}

uint32_t TK3904_REG_ReadForCbb(uint32_t ulAddrOffset, uint16_t *pusData, uint8_t ulStartBitPosit,
                               uint8_t ulEndBitPosit)
{
    return TK3904_REG_Read(ulAddrOffset, pusData, ulStartBitPosit, ulEndBitPosit, TK3904_TYPEA);
}

uint32_t TK3904_REG_WriteForCbb(uint32_t ulAddrOffset, uint16_t usData, uint8_t ulStartBitPosit,
                                uint8_t ulEndBitPosit)
{
    return TK3904_REG_Write(ulAddrOffset, usData, ulStartBitPosit, ulEndBitPosit, TK3904_TYPEA);
}

uint32_t TK3904_GetId(uint16_t *pID)
{
    return TK3904_ReadReg(kIdentityRegister, pID, TK3904_TYPEA);
}

uint32_t TK3904_SelfTest(uint16_t u16TestData)
{
    uint32_t code = TK3904_WriteReg(kTestRegister.reg, u16TestData, TK3904_TYPEA);
    BSP_taskDelay(10);
    uint16_t answer = 0;
    code |= TK3904_ReadReg(kTestRegister.reg, &answer, TK3904_TYPEA);

    const auto complement = static_cast<uint16_t>(~answer);
    if (complement == u16TestData) return code;
    DRV_Printf("TK3904 self test fail wr[0x%x] rd[0x%x]\r\n", u16TestData, complement);
    return kFailed;
}

uint32_t TK3904_Reset(uint32_t /*u32tk3904type*/)
{
    return BSPRST_ChipReset(kResetChipId);
}

uint32_t TK3904_SOC_Reset(uint32_t ulTk3904Type)
{
    return TK3904_Reset(ulTk3904Type);
}

uint32_t TK3904_File_GetSize(const char *pFilepath)
{
    if (pFilepath == nullptr) return 0;
    const int64_t size = platform::file_size(pFilepath);
    if (size >= 0) return static_cast<uint32_t>(size);
    DRV_Printf("Tk3904 get firmware file len [%s] fail \r\n", pFilepath);
    return 0;
}

void TK3904_Delay_1ns(uint32_t ulTime)
{
    platform::spin_passes(ulTime);
}

void TK3904_DELAY_10ns(uint32_t ulTime)
{
    platform::spin_passes(ulTime);
}

void TK3904_Delay_200ns(uint32_t ulTime)
{
    platform::spin_passes(ulTime / 200 + 1);
}
