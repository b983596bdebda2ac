// What the CPLD tells about itself, the backplane and the last reset.
#include <bit>
#include <cstdio>
#include <optional>

#include "bsp/board_config.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;
using cpld::direct;

namespace {

// Each CPLD has these, counted from its first register.
constexpr uint32_t kFormalVersion = 0x00;
constexpr uint32_t kVersionFirst = 0x01;
constexpr uint32_t kVersionLast = 0x05;
constexpr uint32_t kScratch = 0x07;  // reads back the complement
constexpr uint32_t kDefaultRegisterSpace = 0x80;

constexpr Bits kMajorVersion{5, 7};
constexpr Bits kMinorVersion{0, 4};
// Together the two patterns drive every bit both high and low.
constexpr uint8_t kTestPatterns[] = {0x55, 0xAA};

constexpr uint32_t kResetReason = 0x0A;
constexpr uint32_t kResetLog = 0x0B;
constexpr uint32_t kBackplaneSelect = 0x9F;

constexpr uint32_t kLastDumpOffset = 0x20000;
constexpr uint32_t kLongestDump = 1024;

/// A number that the backplane presents while it is selected. Its lowest bit makes the parity odd.
struct BackplaneField {
    // Written to the select register to make the backplane present this number.
    uint8_t selector;
    uint32_t reg;
    Bits bits;
};

constexpr BackplaneField kBackplaneVersion{0x2F, 0xA3, {0, 3}};
constexpr BackplaneField kBackplaneId{0x1F, 0xA4, {0, 5}};

/// How far the next CPLD's registers lie behind those of this one.
uint32_t register_space(uint32_t chip)
{
    const CpldLoadConfigList *list = BCDB_GetCpldJtagConfig();
    if (list == nullptr || list->pCpldFileList == nullptr) return kDefaultRegisterSpace;
    const uint32_t space = list->pCpldFileList[chip].u32RegisterSpace;
    // A register space of 0 in the table counts as not given.
    return space != 0 ? space : kDefaultRegisterSpace;
}

std::optional<uint32_t> first_register(uint32_t chip)
{
    // Only CPLD 0 and 1 have a known start; the second begins where the register space of the
    // first ends.
    if (chip > 1) return std::nullopt;
    return chip == 0 ? 0 : register_space(0);
}

bool scratch_works(uint32_t chip, uint32_t scratch)
{
    for (const uint8_t written : kTestPatterns) {
        direct.write(scratch, written);
        const uint8_t read = direct.read(scratch);
        // A working register returns every bit inverted: 0x55 reads back as 0xAA, and the XOR of
        // the two is 0xFF.
        if ((read ^ written) != 0xFF) {
            printf("\r\n!!! CPLD%u selftest FAIL Write[%x] Read[%x]!!!\r\n", chip, written, read);
            return false;
        }
    }
    return true;
}

uint32_t read_backplane(const BackplaneField &field, uint8_t *value)
{
    if (value == nullptr) return kFailed;

    // The selector is put back after the read, before the parity is judged, so a bad number does
    // not leave the backplane selected.
    const uint8_t previous_selector = direct.read(kBackplaneSelect);
    direct.write(kBackplaneSelect, field.selector);
    const uint32_t coded = field.bits.of(direct.read(field.reg));
    direct.write(kBackplaneSelect, previous_selector);

    // An even count of ones is an error, which also rejects all zeros, the value that a failed
    // read gives. Coded 0111 has three ones and yields 3, while 0110 fails. *value is written only
    // on success.
    if (std::popcount(coded) % 2 == 0) return kFailed;
    *value = low_byte(coded >> 1);
    return kOk;
}

}  // namespace

uint32_t CPLDDRV_GetCPLDFormalVersion(uint32_t u32ChipId)
{
    const auto base = first_register(u32ChipId);
    if (!base) {
        printf(" invalid cpld numble :%u \n", u32ChipId);
        return 0;
    }
    const uint8_t version = direct.read(*base + kFormalVersion);
    // Packs the two parts into one decimal number: 0x45 has major 2 and minor 5 and gives 205.
    return kMajorVersion.of(version) * 100 + kMinorVersion.of(version);
}

// Joins five registers into 40 bits, with register 0x01 as the most significant byte. An unknown
// chip gives 0.
uint64_t CPLDDRV_GetCPLDVersion(uint32_t u32ChipId)
{
    const auto base = first_register(u32ChipId);
    if (!base) return 0;

    uint64_t version = 0;
    for (uint32_t reg = kVersionFirst; reg <= kVersionLast; ++reg)
        version = version << 8 | direct.read(*base + reg);
    return version;
}

uint32_t CPLDDRV_SelfTest(void)
{
    const CpldLoadConfigList *list = BCDB_GetCpldJtagConfig();
    // Without a configuration list one CPLD is assumed.
    const uint32_t count = list != nullptr ? list->u32CpldNum : 1;

    uint32_t scratch = kScratch;
    for (uint32_t chip = 0; chip < count; ++chip) {
        // Each scratch register lies one register space behind the previous one, so with the
        // default space the second is at 0x87.
        if (chip > 0) scratch += register_space(chip - 1);
        // Stops at the first failure and returns that chip's bit: 1 for CPLD 0, 2 for CPLD 1.
        if (!scratch_works(chip, scratch)) return bit(chip);
    }
    return kOk;
}

uint32_t CPLDDRV_DumpReg(uint32_t ulRegOffset, uint32_t ulRegNum)
{
    // The limits also keep the sum in the loop condition from wrapping around.
    if (ulRegOffset > kLastDumpOffset || ulRegNum > kLongestDump) return kFailed;
    for (uint32_t reg = ulRegOffset; reg < ulRegOffset + ulRegNum; ++reg) {
        printf("\r\n 0x%08x: %02x ", reg, direct.read(reg));
    }
    return kOk;
}

uint32_t CPLDDRV_GetBackBoardInfo(uint8_t *pucBackPlanVer)
{
    return read_backplane(kBackplaneVersion, pucBackPlanVer);
}

uint32_t CPLDDRV_GetBackBoardId(uint8_t *pucBackPlanId)
{
    return read_backplane(kBackplaneId, pucBackPlanId);
}

uint32_t CPLDDRV_GetRstReason(void)
{
    // The preset 0xFF matches none of the codes, so a failed read is reported as an unknown reset.
    const uint8_t code = direct.read(kResetReason, 0xFF);
    switch (code) {
        case 0x55: return PWR_RESET;
        case 0xAA: return WDT_RESET;
        case 0xA5: return CANBUS_RESET;
        case 0x5A: return KEY_RESET;
        default: printf("\r\nReset reason is invalid %02hhx", code); return UNKNOWN_RESET;
    }
}

void CPLDDRV_SaveRstReason(void) {}

void CPLDDRV_SetResetLog(uint8_t ucData)
{
    direct.write(kResetLog, ucData);
}

uint8_t CPLDDRV_GetResetLog(void)
{
    return direct.read(kResetLog);
}
