// The life of a PTP object and its register access.
#include "bsp/drv/phy/88e1548/live_objects.hpp"
#include "bsp/drv/phy/88e1548/ptp/unit.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

// The address of this array, not its text, serves as the class ID.
constexpr char kClassName[] = "M1548PTP";
constexpr int kWriteAttempts = 11;

// Handles that have been created and not yet deleted. constinit guarantees that the list is ready
// before any dynamic initialiser runs.
constinit LiveObjects live_objects;

PHY1548_PTP_S &object_at(PHY1548_PTP_HANDLE handle)
{
    // A handle is the object's address. Nothing is checked here, so the caller must know that the
    // object exists.
    return *reinterpret_cast<PHY1548_PTP_S *>(handle);
}

}  // namespace

uintptr_t PHY88E1548_PTP_GetClassID()
{
    return reinterpret_cast<uintptr_t>(kClassName);
}

uint32_t PHY88E1548_PTP_Verify(PHY1548_PTP_HANDLE handle)
{
    // The list is asked first, so the memory behind an unknown or deleted handle is not read.
    return live_objects.contains(handle) && object_at(handle).classID == PHY88E1548_PTP_GetClassID();
}

uint32_t PHY88E1548_PTP_ConfigParse(PHY1548_PTP_HANDLE handle, PHY1548_PTP_SDKCFG_S *pstSdkCfg)
{
    // Tests the handle for 0 instead of calling PHY88E1548_PTP_Verify, because
    // PHY88E1548_PTP_Create calls this before the handle is on the live list.
    if (handle == 0 || pstSdkCfg == nullptr || pstSdkCfg->pstFun == nullptr ||
        pstSdkCfg->pstLinkCfg == nullptr) {
        return PHY1548_PTP_RET_PARANULL;
    }
    PHY1548_PTP_S &object = object_at(handle);
    object.stAdpFun = *pstSdkCfg->pstFun;
    object.stAdpFun.PHY1548_HardwareReset = nullptr;  // the chip object owns the reset
    object.stLinkCfg = *pstSdkCfg->pstLinkCfg;
    return kOk;
}

PHY1548_PTP_HANDLE PHY88E1548_PTP_Create(const PHY1548_PTP_FUNC_CFG_S *pstCfg,
                                         PHY1548_PTP_SDKCFG_S *pstLinkCfg)
{
    if (!has_memory_functions(pstCfg) || pstLinkCfg == nullptr) return 0;
    auto *const object = static_cast<PHY1548_PTP_S *>(pstCfg->pfCalloc(1, sizeof(PHY1548_PTP_S)));
    if (object == nullptr) return 0;
    pstCfg->pfMemset(object, 0, sizeof *object);
    // The object keeps its own copy of the memory functions, since PHY88E1548_PTP_Del later takes
    // pfFree from it.
    pstCfg->pfMemcpy(&object->stCfg, pstCfg, sizeof *pstCfg);

    const auto handle = reinterpret_cast<PHY1548_PTP_HANDLE>(object);
    // The handle is added after its configuration was accepted, so on either failure it is not on
    // the list and the memory can simply be freed.
    if (PHY88E1548_PTP_ConfigParse(handle, pstLinkCfg) != kOk || !live_objects.add(handle)) {
        pstCfg->pfFree(object);
        return 0;
    }
    // Until this is set, PHY88E1548_PTP_Verify returns 0 for the handle.
    object->classID = PHY88E1548_PTP_GetClassID();
    return handle;
}

uint32_t PHY88E1548_PTP_Del(PHY1548_PTP_HANDLE handle)
{
    if (PHY88E1548_PTP_Verify(handle) == 0) return PHY1548_PTP_RET_CLASSERR;
    // Taken off the list before the memory is freed, so a second delete of the same handle ends
    // with PHY1548_PTP_RET_CLASSERR.
    live_objects.remove(handle);
    PHY1548_PTP_S &object = object_at(handle);
    object.classID = 0;
    object.stCfg.pfFree(&object);
    return kOk;
}

uint32_t PHY88E1548_PTP_ReadLinkCryptReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t RegAddr,
                                         uint32_t *pulRegData)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.access_refusal()) return refused;
    if (pulRegData == nullptr) return PHY1548_PTP_RET_PARANULL;
    return read_link_crypt(unit.path(), RegAddr, *pulRegData);
}

uint32_t PHY88E1548_PTP_WriteLinkCryptReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t RegAddr,
                                          uint32_t ulRegData)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.access_refusal()) return refused;
    return write_link_crypt(unit.path(), RegAddr, ulRegData);
}

uint32_t PHY88E1548_PTP_WriteReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t addr, uint32_t data)
{
    return Unit(handle, port).checked(PHY88E1548_PTP_WriteLinkCryptReg(handle, port, addr, data));
}

uint32_t PHY88E1548_PTP_ReadReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t addr)
{
    uint32_t value = 0;
    // A refused access leaves the 0 in place, which looks like a register that holds 0;
    // PHY88E1548_PTP_ReadLinkCryptReg tells the two apart.
    PHY88E1548_PTP_ReadLinkCryptReg(handle, port, addr, &value);
    return value;
}

uint32_t PHY88E1548_PTP_WriteAndCheckReg(PHY1548_PTP_HANDLE handle, uint32_t port, uint16_t addr,
                                         uint32_t data)
{
    const Unit unit(handle, port);
    // Differs from data in every bit, so the loop makes at least one write.
    uint32_t read_back = ~data;
    for (int attempt = 0; attempt < kWriteAttempts && read_back != data; ++attempt) {
        uint32_t result = PHY88E1548_PTP_WriteLinkCryptReg(handle, port, addr, data);
        if (result == kOk) result = unit.read(addr, read_back);
        // A failed access ends the loop at once; a value that reads back differently is what leads
        // to another attempt.
        if (result != kOk) return unit.checked(result);
    }
    return kOk;
}
