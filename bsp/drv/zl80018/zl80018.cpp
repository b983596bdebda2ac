#include "bsp/zl80018.h"

#include <cstring>

#include "bsp/i2c.h"
#include "bsp/os.h"
#include "bsp/support/console.hpp"

using namespace bsp;

ST_ZL80018_S ZL80018_regmap[] = {
    {0x04, 0x0D}, {0x0A, 0xF0}, {0x10, 0x61}, {0x11, 0xA8}, {0x12, 0x13}, {0x13, 0x88}, {0x18, 0x61},
    {0x19, 0xA8}, {0x1A, 0x13}, {0x1B, 0x88}, {0x20, 0x61}, {0x21, 0xA8}, {0x22, 0x0C}, {0x23, 0x35},
    {0x24, 0x00}, {0x25, 0x42}, {0x26, 0x00}, {0x27, 0x20}, {0x28, 0x61}, {0x29, 0xA8}, {0x2A, 0x0C},
    {0x2B, 0x35}, {0x2C, 0x00}, {0x2D, 0x42}, {0x2E, 0x00}, {0x2F, 0x20}, {0x31, 0x77}, {0x36, 0x77},
    {0x38, 0x02}, {0x3D, 0x82}, {0x4F, 0xF3}, {0x50, 0x61}, {0x51, 0xA8}, {0x52, 0x0C}, {0x53, 0x35},
    {0x60, 0x61}, {0x61, 0xA8}, {0x62, 0x09}, {0x63, 0xC4}, {0x71, 0x07}, {0x73, 0x03}, {0x74, 0x11},
    {0x75, 0x3E}, {0x76, 0x57}, {0x80, 0x00}, {0x81, 0x00}, {0x82, 0x0A}, {0x83, 0x00}, {0x84, 0x00},
    {0x85, 0x0A}, {0x8C, 0x00}, {0x8D, 0x00}, {0x8E, 0x08}, {0x98, 0x00}, {0x99, 0x00}, {0x9A, 0x14},
    {0x9B, 0x00}, {0x9C, 0x00}, {0x9D, 0x14}, {0xB0, 0x17}, {0xB3, 0x03}, {0xC3, 0x01},
};

namespace {

constexpr uint32_t kIdentityRegister = 0x00;
constexpr uint32_t kStickyLockRegister = 0x0D;
constexpr uint32_t kPageRegister = 0x7F;  // also the last address of page 0

constexpr uint8_t kIdentity = 0x86;

uint32_t report_null_data(Place at = Place::here())
{
    return fail_with("FUNCTION[%s] LINE[%d] fail\n", at.function, at.line);
}

uint32_t send(uint32_t device, uint32_t reg, uint8_t value)
{
    if (I2CBUS_ApiWrite(device, reg, &value, 1) != kOk) return fail_with_line("I2CBUS_ApiWrite  fail");
    return kOk;
}

/// Finds the chip and selects the page of `reg`.
uint32_t prepare_access(uint32_t reg, uint32_t &device)
{
    if (cpldi2c_devid_getbyname("ZL80018", &device) != kOk)
        return fail_with_line("cpldi2c_devid_getbyname  fail");
    return send(device, kPageRegister, reg > kPageRegister ? 1 : 0);
}

uint32_t write_value(uint32_t reg, uint8_t value)
{
    return zl80018_reg_write(reg, &value);
}

}  // namespace

uint32_t cpldi2c_devid_getbyname(const char *name, uint32_t *devid)
{
    if (name == nullptr || devid == nullptr || g_stIicDevList == nullptr) return kFailed;

    for (uint32_t row = 0; g_stIicDevList[row].pcIicDevName != nullptr; ++row) {
        if (strcmp(g_stIicDevList[row].pcIicDevName, name) != 0) continue;
        *devid = row;
        return kOk;
    }
    return kFailed;
}

uint32_t zl80018_reg_read(uint32_t u32RegAddr, uint8_t *data)
{
    if (data == nullptr) return report_null_data();

    uint32_t device = 0;
    if (prepare_access(u32RegAddr, device) != kOk) return kFailed;
    if (I2CBUS_ApiRead(device, u32RegAddr, data, 1) != kOk) return fail_with_line("I2CBUS_ApiRead  fail");
    return kOk;
}

uint32_t zl80018_reg_write(uint32_t u32RegAddr, const uint8_t *data)
{
    if (data == nullptr) return report_null_data();

    uint32_t device = 0;
    if (prepare_access(u32RegAddr, device) != kOk) return kFailed;
    return send(device, u32RegAddr, *data);
}

uint32_t zl80018_reg_read_stickr(uint32_t u32RegAddr, uint8_t *pucRegValue)
{
    constexpr uint32_t kClearMs = 2;
    constexpr uint32_t kUpdateMs = 60;
    if (pucRegValue == nullptr) return fail_with_line("data is null\r");

    // The lock is released whatever failed before, or the status registers would stay frozen.
    uint32_t cleared = write_value(kStickyLockRegister, 1);
    cleared |= write_value(u32RegAddr, 0);
    BSP_taskDelay(kClearMs);
    cleared |= write_value(kStickyLockRegister, 0);
    BSP_taskDelay(kUpdateMs);

    if (zl80018_reg_read(u32RegAddr, pucRegValue) != kOk)
        return fail_with_line("ZL80018 read StickyR reg fail");
    return cleared;
}

uint32_t zl80018_init()
{
    uint8_t identity = 0;
    if (zl80018_reg_read(kIdentityRegister, &identity) != kOk) return fail_with_line("ZL80018 read id fail");
    if (identity != kIdentity)
        return fail_with("read ZL80018 id[0x%x] != 0x%x ERROR!\n", identity, kIdentity);

    for (const auto [reg, value] : ZL80018_regmap) {
        if (write_value(reg, value) != kOk)
            return fail_with("zl80018 write reg[0x%x] val[0x%x] fail!\n", reg, value);
    }
    puts("\r\nZL80018 init sucessful!");
    return kOk;
}
