/*
 * Covers the CPLD register helpers: versions, self test, dump, backplane data, switches, status
 * flags, LEDs, clocks, cards and the I2C unlock sequence. Tests preload bytes in the simulated
 * CPLD, call a helper and compare its result with the logged accesses. Several helpers look up
 * bits through board tables, which a test replaces before the call. Most expectations rest on
 * single bits, so neighbouring bits are preset to reveal unwanted changes.
 */
#include "tests/cpld/cpld_test.hpp"

namespace {

using CpldRegisters = StartedCpldTest;

TEST_F(CpldRegisters, VersionsOfBothChips)
{
    for (uint8_t i = 0; i < 6; ++i) {
        cpld[i] = 0x23 + i;
        cpld[0x80 + i] = 0xFF - i;
    }
    // The formal version takes the top three bits as hundreds and adds the low five: 0x23 is 1 and
    // 3, giving 103, and 0xFF is 7 and 31, giving 731.
    EXPECT_EQ(CPLD_GetCPLDFormalVersion(0), 103U);
    // The long version joins bytes 1 to 5 with byte 1 highest; byte 0 is not part of it.
    EXPECT_EQ(CPLD_GetCPLDVersion(0), 0x2425262728U);
    EXPECT_EQ(CPLD_GetCPLDFormalVersion(1), 731U);
    EXPECT_EQ(CPLD_GetCPLDVersion(1), 0xFEFDFCFBFAU);
    EXPECT_EQ(CPLD_GetCPLDFormalVersion(2), 0U);
    EXPECT_EQ(CPLD_GetCPLDVersion(2), 0U);
    EXPECT_EQ(console(), " invalid cpld numble :2 \n");
}

TEST_F(CpldRegisters, SelfTestWalksTheLoadListAndNamesTheFailingChip)
{
    EXPECT_EQ(CPLD_SelfTest(), 0U);
    // The test register must return the complement of what was written: 0x55 reads back as 0xAA
    // and the reverse.
    EXPECT_THAT(accesses(), ElementsAre(W(7, 0x55), R(7, 0xAA), W(7, 0xAA), R(7, 0x55)));

    CpldChipLoadConfig chips[3] = {};
    chips[0].u32RegisterSpace = 0x1000;
    *BCDB_GetCpldJtagConfig() = {3, 3, chips};
    cpld.on_read(0x1007, [&] { return static_cast<uint8_t>(~cpld[0x1007]); });
    // A constant 0xAA is the right answer to 0x55 but not to 0xAA, so the second CPLD passes the
    // first pattern and fails on the second, as the message shows.
    cpld.on_read(0x1087, [] { return 0xAA; });
    EXPECT_EQ(CPLD_SelfTest(), 4U);
    EXPECT_EQ(console(), "\r\n!!! CPLD2 selftest FAIL Write[aa] Read[aa]!!!\r\n");

    // Index 1 follows the configured base and now reads 0x1000 instead of 0x80; 0x41 is 2 and 1,
    // hence 201.
    cpld[0x1000] = 0x41;
    EXPECT_EQ(CPLD_GetCPLDFormalVersion(1), 201U);
}

TEST_F(CpldRegisters, DumpChecksItsRange)
{
    cpld[0x20001] = 0xAB;
    // The limit applies to the start address, not the end: starting at 0x20001 is refused, yet a
    // dump of two bytes from 0x20000 reaches that address.
    EXPECT_EQ(CPLDDRV_DumpReg(0x20001, 1), 1U);
    EXPECT_EQ(CPLDDRV_DumpReg(0, 1025), 1U);
    EXPECT_EQ(CPLDDRV_DumpReg(0x20000, 2), 0U);
    EXPECT_EQ(console(), "\r\n 0x00020000: 00 \r\n 0x00020001: ab ");
}

TEST_F(CpldRegisters, BackplaneNumbersNeedOddParityAndRestoreTheSelector)
{
    // 0x9F is the selector, which must hold this value again after the accepted and the refused
    // calls.
    cpld[0x9F] = 0x05;
    cpld[0xA3] = 0x17;
    cpld[0xA4] = 0x6A;
    uint8_t version = 0;
    uint8_t id = 0;
    EXPECT_EQ(CPLD_GetBackBoardInfo(&version), 0U);
    EXPECT_EQ(CPLD_GetBackBoardId(&id), 0U);

    // The low bits of 0x17 (0111) hold three ones and pass, while those of 0x13 (0011) hold two
    // and are refused. A refused call leaves the caller's id as it was.
    cpld[0xA3] = 0x13;
    cpld[0xA4] = 0x21;
    EXPECT_EQ(CPLD_GetBackBoardInfo(&version), 1U);
    EXPECT_EQ(CPLD_GetBackBoardId(&id), 1U);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(id, 0x15);
    EXPECT_EQ(cpld[0x9F], 0x05);
}

TEST_F(CpldRegisters, ResetReasons)
{
    // The last row is an unknown code, which yields 0 and is the only one to print a message.
    const std::pair<uint8_t, uint32_t> cases[] = {{0x55, 1}, {0xAA, 2}, {0xA5, 3}, {0x5A, 4}, {0x00, 0}};
    for (const auto &[code, reason] : cases) {
        cpld[0x0A] = code;
        EXPECT_EQ(CPLD_GetResetTypeReg(), reason);
    }
    EXPECT_EQ(console(), "\r\nReset reason is invalid 00");
}

TEST_F(CpldRegisters, SwitchesChangeOnlyTheirBitAndAlwaysWrite)
{
    const struct {
        uint32_t (*set)(uint32_t);
        uint32_t reg;
        uint8_t mask;
    } switches[] = {
        {CPLD_SelectPllClk, 0xB1, 0x02},       {CPLD_SelectBackplanClk, 0xB1, 0x01},
        {CPLD_SetBoardMastEnalbe, 0x95, 0x01}, {CPLD_SetBoardMast, 0x96, 0x01},
        {CPLDDRV_SetAUXDtr, 0xA9, 0x10},       {CPLDDRV_SetWanUART, 0xB8, 0x10},
    };
    for (const auto &[set, reg, mask] : switches) {
        cpld.log.clear();
        cpld[reg] = 0xFF;
        // 0x100 must count as on, so the argument may not be cut to a byte before the test for
        // zero. The final 1 changes nothing but is still written.
        for (const uint32_t value : {0, 0x100, 1}) EXPECT_EQ(set(value), 0U);
        EXPECT_THAT(cpld.writes(), ElementsAre(W(reg, 0xFF ^ mask), W(reg, 0xFF), W(reg, 0xFF)));
    }
}

TEST_F(CpldRegisters, FlagsFollowOnlyTheirBit)
{
    const auto aux = [](uint32_t index) {
        // Starts at neither 0 nor 1, so a call that stores nothing shows up.
        uint8_t level = 9;
        CPLDDRV_GetAUXInputState(index, &level);
        return level;
    };
    const struct {
        std::function<uint32_t()> get;
        uint32_t reg;
        uint8_t mask;
        // The result expected while the bit is set; 0 marks a signal that is active low.
        uint32_t when_set;
    } flags[] = {
        {CPLD_GetPllLocked, 0xB0, 0x01, 1},
        {CPLD_GetBoardMaster, 0x97, 0x01, 1},
        {CPLD_GetPeerBoardMaster, 0x97, 0x10, 1},
        {CPLD_IsPoePowerIn, 0xA2, 0x02, 1},
        {CPLDDRV_GetUSBPowerState, 0xA7, 0x01, 0},
        {[] { return CPLD_IsPowerGood(0); }, 0xA2, 0x04, 0},
        {[] { return CPLD_IsPowerGood(1); }, 0xA1, 0x01, 0},
        {[] { return CPLD_IsPowerGood(3); }, 0xA1, 0x04, 0},
        {[&] { return aux(1); }, 0xA9, 0x02, 1},
    };
    for (const auto &[get, reg, mask, when_set] : flags) {
        // The bit alone and then all bits but this one: a helper that looks at a neighbour fails
        // one of the two.
        cpld[reg] = mask;
        EXPECT_EQ(get(), when_set) << reg;
        cpld[reg] = 0xFF ^ mask;
        EXPECT_EQ(get(), 1 - when_set) << reg;
    }
}

TEST_F(CpldRegisters, BadArgumentsAreRefusedWithoutAnAccess)
{
    uint8_t byte = 0;
    // CPLD_IsPowerGood returns 1 for a bad index too, the same value as for good power.
    const std::vector<uint32_t> results = {CPLD_IsPowerGood(4),
                                           CPLD_GetPowerCheck(nullptr),
                                           CPLD_GetBackBoardId(nullptr),
                                           CPLDDRV_GetAUXInputState(2, &byte),
                                           CPLDDRV_GetAUXInputState(0, nullptr),
                                           CPLDDRV_GetDSPActiveState(3, &byte),
                                           CPLDDRV_GetDSPActiveState(0, nullptr),
                                           CPLDDRV_GetCardOnlineStatus(5, &byte),
                                           CPLDDRV_GetCardOnlineStatus(1, nullptr),
                                           CPLD_CtrlLed(2, 1),
                                           CPLD_CtrlLed(0xFFFFFFFF, 1),
                                           CPLDLED_GetMapid(0, nullptr),
                                           CPLDLED_Cfg(nullptr),
                                           CPLD_TestClk(0, 0),
                                           CPLDDRV_I2cUnlock(0)};
    EXPECT_THAT(results, Each(1U));
    EXPECT_THAT(accesses(), IsEmpty());
}

TEST_F(CpldRegisters, PowerSlotAndDspRegisters)
{
    cpld[0xA1] = 0x12;
    cpld[0xA2] = 0x34;
    uint16_t check = 0;
    EXPECT_EQ(CPLD_GetPowerCheck(&check), 0U);
    EXPECT_EQ(check, 0x1234);

    cpld[0xA7] = 0x83;
    // The low two bits are replaced in the byte read from 0xA7, and the result goes to 0xA8: 0x83
    // with 1 becomes 0x81, 0x40 with 2 becomes 0x42.
    CPLDDRV_SetUSBPowerON(1);
    cpld[0xA7] = 0x40;
    CPLDDRV_SetUSBPowerON(2);
    CPLD_SetSlotID(0x1C5);

    cpld[0xD0] = 0x04;
    cpld[0xD1] = 0x01;
    uint8_t active = 0;
    // Reading the state of DSP 2 also sets its bit in 0xD1, so 0x01 becomes 0x05.
    EXPECT_EQ(CPLDDRV_GetDSPActiveState(2, &active), 0U);
    EXPECT_EQ(active, 1);
    EXPECT_THAT(cpld.writes(), ElementsAre(W(0xA8, 0x81), W(0xA8, 0x42), W(0x94, 0x05), W(0xD1, 0x05)));
}

TEST_F(CpldRegisters, Leds)
{
    // Any value other than 0 lights the LED: 7 sets just bit 1 of 0x1D.
    EXPECT_EQ(CPLD_CtrlLed(0x2C, 7), 0U);  // entry 9
    cpld[0x1A] = 0x1F;
    EXPECT_EQ(CPLD_CtrlLed(0, 0), 0U);  // entry 0, and again 24 to 31
    // The mode occupies bits 3 to 5 of 0x1A: modes 2, 5 and 0 give 010, 101 and 100 while the low
    // bits 110 stay.
    CPLDLED_SetRunAlarmLED(2);
    CPLDLED_SetRunAlarmLED(5);
    CPLDLED_SetRunAlarmLED(0);
    cpld[0x1F] = 0x11;
    // Both LEDs share 0x1F, the first in bits 3 and 4, the other in bits 6 and 7. For each, 1
    // stores 01 and 2 stores 00, and bit 0 survives throughout.
    CPLDDRV_SetGshdslCardLed(1);
    CPLDDRV_SetPOELedCtrl(1);
    CPLDDRV_SetGshdslCardLed(2);
    CPLDDRV_SetPOELedCtrl(2);
    EXPECT_THAT(cpld.writes(),
                ElementsAre(W(0x1D, 0x02), W(0x1A, 0x1E), W(0x1A, 0x16), W(0x1A, 0x2E), W(0x1A, 0x26),
                            W(0x1F, 0x09), W(0x1F, 0x49), W(0x1F, 0x41), W(0x1F, 0x01)));
}

TEST_F(CpldRegisters, ClocksAndCardsAreFoundThroughTheirMaps)
{
    // A clock's position in the map is its bit in 0x0C. Clock 12 is bit 2, clear in 0x88, and
    // clock 17 is bit 7, set; the result is 0 when the bit matches the expected level.
    const uint32_t clocks[8] = {10, 11, 12, 13, 14, 15, 16, 17};
    ASSERT_EQ(CPLDCLK_Cfg(clocks), 0U);
    cpld[0x0C] = 0x88;
    EXPECT_EQ(CPLD_TestClk(12, 0), 0U);
    EXPECT_EQ(CPLD_TestClk(12, 5), 1U);
    EXPECT_EQ(CPLD_TestClk(17, 1), 0U);
    EXPECT_EQ(CPLDDRV_GetClockState(), 0x88);

    cpld[0x60] = 0x21;
    BCDB_GetCpldBitMap()->pSlotMap[8] = 99;
    EXPECT_EQ(CPLD_GetCardOnline(), 0x21U);
    for (const auto &[key, expected] : {std::pair{0xD3U, 1}, {0xD2, 0}, {1, 1}, {99, 0}}) {
        uint8_t status = 9;
        EXPECT_EQ(CPLDDRV_GetCardOnlineStatus(key, &status), 0U);
        EXPECT_EQ(status, expected) << key;
    }
}

TEST_F(CpldRegisters, I2cUnlockSendsTenClocksAndAStop)
{
    // For each register the pair holds the entries of bus 0 and bus 1. The 0xFFFFFFFF makes bus 0
    // unusable, and bus 2 lies beyond the pairs.
    CpldI2cUnlockMap map = {0x30, {1, 2}, 0x31, {0, 3}, 0x32, {0xFFFFFFFF, 4}, {1, 5}};
    BCDB_GetCpldBitMap()->pI2cUnlockMap = &map;
    EXPECT_EQ(CPLDDRV_I2cUnlock(0), 1U);
    EXPECT_EQ(CPLDDRV_I2cUnlock(2), 1U);

    std::vector expected = {W(0x30, 2), W(0x31, 0x08)};
    // Bit 4 is the clock and bit 5 the data line, which stays high through the ten clocks. The
    // stop then raises data while the clock is high: 0, 0x10, 0x30.
    for (int pulse = 0; pulse < 10; ++pulse) expected.insert(expected.end(), {W(0x32, 0x30), W(0x32, 0x20)});
    expected.insert(expected.end(), {W(0x32, 0), W(0x32, 0x10), W(0x32, 0x30), W(0x31, 0)});

    const auto start = board.time.now();
    EXPECT_EQ(CPLDDRV_I2cUnlock(1), 0U);
    EXPECT_EQ(accesses(), expected);
    EXPECT_THAT(board.time.now() - start, AllOf(Gt(20ms + 108us), Lt(20ms + 110us)));  // 21 * 5 + 2 * 2
}

}  // namespace
