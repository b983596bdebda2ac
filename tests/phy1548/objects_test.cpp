/*
 * Checks the lifetime of chip objects and the table of links built on them. Creation and the link
 * table get their memory through counting callbacks, so a test can see whether blocks are left
 * after a deletion or a failure. A link leads to a chip handle and port, and the port's mode then
 * selects the function table that its callers use.
 */
#include "tests/support/phy1548_test.hpp"

namespace {

// Blocks handed out and not yet returned. It is global because the callbacks are plain functions
// without a context argument.
int live_blocks = 0;

void *counted_calloc(uint32_t count, uint32_t size)
{
    void *block = PHY88E1548_Calloc(count, size);
    // A null result is not counted, or the out-of-memory tests could never get back to 0.
    live_blocks += block != nullptr;
    return block;
}

void counted_free(void *block)
{
    --live_blocks;
    PHY88E1548_Free(block);
}

class Objects : public Phy1548Test {
protected:
    Objects() { chip_config.ulTatolPortNum = 0; }  // no bring-up

    PHY1548_HANDLE create() { return PHY88E1548_PhyEthInit(&counted, &creation); }

    PHY1548_CFG_S counted{counted_calloc, counted_free, PHY88E1548_Memset, PHY88E1548_Memcpy};
    PHY1548_CBB_PARA_S para{
        counted_calloc, counted_free, PHY88E1548_Memset, PHY88E1548_Memcpy, PHY88E1548_DbgPrintOnBrd, 3};
};

PHY1548_CBB_LINK_S link_to(PHY1548_HANDLE chip, uint32_t port)
{
    // Just the first side has a port. Asking for the second, marked 0xFFFFFFFF, succeeds with a
    // null table.
    return {chip, port, 0xFFFFFFFF, PHY88E1548_GetFuncTbl, PHY88E1548_Del};
}

TEST_F(Objects, CreationResetsTheChipAndDeletionWorksOnce)
{
    chip.page(0) = 5;
    const PHY1548_HANDLE created = create();
    EXPECT_EQ(chip.page(0), 0);
    EXPECT_EQ(board.time.now(), 1s);
    EXPECT_EQ(PHY88E1548_Verify(created), 1U);

    EXPECT_EQ(PHY88E1548_Del(created), 0U);
    EXPECT_EQ(live_blocks, 0);
    // Once its object is gone, a handle is refused with 7, just like handle 0.
    EXPECT_EQ(PHY88E1548_Del(created), 7U);
    EXPECT_EQ(PHY88E1548_Del(0), 7U);
}

TEST_F(Objects, CreationLeavesNothingBehindWhenMemoryRunsOut)
{
    chip_config.ulTatolPortNum = 4;
    // Fails each of the first five allocations in turn; whatever was obtained before the failure
    // must have been freed.
    for (int good = 0; good < 5; ++good) {
        board.allocations.fail_after(good);
        EXPECT_EQ(create(), 0U);
        EXPECT_EQ(live_blocks, 0);
    }
    board.allocations.fail_next();
    EXPECT_EQ(PHY88E1548_ConfigParse(handle, &creation), 6U);
    // The product is 0x100010000. Cut to 32 bits it would be 0x10000, a far smaller block than was
    // asked for.
    EXPECT_EQ(PHY88E1548_Calloc(0x10001, 0x10000), nullptr);
}

TEST_F(Objects, AFailedBringUpIsPrintedAndLeavesNothingBehind)
{
    chip_config.ulTatolPortNum = 4;
    mdio_fault.fail_next();
    EXPECT_EQ(create(), 0U);
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_CommonInit failed,the return code is [10]\n"));
    EXPECT_EQ(live_blocks, 0);
}

TEST_F(Objects, APortsModeChoosesItsTable)
{
    PHY1548_FUNC_S *table = nullptr;
    object.stLinkCfg.pStPortCfg[1].ulPortMode = PHY1548_LINK_SDKCFG_SYSTEM_SGMII;
    object.stLinkCfg.pStPortCfg[2].ulPortMode = PHY1548_LINK_SDKCFG_SYSTEM_QSGMII;
    EXPECT_EQ(PHY88E1548_GetFuncTbl(handle, 2, &table), 2U);
    EXPECT_EQ(PHY88E1548_GetFuncTbl(handle, 4, &table), 18U);
    EXPECT_EQ(table, nullptr);

    for (const uint8_t port : {0, 1}) {
        ASSERT_EQ(PHY88E1548_GetFuncTbl(handle, port, &table), 0U);
        EXPECT_EQ(table->PHY1548_ResetPort(handle, port), 0U);
    }
    // The resets land on page 0 for port 0 and page 1 for port 1, which shows that the SGMII port
    // got the fiber table.
    EXPECT_EQ(chip.soft_resets(0, 0), 1U);
    EXPECT_EQ(chip.soft_resets(1, 1), 1U);
}

TEST_F(Objects, ALinkResolvesToItsChipPortAndTable)
{
    PHY1548_CBB_LINK_S links[] = {link_to(handle, 3), link_to(handle, 4), link_to(0, 0)};
    ASSERT_EQ(PHY88E1548_CBBInit(&para, links), 0U);
    const auto resolve = [](uint32_t link, uint32_t side) {
        PHY1548_FUNC_S *table = nullptr;
        PHY1548_CBB_HANDLE found = 0;
        uint32_t port = 99;
        const uint32_t result = PHY88E1548_GainHandleAndFuncTbl(link, side, &table, &found, &port);
        return std::tuple(result, found, port, table);
    };

    EXPECT_THAT(resolve(0, 0), FieldsAre(0U, handle, 3U, object.stCopPortFun));
    EXPECT_THAT(resolve(0, 1), FieldsAre(0U, handle, 0xFFFFFFFF, nullptr));
    // A link with handle 0 also resolves successfully, to nothing; a link number past the end is
    // an error and leaves the port at 99.
    EXPECT_THAT(resolve(2, 0), FieldsAre(0U, 0U, 0U, nullptr));
    EXPECT_THAT(resolve(1, 0), FieldsAre(18U, handle, 4U, nullptr));
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_GainHandleAndFuncTbl failed,the return code is [18]\n"));
    EXPECT_THAT(resolve(3, 0), FieldsAre(3U, 0U, 99U, nullptr));
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_GainHandleAndFuncTbl ,the para is wrong\n"));
}

TEST_F(Objects, ASecondInstallationDeletesEachOldChipOnceEvenIfItFails)
{
    // Static, because a lambda stored in a plain function pointer cannot capture a local.
    static std::vector<PHY1548_HANDLE> deleted;
    const PHY1548_HANDLE first = create();
    const PHY1548_HANDLE second = create();
    PHY1548_CBB_LINK_S links[] = {link_to(first, 0), link_to(second, 0), link_to(first, 1)};
    for (PHY1548_CBB_LINK_S &link : links) {
        link.PHY1548_Del = [](PHY1548_CBB_HANDLE old) { return PHY88E1548_Del(deleted.emplace_back(old)); };
    }
    ASSERT_EQ(PHY88E1548_CBBInit(&para, links), 0U);

    // The old chips are deleted before the new table is allocated, so this failure leaves no links
    // at all. `first` is in two links but must be deleted once.
    board.allocations.fail_next();
    EXPECT_EQ(PHY88E1548_CBBInit(&para, links), 5U);
    EXPECT_THAT(deleted, ElementsAre(first, second));
    EXPECT_EQ(g_stETHPHYCBB.stPara.ulLinkNum, 0U);
    EXPECT_EQ(live_blocks, 0);
}

}  // namespace
