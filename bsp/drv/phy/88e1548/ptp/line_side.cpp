// What the PTP links need from the chip driver's port operations.
#include "bsp/drv/phy/88e1548/report.hpp"
#include "bsp/phy/88e1548_object.h"
#include "bsp/phy/88e1548_ptp/links.h"
#include "bsp/support/status.hpp"

using namespace bsp;
using namespace bsp::phy1548;

namespace {

// Side argument that call_port hands to the handle look-up for its callers.
constexpr uint32_t kLineSide = 0;

uint32_t wrong_parameter(Place at = Place::here())
{
    print_wrong_parameter(g_stETHPHYCBB.stPara.PHY1548_DbgPrint, at);
    return PHY1548_RET_PARANULL;
}

/// Calls one member of the operation table of a link's line port.
template <typename Operation, typename Argument>
uint32_t call_port(uint32_t link, Operation PHY1548_FUNC_S::*operation, Argument argument,
                   Place at = Place::here())
{
    const PHY1548_PRINT_FUNC hook = g_stETHPHYCBB.stPara.PHY1548_DbgPrint;
    PHY1548_FUNC_S *table = nullptr;
    PHY1548_CBB_HANDLE chip = 0;
    uint32_t port = 0;
    // Fills in the operation table, the chip handle and the port number for the link's line side;
    // the operation below takes chip and port, not the link number.
    uint32_t result = PHY88E1548_GainHandleAndFuncTbl(link, kLineSide, &table, &chip, &port);
    if (result != kOk) return print_failure(hook, result, at);
    // The table can lack this operation, and a call through a null function pointer is undefined,
    // so the pointer is tested first.
    if (table == nullptr || table->*operation == nullptr) {
        print(hook, "%s:%d:%s ,the func is NULL\n", at.file, at.line, at.function);
        return PHY1548_RET_FUNNULL;
    }
    result = (table->*operation)(chip, port, argument);
    return result == kOk ? kOk : print_failure(hook, result, at);
}

}  // namespace

uint32_t PHY88E1548_1588FunctionEnableAPI(uint32_t ulPrtIndex, uint32_t ulEnbale)
{
    // Values above 1 are turned away before the link is looked up, so they do not reach the port
    // operation.
    if (ulEnbale > 1) return wrong_parameter();
    return call_port(ulPrtIndex, &PHY1548_FUNC_S::PHY1548_1588FunctionEnable, ulEnbale);
}

uint32_t PHY88E1548_QuerySpeed(uint32_t ulPort, PHY1548_SPEED_E *penSpeed)
{
    if (penSpeed == nullptr) return wrong_parameter();
    PHY1548_LINKSTATUS_S status{};
    const uint32_t result = call_port(ulPort, &PHY1548_FUNC_S::PHY1548_QryLinkStatus, &status);
    // The caller's variable is written after a successful query; on failure it keeps its old
    // value.
    if (result == kOk) *penSpeed = status.ulSpeedStatus;
    return result;
}
