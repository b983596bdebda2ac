// The boot record's copy in the pieces store.
#include "bsp/boot_records.h"
#include "bsp/pieces.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/console.hpp"
#include "bsp/support/window.hpp"

using namespace bsp;

uint32_t BSP_RollBackRecordWrite(const char *cRollBackName)
{
    const Window record(g_pstBootParaFlag);
    if (!record) return kFailed;

    uint8_t bytes[sizeof(BOOTINFO)];
    for (uint32_t i = 0; i < sizeof bytes; ++i) bytes[i] = record.load8(i);
    uint32_t written = 0;
    return BSP_VfsPiecesFileWrite(cRollBackName, 0, bytes, sizeof bytes, &written);
}

uint32_t BSP_RollBackRecordRead(const char *cRollBackName, BOOTINFO *pBootBackInfo)
{
    if (pBootBackInfo == nullptr) return kFailed;
    const Buffer<BigEndian<uint32_t>> words(sizeof(BOOTINFO) / sizeof(uint32_t));
    if (!words) return fail_with("\r\nBSP_RollBackRecordRead malloc Fail!");

    uint32_t loaded = 0;
    const uint32_t result = BSP_VfsPiecesFileRead(cRollBackName, 0, reinterpret_cast<uint8_t *>(words.data()),
                                                  sizeof(BOOTINFO), &loaded);
    *pBootBackInfo = {words[0], words[1], words[2], words[3]};
    return result;
}
