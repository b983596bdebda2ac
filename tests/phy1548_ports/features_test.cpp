/*
 * Exercises the features of a single port: interface resets, clocks, MACsec and PTP switching,
 * LEDs, alarm and register dump. Tests change the port's record or the chip model, call the driver
 * and then look at the registers and at the recorded writes. The record shows what the final
 * registers cannot, such as repeated resets, intermediate values and writes that were left out.
 */
#include <algorithm>

#include "bsp/phy/88e1548_copper.h"
#include "bsp/phy/88e1548_features.h"
#include "bsp/phy/88e1548_port.h"
#include "tests/support/phy1548_test.hpp"

namespace {

class PortFeatures : public Phy1548Test {
protected:
    uint16_t &reg(uint8_t page, uint8_t number) { return chip.reg(0, page, number); }

    // Taking the setting by value lets tests pass a braced list, although the driver wants a
    // pointer.
    uint32_t set_output(PHY1548_RCLKINFO_S setting) { return PHY88E1548_SyncSetOutRclk(handle, 0, &setting); }

    PHY1548_PORT_CFG_S &config = object.stLinkCfg.pStPortCfg[0];
};

TEST_F(PortFeatures, AMissingPortOrABadValueIsRefusedBeforeAnyAccess)
{
    uint32_t out = 0;
    PHY1548_RCLKINFO_S output{};
    PHY1548_REFERENCECLK_S unknown_interface{3, 0};
    // Ports run from 0 to 3, so 4 is the first missing one. The last entries use port 0 with a
    // value just past the accepted range, an unknown interface or a null pointer.
    const std::vector results{
        PHY88E1548_PortInit(handle, 4),
        PHY88E1548_LineInit(handle, 4),
        PHY88E1548_SysInit(handle, 4),
        PHY88E1548_LineIntfCfg(handle, 4),
        PHY88E1548_SysIntfCfg(handle, 4),
        PHY88E1548_InitInterface(handle, 4),
        PHY88E1548_InitLED(handle, 4),
        PHY88E1548_SetLED(handle, 4, 1),
        PHY88E1548_ChangeMideaMode(handle, 4, 1, 0),
        PHY88E1548_InterfaceIsUsed(handle, 4, &out, &out, &out),
        PHY88E1548_InterfaceReferenceClkCfg(handle, 4),
        PHY88E1548_SetReferenceClk(handle, 4, 0),
        PHY88E1548_GetReferenceClk(handle, 4, &out),
        PHY88E1548_SyncOutRclkCfg(handle, 4, 0),
        PHY88E1548_SyncSetOutRclk(handle, 4, &output),
        PHY88E1548_SetClkRecover(handle, 4),
        PHY88E1548_PortSelfTest(handle, 4),
        PHY88E1548_SetLED(handle, 0, 2),
        PHY88E1548_SetSgmiiAmp(handle, 0, 8),
        PHY88E1548_1588FunctionEnable(handle, 0, 2),
        PHY88E1548_COPPER_SetSpeed(handle, 0, 3),
        PHY88E1548_COPPER_SetDuplex(handle, 0, 2),
        PHY88E1548_SetRefernceClkSelect(handle, 0, &unknown_interface),
        PHY88E1548_GetInterfmode(handle, 0, nullptr),
    };
    EXPECT_THAT(results, Each(2));
    // Each refusal is counted exactly once, even where one driver function calls another. A new
    // entry in the list needs no change here.
    EXPECT_EQ(object.stStat.ulParaErr, results.size());
    EXPECT_THAT(transfers, IsEmpty());
}

TEST_F(PortFeatures, TheHardwareModeDecidesWhichInterfacesAreReset)
{
    using Used = std::array<uint32_t, 3>;  // copper, SerDes, QSGMII
    for (const auto &[hardware_mode, expected] :
         {std::pair{0U, Used{1, 0, 1}}, {1U, {1, 1, 0}}, {2U, {0, 1, 1}}, {6U, {1, 1, 1}}, {8U, {0, 0, 0}}}) {
        SCOPED_TRACE(hardware_mode);
        config.ulPortHwMode = hardware_mode;
        // The seed 9 proves that all three answers are written, including those that are 0.
        Used used{9, 9, 9};
        EXPECT_EQ(PHY88E1548_InterfaceIsUsed(handle, 0, &used[0], &used[1], &used[2]), 0U);
        EXPECT_EQ(used, expected);

        transfers.clear();
        EXPECT_EQ(PHY88E1548_InitInterface(handle, 0), 0U);
        // A used interface gets one write to its control register and an unused one none, so the
        // write counts equal the flags. Mode 8 uses no interface and still succeeds.
        EXPECT_THAT((std::array{written(0, 0).size(), written(1, 0).size(), written(4, 0).size()}),
                    ElementsAreArray(expected));
    }
}

TEST_F(PortFeatures, TheRecoveredClockReadsBackAndARejectedOneIsNotStored)
{
    PHY1548_RCLKINFO_S read{};
    reg(18, 27) = 0x29C0;
    EXPECT_EQ(set_output({2, 1}), 0U);
    // The old clock number (0x0900) is cleared, the new number 2 goes in as 0x0200 and the second
    // value as 0x1000. The unrelated bits 0x20C0 stay, which gives 0x32C0.
    EXPECT_EQ(reg(18, 27), 0x32C0);
    EXPECT_EQ(PHY88E1548_SyncGetOutRclk(handle, 0, &read), 0U);
    EXPECT_THAT(read, FieldsAre(2, 1));
    EXPECT_EQ(set_output({7, 0}), 2U);
    EXPECT_EQ(set_output({1, 2}), 2U);
    // Both refused settings would have replaced the stored number, which must still be the last
    // accepted one.
    EXPECT_EQ(config.ulSyncRclkNum, 2U);

    set_model(29);
    EXPECT_EQ(set_output({2, 0}), 2U);
    EXPECT_EQ(set_output({0, 0}), 0U);
    EXPECT_EQ(set_output({3, 1}), 0U);
    // Model 29 keeps this setting on page 2. There are two writes for three calls, because number
    // 2 is refused before anything is written.
    EXPECT_THAT(written(2, 16), ElementsAre(0x0403, 0x1401));
    EXPECT_EQ(PHY88E1548_SyncGetOutRclk(handle, 0, &read), 0U);
    // Number 3 is accepted on this model but reads back as 1.
    EXPECT_THAT(read, FieldsAre(1, 1));
}

TEST_F(PortFeatures, TheReferenceClockReachesTheInterfacesThatModelAndModeHave)
{
    const struct {
        uint16_t model;
        uint32_t hardware_mode;
        std::array<uint16_t, 3> selects;  // pages 18, 2 and 4
        std::array<size_t, 3> resets;     // pages 18, 0 and 4
    } cases[] = {{44, 0, {0x80, 0, 0}, {1, 0, 1}},      {44, 1, {0xC0, 0, 0}, {2, 0, 0}},
                 {43, 5, {0x40, 0, 0}, {1, 0, 1}},      {44, 8, {}, {}},
                 {28, 6, {0, 0xC0, 0x4000}, {0, 2, 1}}, {29, 7, {}, {}}};
    for (const auto &[model, hardware_mode, selects, resets] : cases) {
        set_model(model);
        chip.reset();
        transfers.clear();
        config.ulPortHwMode = hardware_mode;
        // A mode or model without such a select is not an error: the call succeeds and writes
        // nothing.
        EXPECT_EQ(PHY88E1548_SetReferenceClk(handle, 0, 1), 0U);
        EXPECT_EQ((std::array{reg(18, 27), reg(2, 16), reg(4, 26)}), selects) << model;
        EXPECT_EQ((std::array{written(18, 20).size(), written(0, 0).size(), written(4, 0).size()}), resets)
            << model;
    }
}

TEST_F(PortFeatures, MacsecAndPtpShareASwitchThatPtpWritesOnlyToChangeIt)
{
    EXPECT_EQ(PHY88E1548_SwitchMacSec(handle, 0, 3), 0U);
    EXPECT_EQ(PHY88E1548_1588FunctionEnable(handle, 0, 1), 0U);
    EXPECT_EQ(PHY88E1548_1588FunctionEnable(handle, 0, 0), 0U);
    set_model(43);
    EXPECT_EQ(PHY88E1548_SwitchMacSec(handle, 0, 1), 0U);
    // SwitchMacSec has already set bit 0x2000, so enabling PTP finds it set and writes nothing.
    // Disabling PTP clears only that bit, 0x2080 to 0x0080. On model 43 the switch goes through 0
    // before it arrives at 0x2000.
    EXPECT_THAT(written(18, 27), ElementsAre(0x2080, 0x0080, 0, 0x2000));
    EXPECT_EQ(chip.soft_resets(0, 18), 3U);
}

TEST_F(PortFeatures, LedsFollowTheRecordExceptOnChip0)
{
    config.stLedCtrl = {{PHY1548_LEDMODE_ACTANDLINKLED, PHY1548_LEDMODE_ACTLED}, {0, 3}, {0, 1}};
    EXPECT_EQ(PHY88E1548_SetLED(handle, 0, 0), 0U);
    object.stLinkCfg.ulChipIndex = 1;
    // Index and base address belong together, since chip 1 answers from 28 on.
    object.stLinkCfg.ulChipBasePhyAddr = 28;
    EXPECT_EQ(PHY88E1548_InitLED(handle, 0), 0U);
    EXPECT_EQ(PHY88E1548_SetLED(handle, 0, 0), 0U);
    config.stLedCtrl.ulUsedLedNum[1] = 0x80000000;
    EXPECT_EQ(PHY88E1548_InitLED(handle, 0), 0U);
    // Each of the four calls writes register 16 once, in call order, and only the two InitLED
    // calls write register 17. The first value is chip 0's, which does not follow the record. The
    // changed second entry turns 0x4881 into 0x8881, and 0x8840 into 0x8800.
    EXPECT_THAT(written(3, 16), ElementsAre(0x0408, 0x4881, 0x8888, 0x8881));
    EXPECT_THAT(written(3, 17), ElementsAre(0x8840, 0x8800));
}

TEST_F(PortFeatures, TheAlarmAndTheDumpShowTheRegisters)
{
    reg(2, 20) = 0x0200;
    PHY1548_ALARM_S alarm{9, 9, 9, 9};
    EXPECT_EQ(object.stCopPortFun->PHY1548_GetAlarm(handle, 0, &alarm), 0U);
    // Only the first two fields are filled in for a copper port. The others keep the caller's
    // values.
    EXPECT_THAT(alarm, FieldsAre(1, 0, 9, 9));

    EXPECT_EQ(object.stSGMIIPortFun->PHY1548_PrintRegInPort(handle, 0), 0U);
    const std::string dump = console();
    EXPECT_THAT(dump, HasSubstr("\nPORT[   0]  PAGE[   2]  REG[  20]  DATA[0x 200]\n"));
    // One line per register gives 3 * 31 + 11 * 15 = 258 newlines, and one more comes first. A
    // register missing from the dump changes the count.
    EXPECT_EQ(std::ranges::count(dump, '\n'), 1 + 3 * 31 + 11 * 15);
}

}  // namespace
