// The PTP object, its register access and the operations on one port.
#include "tests/phy1548_ptp/fixture.hpp"

namespace {

using PtpObject = PtpTest;
using PtpPort = PtpTest;

/// A register that ignores writes.
struct StuckRegister : sim::LinkCryptSpace::Unit {
    // The constant must differ from every value the tests write here (7 and 0xB), so that each
    // comparison after a write fails.
    uint32_t read(uint16_t) override { return 0x55; }
    void write(uint16_t, uint32_t) override {}
};

// The lambda captures nothing and therefore converts to the plain function pointer of the table.
// __VA_OPT__ adds the comma only if there are further arguments: OPERATION(SetLatadj, 5) calls
// PHY88E1548_PTP_SetLatadj(h, p, 5). Pasting onto the prefix also makes valid names of those that
// begin with a digit, such as 1588E2ETcInit.
#define OPERATION(name, ...)                                                                     \
    {                                                                                            \
#name, [](PHY1548_PTP_HANDLE h,                                                          \
                  uint32_t p) { return PHY88E1548_PTP_##name(h, p __VA_OPT__(, ) __VA_ARGS__); } \
    }

// It has static storage because the captureless lambdas could not reach a local; no test looks at
// its value.
uint32_t scratch;

// Three tests below loop over this table, so a new row is checked for bad arguments, an incomplete
// adapter and failed transfers at once. A row's arguments must make the call succeed on port 1,
// and it must be repeatable on the same object.
const struct {
    const char *name;
    uint32_t (*run)(PHY1548_PTP_HANDLE, uint32_t);
} kOperations[] = {
    OPERATION(WriteReg, 0x3085, 1),
    OPERATION(WriteAndCheckReg, 0x3085, 1),
    OPERATION(UpdateInit),
    OPERATION(ParserInit),
    OPERATION(SetLatadj, 5),
    OPERATION(SetCutthroughMode),
    OPERATION(EnablePtp),
    OPERATION(DisablePtp),
    OPERATION(SimpleInit),
    OPERATION(DisableMacsecBoth),
    OPERATION(DiableUnUsedIntr),
    OPERATION(UpdateSetUdata),
    OPERATION(_ParserCheckUdata),
    OPERATION(SetDriftAdj, 1),
    OPERATION(DisableTai),
    OPERATION(GetTaiTod, &scratch, &scratch, &scratch),
    OPERATION(SetTaiTod, 1, 2, 3),
    OPERATION(LutClear),
    OPERATION(LutClearUdp),
    OPERATION(1588E2ETcInit),
    OPERATION(MacSecInit),
    OPERATION(TaskCopperProMacSecErr),
    OPERATION(TaskProcUnsymmeWa, 1, 2),
    OPERATION(CommonInit),
};

TEST_F(PtpObject, LivesFromCreationToItsFirstDeletion)
{
    EXPECT_EQ(PHY88E1548_PTP_Verify(ptp), 1U);
    EXPECT_STREQ(reinterpret_cast<const char *>(object().classID), "M1548PTP");
    EXPECT_EQ(object().stAdpFun.PHY1548_HardwareReset, nullptr);

    // The class identifier is what marks an object as live: with it set to 0, deletion is refused
    // with 9 and the object is left alone. Putting it back lets the real deletion succeed.
    const uintptr_t id = std::exchange(object().classID, 0);
    EXPECT_EQ(PHY88E1548_PTP_Del(ptp), 9U);
    object().classID = id;
    EXPECT_EQ(PHY88E1548_PTP_Del(ptp), 0U);
    EXPECT_EQ(PHY88E1548_PTP_Del(ptp), 9U);
}

TEST_F(PtpObject, IsNotCreatedWithoutMemory)
{
    PHY1548_PTP_FUNC_CFG_S incomplete = kMemory;
    incomplete.pfMemcpy = nullptr;
    EXPECT_EQ(create(0, incomplete), 0U);
    // The first and then the second allocation fails; creation must return 0 in both cases.
    for (const uint64_t good : {0, 1}) {
        board.allocations.fail_after(good);
        EXPECT_EQ(create(0), 0U);
    }
}

TEST_F(PtpObject, ReadsThroughItsPortsAddressAndRestoresThePage)
{
    word(0x3085, 1) = 0x12345678;
    // A page other than the one the access needs is preset, so the last check fails if the driver
    // leaves its own page selected.
    chip(1).page(1) = 3;
    EXPECT_EQ(PHY88E1548_PTP_ReadReg(create(1), 1, 0x3085), 0x12345678U);
    EXPECT_EQ(last_phy_address, 29);
    EXPECT_EQ(chip(1).page(1), 3);
}

TEST_F(PtpObject, CountsAndReportsWhatGoesWrong)
{
    mdio.fail_next();
    EXPECT_EQ(PHY88E1548_PTP_WriteReg(ptp, 0, 1, 1), 7U);
    EXPECT_THAT(console(), AllOf(HasSubstr(":PHY1548_MdioRead error [1]\n"),
                                 HasSubstr(":PHY88E1548_PTP_WriteReg failed,the return code is [7]\n")));
    // The last field holds the latest return code, the fields before it are counters.
    EXPECT_THAT(object().stStat, FieldsAre(1, 1, 0, 0, 0, 0, 0, 7));

    EXPECT_EQ(PHY88E1548_PTP_ReadLinkCryptReg(ptp, 4, 1, &scratch), 2U);
    object().stAdpFun.PHY1548_MutexLock = nullptr;
    EXPECT_EQ(PHY88E1548_PTP_ReadLinkCryptReg(ptp, 0, 1, &scratch), 5U);
    EXPECT_THAT(console(), EndsWith(":The function of handle is NULL \n"));
    // The refusals with 2 and 5 each raise a counter of their own, the sixth and the fourth. The
    // first two still show only the failed write, and the last field has moved on from 7 to 5.
    EXPECT_THAT(object().stStat, FieldsAre(1, 1, 0, 1, 0, 1, 0, 5));
}

TEST_F(PtpPort, EveryOperationRefusesABadPortOrHandleWithoutTraffic)
{
    const PHY1548_PTP_HANDLE deleted = create(0);
    PHY88E1548_PTP_Del(deleted);
    for (const auto &[name, run] : kOperations) {
        // Port 4 is the first invalid one. A bad port gives 2, whereas a null handle and a deleted
        // one both give 5.
        EXPECT_EQ(run(ptp, 4), 2U) << name;
        EXPECT_EQ(run(0, 0), 5U) << name;
        EXPECT_EQ(run(deleted, 0), 5U) << name;
    }
    EXPECT_EQ(mdio.operations(), 0U);
}

TEST_F(PtpPort, AnIncompleteAdapterIsAFailedStepOfEveryOperation)
{
    object().stAdpFun.PHY1548_MdioWrite = nullptr;
    EXPECT_EQ(PHY88E1548_PTP_MacSecInit(ptp, 0), 5U);
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_PTP_MacSecInit failed,the return code is [5]\n"));
    EXPECT_THAT(object().stStat, FieldsAre(1, 0, 0, 1, 0, 0, 0, 5));

    // Even an operation that only reads, such as GetTaiTod, has to fail without the write
    // function, and before any transfer.
    for (const auto &[name, run] : kOperations) EXPECT_EQ(run(ptp, 0), 5U) << name;
    EXPECT_EQ(mdio.operations(), 0U);
}

TEST_F(PtpPort, EveryOperationReturnsAFailedTransferAndHoldsNoLock)
{
    for (const auto &[name, run] : kOperations) {
        mdio.clear();
        const uint64_t before = mdio.operations();
        // A run without faults tells how many transfers the operation makes, and the loop then
        // breaks it at chosen points. This relies on a repeated run making no fewer transfers, or
        // a late fault would never be met.
        ASSERT_EQ(run(ptp, 1), 0U) << name;
        const uint64_t transfers = mdio.operations() - before;
        // Long operations are only sampled to keep the test short: 932 transfers give a stride of
        // 186 and six break points, while fewer than 100 are broken at every one.
        const uint64_t stride = transfers < 100 ? 1 : transfers / 5;
        for (uint64_t good = 0; good < transfers; good += stride) {
            mdio.fail_after(good);
            EXPECT_EQ(run(ptp, 1), 7U) << name << ", transfer " << good;
            // An early return between lock and unlock would show up here as a lock still held.
            EXPECT_EQ(board.time.held_locks(), 0);
        }
    }
}

TEST_F(PtpPort, AVerifiedWriteIsRepeatedOnlyWhileItDiffers)
{
    EXPECT_EQ(PHY88E1548_PTP_WriteAndCheckReg(ptp, 0, 0x10, 7), 0U);
    // One write and one read back are enough when the value matches.
    EXPECT_EQ(mdio.operations(), 2 * kTransfersPerAccess);

    StuckRegister stuck;
    chip().link_crypt.attach(0x10, 1, stuck);
    writes.clear();
    EXPECT_EQ(PHY88E1548_PTP_WriteAndCheckReg(ptp, 0, 0x10, 7), 0U);
    // The first write is followed by ten repeats, after which the call gives up and still returns
    // 0.
    EXPECT_THAT(writes, SizeIs(11));
}

TEST_F(PtpPort, AProgramWordThatDoesNotStickIsOnlyPrinted)
{
    StuckRegister stuck;
    chip().link_crypt.attach(0x3201, 1, stuck);
    // No length is passed; the last word marks the end of the program and is not part of it.
    const uint32_t program[] = {0xA, 0xB, 0xC, 0xFFFFFFFF};

    EXPECT_EQ(PHY88E1548_PTP_SetUdata(ptp, 0, program, 0x3200), 0U);
    const std::string rest = " mismatches in ptp_set_udata. Addr[0x3201] PreWdata[0xb] Rdata[0x55]\n";
    // The same word is compared three times, with the running count in each message, and loading
    // then goes on to the next address.
    EXPECT_EQ(console(), "ERROR: found 1" + rest + "ERROR: found 2" + rest + "ERROR: found 3" + rest);
    EXPECT_EQ(word(0x3202), 0xCU);

    EXPECT_EQ(PHY88E1548_PTP_CheckUdata(ptp, 0, program, 0x3200), 1U);
    EXPECT_EQ(console(), "ERROR: found 1 mismatches in PHY88E1548_PTP_CheckUdata\n");
    // The stuck address lies within the first program of port 0, so bring-up meets the same
    // mismatch and must still return 0.
    EXPECT_EQ(PHY88E1548_PTP_CommonInit(ptp, 0), 0U);
}

TEST_F(PtpPort, BringUpLeavesThePortWorking)
{
    // The registers are preset so that an untouched one cannot pass for a written one: 0xBAD has
    // to become 0, and 0x3FF must lose just its low five bits.
    word(0x230B) = 0x3FF;
    word(0x430F) = word(0x4780) = word(0x1104) = word(0x1207) = word(0x2308) = 0xBAD;
    ASSERT_EQ(PHY88E1548_PTP_CommonInit(ptp, 2), 0U);
    EXPECT_EQ(console(), "");

    // The per-port addresses are those of port 2, which lie 0x1000 above port 0: the first program
    // starts at 0x4200 instead of 0x3200.
    const Written expected[] = {
        {0x4200, 0x200EC}, {0x4200 + 237, 0x30000},
        {0x4200 + 238, 0},  // the programs' ends
        {0x4600, 0x200C5}, {0x4600 + 197, 0x40000},
        {0x4100, 0x200F4}, {0x4100 + 244, 0x3312F},
        {0x4500, 0x200F5}, {0x4500 + 246, 0xE004},
        {0x405B, 6264},    {0x4085, 768},
        {0x4086, 768},     {0x4485, 0},  // egress timing
        {0x4080, 9},       {0x4480, 9},
        {0x445F, 0x3B9A},  {0x1070, 0x7C},
        {0x1080, 1},       {0x230B, 0x3E0},
        {0x430F, 0},       {0x4780, 0},
        {0x1104, 0},       {0x1207, 0},
        {0x2308, 0},       {0x2330, 0xF},
    };
    for (const Written &row : expected) EXPECT_EQ(word(row.address), row.value) << row;
    // Verified writes 18 + 25 + 4 + 2 + 4 + 1 + 4, programs 932, tables 224, drift 2, bypass 6.
    EXPECT_THAT(writes, SizeIs(1222));
}

TEST_F(PtpPort, TheHostsOwnSetUpsPrintWhatTheyTouch)
{
    word(0x870) = 0x7C;
    EXPECT_EQ(PHY88E1548_PTP_SetStoreAndForwardMode(ptp, 1), 0U);
    EXPECT_EQ(PHY88E1548_PTP_SimpleInit(ptp, 1), 0U);
    EXPECT_THAT(console(), AllOf(HasSubstr("[0x870] value[0x7c]"), HasSubstr(": readbackVal[0x7f] \r\n"),
                                 EndsWith("SimpleInit: addr1[0x3885] addr2[0x3c85] \r\n")));
    // The first write sets the two low bits of the value read, 0x7C, and keeps the rest. The other
    // six come in pairs, one for each direction of port 1.
    EXPECT_THAT(writes, ElementsAre(Written{0x870, 0x7F}, Written{0x3885, 0x145}, Written{0x3C85, 0x145},
                                    Written{0x3880, 9}, Written{0x3C80, 9}, Written{0x3889, 0x100},
                                    Written{0x3C89, 0x100}));
}

TEST_F(PtpPort, ANegativeLatencyIsWrittenAsTwosComplement)
{
    EXPECT_EQ(PHY88E1548_PTP_SetLatadj(ptp, 3, -2), 0U);
    // -2 is 0xFFFFFFFE, sent as two halves with the low one first.
    EXPECT_THAT(writes, ElementsAre(Written{0x485B, 0xFFFE}, Written{0x485C, 0xFFFF}));
}

TEST_F(PtpPort, MacSetUpChangesOnlyTheMtuAndGoesThroughPortZero)
{
    word(0x840) = 0xFFFFFFFF;
    EXPECT_EQ(PHY88E1548_PTP_MacSecInit(ptp, 1), 0U);
    // 0x9600 is 9600 shifted left by two. In the register full of ones only bits 2 to 15 are
    // replaced, so the upper half and the two lowest bits survive, giving 0xFFFF9603.
    EXPECT_THAT(writes, ElementsAre(Written{0x841, 0x200B1}, Written{0x80A, 0x3A}, Written{0x80B, 0x0FB40000},
                                    Written{0x840, 0xFFFF9603}, Written{0x850, 0x9600}));
    EXPECT_EQ(last_phy_address, 16);
}

TEST_F(PtpPort, MacsecIsResetOnlyForAnErrorWithAFullBuffer)
{
    // Both conditions are set up for one run of the task. The returned list is cumulative, so the
    // empty results of the first two steps are what makes the third one exact.
    const auto step = [&](uint32_t errors, uint32_t buffer) {
        word(0x1055) = errors;
        word(0x1073) = buffer;
        EXPECT_EQ(PHY88E1548_PTP_TaskCopperProMacSecErr(ptp, 2), 0U);
        return writes;
    };
    word(0x2111) = 0x5;
    EXPECT_THAT(step(0x1, 0x27FE), IsEmpty());
    EXPECT_THAT(step(0x10, 0x27FF), IsEmpty());
    // 0xE7FF counts as full because its low 14 bits are 0x27FF. Bit 14 of 0x2111 is set and
    // cleared again around the other bits, and the error is acknowledged only after that.
    EXPECT_THAT(step(0x1, 0xE7FF),
                ElementsAre(Written{0x2111, 0x4005}, Written{0x2111, 0x5}, Written{0x1055, 0x1}));
    EXPECT_EQ(board.time.now(), 20ms);
}

}  // namespace
