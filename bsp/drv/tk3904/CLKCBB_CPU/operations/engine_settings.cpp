// The time settings that the engine keeps itself.
#include "bsp/clk/acr.h"
#include "bsp/clk/time_settings.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/operations/common.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr Range kAcrAlgorithms{kOldOscAcr, kNewAcr};
constexpr Range kPtpTransports{0, 3};

}  // namespace

uint32_t CLK_AUX_SetRtcT0(uint32_t ulT0Index)
{
    if (!kT0Indexes.has(ulT0Index)) return bad_argument("CLK AUX SetRtcT0: CLKCBB ERR PARA\n");
    return copy_locked(CLKCBB_RTC_T0, ulT0Index, "CLK AUX SetRtcT0: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_GetRtcT0(uint32_t *pulT0Index)
{
    if (pulT0Index == nullptr) return bad_argument("CLK AUX GetRtcT0: CLKCBB ERR PARA\n");
    return copy_locked(*pulT0Index, CLKCBB_RTC_T0, "CLK AUX GetRtcT0: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_SetAcrAlgorithm(uint32_t ulAcrAlgIndex)
{
    if (!kAcrAlgorithms.has(ulAcrAlgIndex)) return bad_argument("CLK AUX SetAcrAlgorithm: CLKCBB ERR PARA\n");
    return with_engine_locked("CLK AUX SetAcrAlgorithm: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        if (g_stState.ulAcrAlgorithm == ulAcrAlgIndex) return kOk;
        g_stState.ulAcrAlgorithm = ulAcrAlgIndex;
        return checked(CLK_FUNC_InitAcrParaByAlgType(ulAcrAlgIndex),
                       "CLK AUX SetAcrAlgorithm: CLK FUNC InitAcrParaByAlgType return is %d\n");
    });
}

uint32_t CLK_AUX_GetAcrAlgorithm(uint32_t *pulAcrAlgIndex)
{
    if (pulAcrAlgIndex == nullptr) return bad_argument("CLK AUX GetAcrAlgorithm: CLKCBB ERR PARA\n");
    return copy_locked(*pulAcrAlgIndex, g_stState.ulAcrAlgorithm,
                       "CLK AUX GetAcrAlgorithm: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_SetPtpTransport(uint32_t ulPtpTransport)
{
    if (!kPtpTransports.has(ulPtpTransport))
        return bad_argument("CLK AUX SetPtpTransport: CLKCBB ERR PARA\n");
    return copy_locked(g_stState.ulPtpTransport, ulPtpTransport,
                       "CLK AUX SetPtpTransport: CLKCBB SEM DRV NOT INSTALL \n");
}

uint32_t CLK_AUX_GetPtpTransport(uint32_t *pulPtpTransport)
{
    if (pulPtpTransport == nullptr) return bad_argument("CLK AUX GetPtpTransport: CLKCBB ERR PARA\n");
    return copy_locked(*pulPtpTransport, g_stState.ulPtpTransport,
                       "CLK AUX GetPtpTransport: CLKCBB SEM DRV NOT INSTALL \n");
}
