/*
 * Tests two four-word records that are read and written through a memory window and keep their
 * contents across restarts: one for failed loads and rollback, one for a search packet count. The
 * tests plant raw big-endian words, call the boot functions and read the words back, so the stored
 * form is checked along with the results. start() comes before the boot functions because it
 * brings up the buses and then the board information. Word 0 of a record is the complement of the
 * 32-bit sum of the other three words.
 */
#include "bsp/boot_records.h"

#include <cstring>

#include "sim/devices/cpld.hpp"
#include "sim/devices/uio.hpp"
#include "sim/host/imports.hpp"
#include "tests/support/board_test.hpp"
#include "tests/support/start.hpp"

namespace {

constexpr uint32_t kBootInfo = 0x0C48;
constexpr uint32_t kSearchLog = 0x0CD8;

class BootRecords : public BoardTest {
protected:
    using Words = std::array<uint32_t, 4>;

    void start()
    {
        start_buses();
        BSP_BdinfoInit();
        console();
    }

    void put(uint32_t record, const Words &words)
    {
        for (uint32_t i = 0; i < 4; ++i) window.store_be32(record + 4 * i, words[i]);
    }

    Words get(uint32_t record)
    {
        Words words;
        for (uint32_t i = 0; i < 4; ++i) words[i] = window.load_be32(record + 4 * i);
        return words;
    }

