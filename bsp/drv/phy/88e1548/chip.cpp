// The life of a chip object.
#include "bsp/drv/phy/88e1548/live_objects.hpp"
#include "bsp/drv/phy/88e1548/port.hpp"
#include "bsp/phy/88e1548_object.h"
#include "bsp/phy/88e1548_port.h"

using namespace bsp;
using namespace bsp::phy1548;

// Creates, configures, checks and destroys chip objects, whose handles are their own addresses as
// integers. Creation allocates a zeroed object, enters it in live_chips, copies the caller's
// configuration into it and then resets the chip and initialises its ports. All memory comes from
// the caller's functions, which are copied into the object first so that deletion can still reach
// them.
const char *g_pucMARVELLPHY_Name = "MARVELLPHY";

namespace {

constexpr uint32_t kResetSettleMs = 1000;

LiveObjects live_chips;

template <typename Record>
Record *allocate(const PHY1548_CFG_S &memory, uint32_t count = 1)
{
    return static_cast<Record *>(memory.pfCalloc(count, sizeof(Record)));
}

// Null entries are skipped, so a partly finished set of allocations can be passed as it is.
void release(PHY1548_FREE_FUNC free_block, std::initializer_list<void *> blocks)
{
    for (void *block : blocks) {
        if (block != nullptr) free_block(block);
    }
}

}  // namespace

// The identity is the address of the name, not its text. Pointing g_pucMARVELLPHY_Name elsewhere
// while objects live would make PHY88E1548_Verify reject them.
uintptr_t PHY88E1548_GetClassID(void)
{
    return reinterpret_cast<uintptr_t>(g_pucMARVELLPHY_Name);
}

uint32_t PHY88E1548_Verify(PHY1548_HANDLE hdClass)
{
    // Membership is tested first, so a stale or foreign handle is turned down without being
    // dereferenced.
    return live_chips.contains(hdClass) && chip_of(hdClass).classID == PHY88E1548_GetClassID();
}

PHY1548_HANDLE PHY88E1548_PhyEthInit(const PHY1548_CFG_S *pstCfg, PHY1548_SDKCFG_S *pstLinkCfg)
{
    if (!has_memory_functions(pstCfg) || pstLinkCfg == nullptr) return 0;
    auto *chip = allocate<PHY1548_S>(*pstCfg);
    if (chip == nullptr) return 0;
    // The zeroing matters for failures: if PHY88E1548_ConfigParse stops early, PHY88E1548_Del
    // finds null table pointers and skips them.
    pstCfg->pfMemset(chip, 0, sizeof *chip);
    pstCfg->pfMemcpy(&chip->stCfg, pstCfg, sizeof *pstCfg);
    chip->classID = PHY88E1548_GetClassID();

    const auto handle = reinterpret_cast<PHY1548_HANDLE>(chip);
    if (!live_chips.add(handle)) {
        // The object is freed directly because PHY88E1548_Del refuses a handle that is not in
        // live_chips.
        pstCfg->pfFree(chip);
        return 0;
    }
    if (PHY88E1548_ConfigParse(handle, pstLinkCfg) != kOk) {
        PHY88E1548_Del(handle);
        return 0;
    }
    // When PHY88E1548_CommonInit fails after a port error it has already deleted the object, so a
    // second deletion here would be wrong.
    return PHY88E1548_CommonInit(handle) == kOk ? handle : 0;
}

PHY1548_RET_E PHY88E1548_Del(PHY1548_HANDLE hdClass)
{
    if (PHY88E1548_Verify(hdClass) == 0) return PHY1548_RET_CLASSERR;
    live_chips.remove(hdClass);
    PHY1548_S &chip = chip_of(hdClass);
    chip.classID = 0;
    // The object goes last, after the blocks it points to. Its free function was passed by value
    // and so outlives it.
    release(chip.stCfg.pfFree, {chip.stLinkCfg.pStPortCfg, chip.stCopPortFun, chip.stSGMIIPortFun, &chip});
    return kOk;
}

uint32_t PHY88E1548_ConfigParse(PHY1548_HANDLE hdMvlPhy, PHY1548_SDKCFG_S *pstSdkCfg)
{
    if (hdMvlPhy == 0 || pstSdkCfg == nullptr || pstSdkCfg->pstLinkCfg == nullptr ||
        pstSdkCfg->pstFun == nullptr) {
        return PHY1548_RET_PARANULL;
    }
    PHY1548_S &chip = chip_of(hdMvlPhy);
    const PHY1548_CHIP_CFG_S wanted = *pstSdkCfg->pstLinkCfg;

    auto *ports = allocate<PHY1548_PORT_CFG_S>(chip.stCfg, wanted.ulTatolPortNum);
    auto *copper_table = allocate<PHY1548_FUNC_S>(chip.stCfg);
    auto *fiber_table = allocate<PHY1548_FUNC_S>(chip.stCfg);
    // A null port array is accepted for zero ports, since a calloc of nothing may return null.
    if ((ports == nullptr && wanted.ulTatolPortNum != 0) || copper_table == nullptr ||
        fiber_table == nullptr) {
        release(chip.stCfg.pfFree, {ports, copper_table, fiber_table});
        return PHY1548_RET_MEMERR;
    }
    if (ports != nullptr && wanted.pStPortCfg != nullptr) {
        chip.stCfg.pfMemcpy(ports, wanted.pStPortCfg, wanted.ulTatolPortNum * uint32_t{sizeof *ports});
    }

    chip.stAdpFun = *pstSdkCfg->pstFun;
    chip.stLinkCfg = wanted;
    // This must follow the record copy above, which brings in the caller's array pointer. Left in
    // place, that pointer could dangle and would later be freed by PHY88E1548_Del.
    chip.stLinkCfg.pStPortCfg = ports;
    chip.stCopPortFun = copper_table;
    chip.stSGMIIPortFun = fiber_table;
    PHY88E1548_LoadFunc(hdMvlPhy, PHY1548_LINK_SDKCFG_LINE_COPPER);
    PHY88E1548_LoadFunc(hdMvlPhy, PHY1548_LINK_SDKCFG_LINE_FIBER);
    return kOk;
}

uint32_t PHY88E1548_HardReset(PHY1548_HANDLE hdMvlPhy)
{
    const PHY1548_S &chip = chip_of(hdMvlPhy);
    // The reset function is optional, but the settling delay runs either way.
    if (const auto reset = chip.stAdpFun.PHY1548_HardwareReset) reset(chip.stLinkCfg.ulChipIndex);
    PHY88E1548_DelayMs(kResetSettleMs);
    return kOk;
}

uint32_t PHY88E1548_CommonInit(PHY1548_HANDLE hdMvlPhy)
{
    PHY88E1548_HardReset(hdMvlPhy);
    const PHY1548_S &chip = chip_of(hdMvlPhy);
    for (uint32_t port = 0; port < chip.stLinkCfg.ulTatolPortNum; ++port) {
        if (const uint32_t failure = PHY88E1548_PortInit(hdMvlPhy, port)) {
            // The print function is stored in the object, so the message has to come before the
            // deletion.
            print_failure(chip.stAdpFun.PHY1548_DbgPrint, failure);
            PHY88E1548_Del(hdMvlPhy);
            return failure;
        }
    }
    return kOk;
}
