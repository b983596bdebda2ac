// What the host table answers about the board and its slots.
#include "bsp/board_info.h"
#include "bsp/board_stubs.h"
#include "bsp/boot_records.h"
#include "bsp/cpld.h"
#include "bsp/sms/card.h"
#include "bsp/sms/frame.h"
#include "bsp/support/bits.hpp"
#include "bsp/support/status.hpp"

using namespace bsp;

namespace {

// The slot number that stands for the board itself rather than for a card in its frame.
constexpr uint32_t kThisBoard = 0xFFFFFFFF;

// Shared path of the two version queries, which are answered only for the board itself. The
// reader's full 32-bit result must be compared with kUnreadable before it is cut down, because its
// low byte would look like an ordinary version.
uint32_t deliver_own_version(uint32_t slot, uint8_t *output, uint32_t (*read_version)())
{
    if (output == nullptr || slot != kThisBoard) return kFailed;
    const uint32_t version = read_version();
    return version == kUnreadable ? kFailed : deliver(output, low_byte(version));
}

}  // namespace

uint32_t QUIB_StubIsVirtualInsertValid()
{
    return 0;
}

uint32_t QUIB_StubBoardTypeGet(uint32_t ulSlotId, uint32_t *pulType)
{
    // A card's type comes from the frame code, which gets the caller's pointer as it is.
    if (ulSlotId != kThisBoard) return BSPSMS_GetBoardType(ulSlotId, pulType);
    return deliver(pulType, BDIF_GetBoardType());
}

uint32_t QUIB_StubMabVersionGet(uint32_t ulSlotId, uint8_t *pucVersion)
{
    return deliver_own_version(ulSlotId, pucVersion, BDIF_GetBomVer);
}

uint32_t QUIB_StubPcbVersionGet(uint32_t ulSlotId, uint8_t *pucVersion)
{
    return deliver_own_version(ulSlotId, pucVersion, BDIF_GetPcbVer);
}

uint32_t QUIB_StubBackPlanePcbVersionGet(uint8_t *pucVersion)
{
    return status_of(pucVersion != nullptr);
}

uint32_t QUIB_StubBoardSlotNumGet(uint8_t *pucSlotId)
{
    return deliver(pucSlotId, 0);
}

uint32_t QUIB_StubSlotOnlineStatusGet(uint32_t ulSlotId, uint32_t *pulStatus)
{
    if (pulStatus == nullptr) return kFailed;
    if (ulSlotId == kThisBoard) {
        const uint32_t on_board = BDIF_IsOnBoard();
        // The status is 1 when BDIF_IsOnBoard answers 0, and 0 for other readable values. It has
        // the same sense as the absent flag used for cards below.
        return on_board == kUnreadable ? kFailed : deliver(pulStatus, on_board == 0);
    }
    // The frame code writes one byte but the host expects 32 bits. Passing pulStatus straight on
    // would set just one of its four bytes, the most significant one on a big-endian processor, so
    // the flag is widened through a local.
    uint8_t absent = 0;
    return BSPSMS_GetCardOnline(ulSlotId, &absent) == kOk ? deliver(pulStatus, absent) : kFailed;
}

uint32_t QUIB_StubOpticRead(uint32_t /*ulSfpId*/, uint32_t /*ulDevAddr*/, uint32_t /*ulOffset*/,
                            uint8_t * /*pucDstAddr*/, uint32_t /*ulLen*/, uint32_t * /*pulActLen*/)
{
    return kOk;
}

uint32_t QUIB_StubBiosVersionStringGet(uint32_t ulBiosType, uint32_t ulArea, char *pcVersion)
{
    constexpr uint32_t kBootrom = 1;
    // Types other than 1 fail without touching pcVersion.
    return ulBiosType == kBootrom ? BDIF_GetBootRomVersionString(ulArea, pcVersion) : kFailed;
}

uint32_t QUIB_StubCpldVersionGet(uint32_t ulLogicId, uint8_t *pucVersion)
{
    // Only an answer of exactly 1 counts as having a CPLD, so an unexpected value also ends in
    // failure before the version is read.
    if (pucVersion == nullptr || BDIF_HasCpld() != 1) return kFailed;
    return deliver(pucVersion, low_byte(CPLD_GetCPLDFormalVersion(ulLogicId)));
}

uint32_t QUIB_StubGetMemSize(uint32_t /*ulType*/, uint32_t *pMemSize)
{
    constexpr uint32_t kHostMemoryBytes = 0x200000;
    return deliver(pMemSize, kHostMemoryBytes);
}

uint32_t BSP_GetPciDeviceAddress(uint32_t /*u32FctIdAndDevId*/, uint32_t * /*pAddrBuf*/,
                                 uint32_t /*ulEntryMaxNum*/)
{
    return 0;
}