    sim::Window &window = board.device<sim::Uio>().bsp_para;
    sim::Cpld &cpld = board.device<sim::Cpld>();
};

TEST_F(BootRecords, CorruptRecordsAreResetUnlessSealedFirst)
{
    start();
    put(kBootInfo, {0, 3, 1, 7});
    put(kSearchLog, {0, 3, 1, 7});
    EXPECT_EQ(BSP_GetLoadFailTimes(), 0U);
    BSP_SetSearchPktCnt(2);
    EXPECT_EQ(get(kBootInfo), (Words{0xFFFFFFFF, 0, 0, 0}));
    EXPECT_EQ(get(kSearchLog), (Words{0xFFFFFFFD, 2, 0, 0}));

    put(kBootInfo, {0, 3, 1, 7});
    // The sum wraps here: 2 + 0xFFFFFFFF + 7 is 8 in 32 bits, and the complement of 8 is
    // 0xFFFFFFF7. Sealing stores that word first, so the two checks keep the fields that an
    // unsealed record lost above.
    put(kSearchLog, {0, 2, 0xFFFFFFFF, 7});
    BSP_SetBootinfoCheckSum();
    BSP_SetSearchPktLogCheckSum();
    BSP_CheckBootinfo();
    BSP_CheckSearchPktLog();
    EXPECT_EQ(get(kBootInfo), (Words{0xFFFFFFF4, 3, 1, 7}));
    EXPECT_EQ(get(kSearchLog), (Words{0xFFFFFFF7, 2, 0xFFFFFFFF, 7}));
    EXPECT_EQ(console(), "");
}

TEST_F(BootRecords, FailedLoadsAreCountedAcrossRestartsUnlessAPersonCausedThem)
{
    // Each pair is the CPLD's register 0x0A and the count expected at the end of that life. 0x55
    // and 0x5A leave the count as it was, although the call still returns 0; the other three
    // values add one.
    const std::pair<uint8_t, uint32_t> lives[] = {{0x55, 0}, {0xAA, 1}, {0x5A, 1}, {0xA5, 2}, {0x00, 3}};
    for (const auto &life : lives) {
        in_own_process([&] {
            cpld[0x0A] = life.first;
            start();
            EXPECT_EQ(BSP_IncrLoadFailTimes(), 0U);
            EXPECT_EQ(BSP_GetLoadFailTimes(), life.second);
        });
    }
    EXPECT_EQ(get(kBootInfo), (Words{0xFFFFFFFC, 3, 0, 0}));
}

TEST_F(BootRecords, EachOperationChangesOnlyItsField)
{
    start();
    put(kBootInfo, {0xFFFFFFFD, 2, 0, 0});
    put(kSearchLog, {0xFFFFFFF0, 4, 5, 6});
    // The 5 is stored as 1. After both calls the sum is 2 + 1 + 0x1C = 0x1F, so the checksum read
    // below is 0xFFFFFFE0.
    EXPECT_EQ(BSP_SetRollbackFlag(5), 0U);
    EXPECT_EQ(BSP_SetRollbackReason(0x1C), 0U);

    BOOTINFO info{};
    EXPECT_EQ(BSP_GetBootinfo(nullptr), 1U);
    EXPECT_EQ(BSP_GetBootinfo(&info), 0U);
    EXPECT_THAT(info, FieldsAre(0xFFFFFFE0, 2, 1, 0x1C));
    BSP_PrintBootInfo();
    EXPECT_EQ(console(), "\r\nu32LoadFailTimes: 0x2\r\nu32HasRollback: 0x1\r\nu32RollbackReason: 0x1c\r\n");

    EXPECT_EQ(BSP_ClearRollback(), 0U);
    EXPECT_EQ(BSP_ClearLoadFailTimesNotSearch(), 0U);
    EXPECT_EQ(get(kBootInfo), (Words{0xFFFFFFE3, 0, 0, 0x1C}));
    EXPECT_EQ(BSP_GetSearchPktCnt(), 4U);
    // Unlike the NotSearch variant, this also clears the count in the search log, whose checksum
    // becomes the complement of 5 + 6.
    EXPECT_EQ(BSP_ClearLoadFailTimes(), 0U);
    EXPECT_EQ(get(kSearchLog), (Words{0xFFFFFFF4, 0, 5, 6}));
}

TEST_F(BootRecords, EverythingFailsQuietlyWithoutTheWindow)
{
    board.files.remove("/dev/uio0");
    start();
    BSP_CheckBootinfo();
    BSP_SetBootinfoCheckSum();
    BSP_CheckSearchPktLog();
    BSP_SetSearchPktLogCheckSum();
    BSP_SetSearchPktCnt(1);
    BSP_PrintBootInfo();

    BOOTINFO info{};
    char version[8];
    const std::vector results = {BSP_GetBootinfo(&info),
                                 BSP_IncrLoadFailTimes(),
                                 BSP_ClearLoadFailTimes(),
                                 BSP_ClearLoadFailTimesNotSearch(),
                                 BSP_ClearRollback(),
                                 BSP_SetRollbackFlag(1),
                                 BSP_SetRollbackReason(1),
                                 BSP_ClearSearchPktCnt(),
                                 BDIF_GetBootRomVersionString(0, version)};
    EXPECT_THAT(results, Each(1U));
    // These two return the count itself, so failure shows as all ones and not as 1.
    EXPECT_EQ(BSP_GetLoadFailTimes(), 0xFFFFFFFFU);
    EXPECT_EQ(BSP_GetSearchPktCnt(), 0xFFFFFFFFU);
    EXPECT_EQ(console(), "");
}

TEST_F(BootRecords, BootRomVersionNeedsItsTerminator)
{
    start();
    // The digits fill 0x94F8 to 0x94FF, and the seven characters from 0x9500 just fit into version
    // with their terminator. With argument 0 strcpy_s refuses the copy and leaves an empty string
    // in place of the old text.
    std::memcpy(&window.bytes()[0x94F8], "12345678V1.2.34", 16);
    char version[8] = "old";
    EXPECT_EQ(BDIF_GetBootRomVersionString(9, version), 0U);
    EXPECT_STREQ(version, "V1.2.34");
    EXPECT_EQ(BDIF_GetBootRomVersionString(0, version), 1U);
    EXPECT_STREQ(version, "");
    EXPECT_THAT(sim::host::judgements().back(), FieldsAre(Ne(0), "strcpy_s"));
    EXPECT_EQ(BDIF_GetBootRomVersionString(1, nullptr), 1U);
}

}  // namespace
