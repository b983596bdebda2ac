// The plug-in card, the SD card and its watch.
#include "bsp/boot_records.h"
#include "bsp/drv/cpld/access.hpp"
#include "bsp/drv/qnSms/keys.hpp"
#include "bsp/os.h"
#include "bsp/sms/card.h"
#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"

using namespace bsp;

uint32_t ulSdMonitorFlag = 1;
uintptr_t g_ulSdcardWatchId = 0;
static_assert(sizeof g_ulSdcardWatchId == sizeof(pthread_t));

namespace {

constexpr uint32_t kCardButtons = 0xAF;
constexpr uint32_t kButtonCount = 2;

constexpr uint32_t SDCARD_REST = 0;
constexpr auto kOpenFailed = static_cast<uint32_t>(-3);
constexpr auto kRequestFailed = static_cast<uint32_t>(-4);
constexpr uint32_t kWatchPeriodMs = 10'000;

uint32_t ulCount = 0;  // calls of ChangeMonitorFlag()

File open_sd_device(const char *path)
{
    return File::open(path, O_RDWR | O_NONBLOCK);
}

bool can_open(const char *path)
{
    return static_cast<bool>(open_sd_device(path));
}

}  // namespace

uint32_t BSPSMS_CardInit()
{
    BSP_CardInit(sms::kPlugInCard);
    return kOk;
}

uint32_t BSPSMS_SetCardE2promWriteProtect(uint32_t ulEnable)
{
    return BSP_SetCardE2promWriteProtect(0, ulEnable);
}

uint32_t BSPSMS_GetCardType(uint32_t *pulType)
{
    return BSP_GetCardType(0, pulType);
}

uint32_t BSPSMS_GetCardPcbVer(uint32_t *pulPcbVer)
{
    return BSP_GetCardPcbVer(0, pulPcbVer);
}

uint32_t BSPSMS_GetCardBtnStatus(uint32_t ulBtnIndex)
{
    const uint8_t buttons = cpld::direct.read(kCardButtons);
    if (ulBtnIndex >= kButtonCount) return kFailed;
    return has_bit(buttons, ulBtnIndex) ? 1 : 0;
}

uint32_t BSPSMS_SetSdCardReboot(uint32_t ulSdCardNum)
{
    const File control = open_sd_device("/dev/dev_virtual_sd");
    if (!control) {
        printf("\r\n open dev_virtual_sd fail!!!!");
        return kOpenFailed;
    }
    if (control.ioctl(SDCARD_REST, &ulSdCardNum) < 0) {
        printf("\r\n ioctl dev_virtual_sd fail!!!!");
        return kRequestFailed;
    }
    return kOk;
}

void *SD_Timer_Watch(void * /*pArg*/)
{
    for (;;) {
        if (ulSdMonitorFlag == 1 && !can_open("/dev/sdcard0p1") && can_open("/dev/sdcard0")) {
            BSPSMS_SetSdCardReboot(0);
        }
        BSP_taskDelay(kWatchPeriodMs);
    }
}

uint32_t SD_Timer_WatchInit()
{
    if (BSP_taskCreate("SdCard_Watch", &g_ulSdcardWatchId, SD_Timer_Watch, nullptr) == 0) return kOk;
    return fail_with_line("SdCard_Watch: Creat sdcard_watch task failed!");
}

uint32_t ChangeMonitorFlag()
{
    const bool on = ulCount++ % 2 == 0;
    ulSdMonitorFlag = on ? 1 : 0;
    puts(on ? "open sdcard timer watch" : "close sdcard timer watch");
    return kOk;
}
