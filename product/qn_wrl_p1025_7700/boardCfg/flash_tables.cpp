#include "bsp/board_tables.h"

FlashPartitions flash_partitions[] = {
    // size, offset, type, mask flags, name
    {0x00600000, 0x00000000, 1, 0x0000, "MISC FLASH DEVICE"},
    {0x1CA00000, 0x00600000, 2, 0x4400, "NAND_NFTL"},
    {0x01000000, 0x1D000000, 2, 0x0000, "ROOTFS"},
    {0x01000000, 0x1E000000, 1, 0x0000, "EQUIPMENT"},
    {0x01000000, 0x1F000000, 1, 0x4400, "WEAR LEVELING"},
    {},
};

FlashInfoData g_stFlashCfg_QN7700[] = {
    {
        .u64Flag = 1,
        .u64FlashBaseAddress = 0xFFFFFFFFFC000000,
        .u64FlashSize = 0x20000000,
        .u32FlashType = 2,
        .u32FlashBlockSize = 0x20000,
        .u32FlashPageSize = 0x800,
        .u32FactoryId = 0,
        .u32Parallel = 1,
        .u32ChipWidth = 8,
        .u32CmdSet = 0,
        .u32BufferSize = 0,
        .pFlashPartitions = flash_partitions,
    },
    {},
};
