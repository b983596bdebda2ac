// The delays for which the DSP program corrects the time.
#include "bsp/clk/time_settings.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr Range kSigns{SIGN_POSITIVE, SIGN_NEGATIVE};
constexpr Range kInputTypes{0, 1};
constexpr Range kInputs{0, 3};

}  // namespace

uint32_t CLK_AUX_SetDelayComp(uint32_t ulSign, uint32_t ulValue)
{
    if (!kSigns.has(ulSign) || ulValue > UINT16_MAX)
        return bad_argument("CLK AUX SetDelayComp: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetDelayComp, words(ulSign, ulValue),
                    "CLK AUX SetDelayComp: CLKCBB SEM DRV NOT INSTALL \n",
                    "CLK AUX SetDelayComp: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetDelayComp(uint32_t *pulSign, uint32_t *pulValue)
{
    if (pulSign == nullptr || pulValue == nullptr)
        return bad_argument("CLK AUX GetDelayComp: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetDelayComp: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        Reply reply{};
        const uint32_t code = send_command(Command::kGetDelayComp, words(), reply,
                                           "CLK AUX GetDelayComp: CLK DRV SendDspCmd return is %d\n");
        if (code != kOk) return code;
        *pulSign = reply[0];
        *pulValue = reply[1];
        return kOk;
    });
}

uint32_t CLK_AUX_SetInputDelay(uint32_t ulType, uint32_t ulIndex, uint32_t ulSign, uint32_t ulValue)
{
    if (!kInputTypes.has(ulType) || !kInputs.has(ulIndex) || !kSigns.has(ulSign))
        return bad_argument("CLK AUX SetInputDelay: CLKCBB ERR PARA\n");
    return tell_dsp(Command::kSetInputDelay,
                    words(ulType, ulIndex, ulSign, high_half(ulValue), low_half(ulValue)),
                    "CLK AUX SetInputDelay: CLKCBB SEM DRV NOT INSTALL \n",
                    "CLK AUX SetInputDelay: CLK DRV SendDspCmd return is %d\n");
}

uint32_t CLK_AUX_GetInputDelay(uint32_t ulType, uint32_t ulIndex, uint32_t *pulSign, uint32_t *pulValue)
{
    if (!kInputTypes.has(ulType) || !kInputs.has(ulIndex) || pulSign == nullptr || pulValue == nullptr)
        return bad_argument("CLK AUX GetInputDelay: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX GetInputDelay: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        Reply reply{};
        const uint32_t code = send_command(Command::kGetInputDelay, words(ulType, ulIndex), reply,
                                           "CLK AUX GetInputDelay: CLK DRV SendDspCmd return is %d\n");
        if (code != kOk) return code;
        *pulSign = reply[0];
        *pulValue = joined(reply, 1);
        return kOk;
    });
}
