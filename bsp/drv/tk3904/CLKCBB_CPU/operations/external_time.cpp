// The settings of external time, which the DSP program keeps.
#include "bsp/clk/time_settings.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr Range kPpsClasses{0, 255};
constexpr Range kLeapSeconds{0, 255};
constexpr Range kPorts{CHN_EXTIME_C0, CHN_EXTIME_C3};
constexpr Range kProtocols{EXT_PROTOCAL_1PPSTOD, EXT_PROTOCAL_DCLS};
constexpr Range kTodFormats{TOD_FORMAT_UBX, TOD_FORMAT_NMEA};

}  // namespace

uint32_t CLK_AUX_Set1PpsOutClass(uint32_t ulClass)
{
    if (!kPpsClasses.has(ulClass)) return bad_argument("CLK AUX Set1PpsOutClass: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetPpsOutClass, words(ulClass),
                    "CLK AUX Set1PpsOutClass: CLKCBB SEM DRV NOT INSTALL \n",
                    "CLK AUX Set1PpsOutClass: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_Get1PpsOutClass(uint32_t *pulClass)
{
    if (pulClass == nullptr) return bad_argument("CLK AUX Get1PpsOutClass: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetPpsOutClass, words(), *pulClass,
                   "CLK AUX Get1PpsOutClass: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX Get1PpsOutClass: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_SetLeapSecond(uint32_t ulLeapSecond)
{
    if (!kLeapSeconds.has(ulLeapSecond)) return bad_argument("CLK AUX SetLeapSecond: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetLeapSecond, words(ulLeapSecond),
                    "CLK AUX SetLeapSecond: CLKCBB SEM DRV NOT INSTALL \n",
                    "CLK AUX SetLeapSecond: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetSettedLeapSecond(uint32_t *pulSettedLeapSecond)
{
    if (pulSettedLeapSecond == nullptr) return bad_argument("CLK AUX GetSettedLeapSecond: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetLeapSecondSet, words(), *pulSettedLeapSecond,
                   "CLK AUX GetSettedLeapSecond: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX GetSettedLeapSecond: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetLeapSecond(uint32_t *pulLeapSecond)
{
    if (pulLeapSecond == nullptr) return bad_argument("CLK AUX GetLeapSecond: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetLeapSecondInUse, words(), *pulLeapSecond,
                   "CLK AUX GetLeapSecond: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX GetLeapSecond: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_SetTodLosIgnore(uint32_t ulIgnoreFlag)
{
    if (!kOffOrOn.has(ulIgnoreFlag)) return bad_argument("CLK AUX SetTodLosIgnore: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetTodLosIgnore, words(ulIgnoreFlag),
                    "CLK AUX SetTodLosIgnore: CLKCBB SEM DRV NOT INSTALL \n",
                    "CLK AUX SetTodLosIgnore: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetTodLosIgnore(uint32_t *pulIgnoreFlag)
{
    if (pulIgnoreFlag == nullptr) return bad_argument("CLK AUX GetTodLosIgnore: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetTodLosIgnore, words(), *pulIgnoreFlag,
                   "CLK AUX GetTodLosIgnore: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX GetTodLosIgnore: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_SetExtProtocal(uint32_t ulIndex, uint32_t ulExtProtocal)
{
    if (!kPorts.has(ulIndex) || !kProtocols.has(ulExtProtocal))
        return bad_argument("CLK AUX SetExtProtocal: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetExtProtocol, words(ulIndex, ulExtProtocal),
                    "CLK AUX SetExtProtocal: CLKCBB SEM DRV NOT INSTALL \n",
                    "CLK AUX SetExtProtocal: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetExtProtocal(uint32_t ulIndex, uint32_t *pulExtProtocal)
{
    if (!kPorts.has(ulIndex) || pulExtProtocal == nullptr)
        return bad_argument("CLK AUX GetExtProtocal: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetExtProtocol, words(ulIndex), *pulExtProtocal,
                   "CLK AUX GetExtProtocal: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX GetExtProtocal: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_SetTodFormat(uint32_t ulIndex, uint32_t ulTodFormat)
{
    if (!kPorts.has(ulIndex) || !kTodFormats.has(ulTodFormat))
        return bad_argument("CLK AUX SetTodFormat: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetTodFormat, words(ulIndex, ulTodFormat),
                    "CLK AUX SetTodFormat: CLKCBB SEM DRV NOT INSTALL \n",
                    "CLK AUX SetTodFormat: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetTodFormat(uint32_t ulIndex, uint32_t *pulTodFormat)
{
    if (!kPorts.has(ulIndex) || pulTodFormat == nullptr)
        return bad_argument("CLK AUX GetTodFormat: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetTodFormat, words(ulIndex), *pulTodFormat,
                   "CLK AUX GetTodFormat: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX GetTodFormat: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_SetSlaveBdTimeSrcR520Enable(uint32_t ulEnable)
{
    if (!kOffOrOn.has(ulEnable))
        return bad_argument("CLK AUX SetSlaveBdTimeSrcR520Enable: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetR520Enable, words(ulEnable),
                    "CLK AUX SetSlaveBdTimeSrcR520Enable: CLKCBB SEM DRV NOT INSTALL \n",
                    "DSP CMD SET SLAVEBD TIMESRCR520 ENABLE: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetSlaveBdTimeSrcR520Enable(uint32_t *pulEnable)
{
    if (pulEnable == nullptr) return bad_argument("CLK AUX GetSlaveBdTimeSrcR520Enable: CLKCBB ERR PARA\n");
    return ask_dsp(Command::kGetR520Enable, words(), *pulEnable,
                   "CLK AUX GetSlaveBdTimeSrcR520Enable: CLKCBB SEM DRV NOT INSTALL \n",
                   "CLK AUX GetSlaveBdTimeSrcR520Enable: CLK DRV SendDspCmd return is %d\n");
}
