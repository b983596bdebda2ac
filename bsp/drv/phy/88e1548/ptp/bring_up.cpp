// The bring-up of one port's PTP unit.
#include "bsp/drv/phy/88e1548/ptp/unit.hpp"
#include "bsp/phy/88e1548_ptp/lut.h"
#include "bsp/phy/88e1548_ptp/tai.h"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

constexpr int kInitialLatencyNs = 6264;
constexpr uint32_t kInitialTimerCycles = 768;

using Step = uint32_t (*)(PHY1548_PTP_HANDLE handle, uint32_t port);

/// An operation with a fixed third argument, as a Step.
template <auto kOperation, auto kValue>
uint32_t with(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return kOperation(handle, port, kValue);
}

constexpr Step kBringUp[] = {
    PHY88E1548_PTP_UpdateInit,
    PHY88E1548_PTP_ParserInit,
    PHY88E1548_PTP_UpdateSetUdata,
    PHY88E1548_PTP_UpdateCheckUdata,
    PHY88E1548_PTP_ParserSetUdata,
    PHY88E1548_PTP__ParserCheckUdata,
    PHY88E1548_PTP_LutClear,
    with<PHY88E1548_PTP_SetLatadj, kInitialLatencyNs>,
    with<PHY88E1548_PTP_SetSttTimer, kInitialTimerCycles>,
    with<PHY88E1548_PTP_SetDispTimer, kInitialTimerCycles>,
    with<PHY88E1548_PTP_SetDriftAdj, 0>,
    with<PHY88E1548_PTP_SetDriftAdjStep, 0>,
    PHY88E1548_PTP_SetWiremacIpg11,
    PHY88E1548_PTP_SetCutthroughMode,
    PHY88E1548_PTP_EnablePtp,
    PHY88E1548_PTP_DisableMacsecBoth,
    PHY88E1548_PTP_DisableTai,
    PHY88E1548_PTP_DiableUnUsedIntr,
};

}  // namespace

uint32_t PHY88E1548_PTP_CommonInit(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    const Unit unit(handle, port);
    for (const Step step : kBringUp) {
        if (const uint32_t failure = unit.checked(step(handle, port))) return failure;
    }
    return kOk;
}
