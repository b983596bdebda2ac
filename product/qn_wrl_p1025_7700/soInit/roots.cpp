/*
 * Holds the library's start-up sequences: a full one, a shorter one for the monitor, a minimal one
 * and one that brings up I2C for a fixed board type. They share small steps whose order matters:
 * the board configuration is selected first because the bus steps fetch their tables from it, and
 * the buses come before the devices on them. The void roots carry on after a failed step, so the
 * console is where a failure shows; socpldi2c_configinit returns its result instead.
 */
#include <cstdio>

#include "bsp/board_config.h"
#include "bsp/board_info.h"
#include "bsp/boot_records.h"
#include "bsp/bootrom.h"
#include "bsp/commands.h"
#include "bsp/common/cmd/build_stamp.hpp"
#include "bsp/cpld.h"
#include "bsp/crc.h"
#include "bsp/eeprom.h"
#include "bsp/gpio.h"
#include "bsp/host_tables.h"
#include "bsp/i2c.h"
#include "bsp/led.h"
#include "bsp/nvram.h"
#include "bsp/os.h"
#include "bsp/phy/88e1548_smi.h"
#include "bsp/power_monitor.h"
#include "bsp/rtc.h"
#include "bsp/smi.h"
#include "bsp/sms/frame.h"
#include "bsp/softint.h"
#include "bsp/start.h"
#include "bsp/support/status.hpp"
#include "bsp/tk3904/bringup.h"
#include "bsp/tk3904/relay.h"
#include "bsp/uio.h"
#include "bsp/zl80018.h"
#include "product/qn_wrl_p1025_7700/soInit/stores.hpp"

using namespace bsp;

namespace {

void start_core()
{
    BSP_CrcInit();
    BCDB_InitBoardCfg(BDIF_GetBoardType());
    UIO_UsrInit();
}

void start_mdio_buses()
{
    SMI_BUS_S *buses = nullptr;
    SMI_DEV_S *devices = nullptr;
    BCDB_GetSMIConfig(&buses, &devices);
    // A configuration without MDIO tables is not an error: the step ends without a message.
    if (buses == nullptr || devices == nullptr) return;

    puts(SMIBUS_Init(buses, devices) == kOk ? "\r\nInitializing SMI Bus:OK\r"
                                            : "\r\nInitializing SMI Bus:FAIL\r");
}

// Separates a board without I2C tables from a bus that failed, because BSP_SoRoot passes over the
// first in silence while socpldi2c_configinit prints a line for it.
enum class I2cState { kNotConfigured, kFailed, kUp };

// Reports a failure itself but leaves success to the caller, since only BSP_SoRoot announces it.
I2cState start_i2c_buses()
{
    IIC_BUS_S *buses = nullptr;
    IIC_DEV_S *devices = nullptr;
    BCDB_GetI2CConfig(0, &buses, &devices);
    if (buses == nullptr || devices == nullptr) return I2cState::kNotConfigured;
    if (I2CBUS_Init(buses, devices) == kOk) return I2cState::kUp;

    puts("\r\nInitializing I2C Bus:FAIL\r");
    return I2cState::kFailed;
}

void start_management()
{
    uint32_t rtc = 0;
    // The clock is looked up by name, so the I2C devices must be registered by now. If there is
    // none, the remaining steps still run.
    if (I2CBUS_FindDeviceIdByName("rtc", &rtc) == kOk) RTC_Init(rtc);
    BSPLED_LedListInit();
    if (INA220_Init("ina220") != kOk) puts("\r\nInitializing INA220:FAIL\r");
    ADS7830_init("adsl7830");
    BSPSMS_FrameInit();
}

void start_host_services()
{
    GPIO_AddrGet();
    EEPROM_Init();
    BSP_BdinfoInit();
    BSP_InitQuib();
}

void *run_clock_task(void * /*argument*/)
{
    TK3904_Task();
    return nullptr;
}

void start_clock_chip()
{
    const TK3904_CFG_S *chip = BCDB_GetTK3904Config();
    // No record or no init function means that there is no chip to start, and nothing is printed.
    if (chip == nullptr || chip->pFuncTK3904Init == nullptr) return;
    if (chip->pFuncTK3904Init(chip->u32TK3904Type) != kOk) {
        puts("\r\nInitializing TK3904:FAIL\r");
        // Leaving here keeps the relay and the task from starting on a chip that did not
        // initialise.
        return;
    }
    puts("\r\nInitializing TK3904:OK \r");
    CPLDTK3904Usr_Init();
    pthread_t task{};
    BSP_taskCreate("TK3904", &task, run_clock_task, nullptr);
}

}  // namespace

void BSP_SoRoot()
{
    start_core();
    start_mdio_buses();
    CPLDCFG_UsrInit(&g_strBspCpldTbl);
    if (start_i2c_buses() == I2cState::kUp) puts("Initializing I2C Bus:OK\r");
    start_management();

    // Has no line end on purpose: the result printed next completes the same console line.
    printf("Backup Bootrom : ");
    puts(flash_update_boot() == kOk ? "done " : "fail ");
    start_stores("\r\nUse norflash piece", "\r\nUse nandflash piece");

    start_host_services();
    SOFTINT_UserInit();
    BSPCMD_Init();
    cpld_init_switch();

    start_clock_chip();
    PHY88E1548_PHYDRV_Init_So();
    puts("\r\nBSP_SoRoot sucessful!\r");
}

// Unlike BSP_SoRoot, it starts NVRAM where one is configured and leaves out MDIO, the boot ROM
// backup, soft interrupts, commands and the clock chip.
void BSP_SoMonitorRoot()
{
    start_core();
    if (NVRAM_INFO *nvram = BCDB_GetNvramConfig()) NVRAM_Usr_Init(nvram);
    CPLDCFG_UsrInit(&g_strBspCpldTbl);
    start_i2c_buses();
    BSPSMS_FrameInit();
    start_stores("\r\nMonitor use norflash piece", "\r\nMonitor use nandflash piece");
    start_host_services();
}

void BSP_SoZepRoot()
{
    start_core();
    SOFTINT_UserInit();
}

// Does not run start_core, so it selects a configuration by a fixed type instead of asking for the
// board's own.
int socpldi2c_configinit()
{
    constexpr uint32_t kUnlistedBoardType = 67;
    BCDB_InitBoardCfg(kUnlistedBoardType);

    const I2cState i2c = start_i2c_buses();
    if (i2c == I2cState::kNotConfigured) puts("\r\nBCDB_GetI2CConfig:FAIL\r");
    if (i2c != I2cState::kUp) return kFailed;

    BSPSMS_FrameInit();
    return kOk;
}

// The caller supplies the buffer, which must hold at least 256 bytes; the pointer itself is not
// changed.
void BSP_SoCompileTime(char **outbuf)
{
    constexpr size_t kCapacity = 256;
    if (outbuf == nullptr || *outbuf == nullptr) return;
    sprintf_s(*outbuf, kCapacity, "\r\n Bsp so creation Data : %s, %s\r\n", kBuildDate, kBuildTime);
}
