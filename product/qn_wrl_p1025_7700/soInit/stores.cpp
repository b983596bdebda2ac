// Where this board keeps its stores.
#include "product/qn_wrl_p1025_7700/soInit/stores.hpp"

#include <cstring>

#include "bsp/board_config.h"
#include "bsp/drv/flash/mtd.hpp"
#include "bsp/flash.h"
#include "bsp/flash_dynamic.h"
#include "bsp/pieces.h"
#include "bsp/start.h"
#include "bsp/support/console.hpp"

using namespace bsp;

namespace {

constexpr uint32_t kPiecesOffsetOnNor = 0;
// On NAND the pieces end at 0x300000 + 0x100000 = 0x400000, exactly where the dynamic area's
// offset begins, so check both ranges before enlarging the pieces.
constexpr uint32_t kPiecesOffsetOnNand = 0x300000;
constexpr uint32_t kPiecesBytes = 0x100000;
constexpr uint32_t kFlashDynamicOffset = 0x400000;
constexpr uint32_t kFlashDynamicBytes = 0x200000;

}  // namespace

// Answers 1 when some MTD partition has PIECES anywhere in its name; no chip maker is examined. A
// list that cannot be opened gives 0, just like a missing partition, and so leads to NAND.
uint32_t BSP_NandFlashIsMicron()
{
    mtd::PartitionList partitions;
    if (!partitions) {
        puts("\n Cannot open control path to the driver ");
        return 0;
    }
    while (const mtd::Partition *partition = partitions.next()) {
        if (std::strstr(partition->name, "PIECES") != nullptr) return 1;
    }
    return 0;
}

uint32_t BSP_BootGetPieceFlashType()
{
    return BSP_NandFlashIsMicron() == 1 ? FLASH_NOR : FLASH_NAND;
}

// The medium and the range must be set before BSP_VfsPiecesInit. A failure of the dynamic area is
// only printed, so the caller's start goes on.
void bsp::start_stores(const char *on_nor, const char *on_nand)
{
    FLASH_InitFlashModule(BCDB_GetFlashChipConfig());

    const uint32_t medium = BSP_BootGetPieceFlashType();
    printf("%s", medium == FLASH_NOR ? on_nor : on_nand);
    BSP_VfsPicecFlashTypeSet(medium);
    BSP_VfsPiecesConfig(medium == FLASH_NOR ? kPiecesOffsetOnNor : kPiecesOffsetOnNand, kPiecesBytes);
    BSP_VfsPiecesInit();

    if (FDY_InitFlashDyna(kFlashDynamicOffset, kFlashDynamicBytes) != kOk) {
        puts("\n\r\r\nInitializing FlashDynamic Module:FAIL\r");
    }
}
