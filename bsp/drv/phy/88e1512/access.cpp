/*
 * Reaches the paged registers of the 88E1512 over the SMI bus by first writing the page number to
 * register 22 and then accessing the register. These are two separate bus operations, and the page
 * stays selected afterwards. PHY88E1512_SetRegField changes part of a register through Phy, whose
 * reads and writes come back to the functions here.
 */
#include "bsp/drv/phy/88e1512/access.hpp"

using namespace bsp;
using namespace bsp::phy;
using namespace bsp::phy::m88e1512;

uint32_t PHY88E1512_RegSetPage(uint32_t u32PhyId, uint32_t ulPage)
{
    constexpr uint16_t kPageRegister = 22;
    return SMIBUS_WriteReg(u32PhyId, kPageRegister, low_half(ulPage));
}

uint32_t PHY88E1512_ReadReg(uint32_t u32PhyId, uint16_t u16RegAdd, uint16_t u16Page, uint16_t *pValue)
{
    if (pValue == nullptr) return kFailed;
    const uint32_t selected = PHY88E1512_RegSetPage(u32PhyId, u16Page);
    // If the page could not be selected, the access is dropped, since it would reach the same
    // register number on another page.
    return selected != kOk ? selected : SMIBUS_ReadReg(u32PhyId, u16RegAdd, pValue);
}

uint32_t PHY88E1512_WriteReg(uint32_t u32PhyId, uint32_t ulRegAdd, uint32_t ulPage, uint16_t u16Value)
{
    const uint32_t selected = PHY88E1512_RegSetPage(u32PhyId, ulPage);
    return selected != kOk ? selected : SMIBUS_WriteReg(u32PhyId, low_half(ulRegAdd), u16Value);
}

uint32_t PHY88E1512_SetRegField(uint32_t u32PhyId, uint32_t ulRegAddr, uint32_t ulPage,
                                uint32_t ulFieldOffset, uint32_t ulFieldLength, uint32_t ulData)
{
    constexpr uint32_t kLastRegister = 31;
    constexpr uint32_t kLastPage = 18;
    constexpr uint32_t kWidth = 16;
    if (ulRegAddr > kLastRegister || ulPage > kLastPage) return kFailed;
    if (ulFieldOffset >= kWidth || ulFieldLength == 0 || ulFieldLength > kWidth) return kFailed;

    // Bits takes the first and the last bit, so offset 4 with length 2 becomes bits 4 to 5.
    const Bits field{low_byte(ulFieldOffset), low_byte(ulFieldOffset + ulFieldLength - 1)};
    return Phy(u32PhyId).change({low_half(ulPage), low_half(ulRegAddr)}, field, ulData);
}
