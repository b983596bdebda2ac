/*
 * Checks the flash layer, which joins the partitions listed in /proc/mtd into one linear space and
 * turns an offset in it into a device and a position there. Most tests first set up the list or
 * the chip type, then call start_flash(), since the space is built from the list at that point.
 * They then compare return codes and contents with the erases and writes that each simulated
 * partition recorded. The rest cover check values, the error counter and the adapters that take
 * offsets as pointers.
 */
#include "tests/support/storage_test.hpp"

namespace {

using Range = sim::Flash::Partition::Range;
constexpr uint32_t E = sim::Flash::kBlockSize;
// The first partition, misc, is 0x600000 bytes long, so this is also the first offset past its
// end.
constexpr uint64_t kSecondPartition = 0x600000;
constexpr uint64_t kTotal = 0x20300000;

using FlashLayer = StorageTest;

TEST_F(FlashLayer, CheckValuesMatchTheKnownOnes)
{
    // Before BSP_CrcInit() the 16-bit sum of the same text comes out as 0.
    EXPECT_EQ(BSP_Crc16Cal("123456789", 9), 0);
    BSP_CrcInit();
    EXPECT_EQ(BSP_Crc16Cal("123456789", 9), 0x31C3);
    EXPECT_EQ(BSP_Crc32Cal("123456789", 9), 0x4D3A139EU);
    EXPECT_EQ(BSP_Crc32Cal(nullptr, 9), 0U);
    EXPECT_EQ(crc32_tab[255], 0x2D02EF8DU);

    uint16_t crc = BSP_Crc16Cal("1234", 4);
    // The running value is carried on: "1234" followed by "56789" must give the same sum as the
    // nine digits in one call.
    make_crc_checksume(reinterpret_cast<const uint8_t *>("56789"), 5, &crc);
    EXPECT_EQ(crc, 0x31C3);
    uint32_t reflected = 0;
    // Only the low 8 bits are mirrored: 0x103 loses its ninth bit, and the remaining 00000011
    // becomes 11000000, or 0xC0.
    data_reflect(0x103, 8, &reflected);
    EXPECT_EQ(reflected, 0xC0U);
}

TEST_F(FlashLayer, TheSpaceEndsAtARamDiskAndTakesTheLastEraseSize)
{
    // The rows before "phram" count: 0x600000 + 0x100000 + 0x100000000 = 0x100700000, a sum that
    // needs more than 32 bits. The row after it is left out although it looks ordinary.
    board.files.plain("/proc/mtd").content =
        "dev: size erasesize name\n"
        "mtd0: 00600000 00020000 \"a b\"\n"
        "mtd2: 00100000 00020000 \"0123456789012345678901234567890\"\n"
        "mtd1: 100000000 00040000 \"c\"\n"
        "mtd3: 00100000 00001000 \"phram\"\n"
        "mtd4: 00100000 00020000 \"d\"\n";
    const FlashInfoData chips[] = {{.u64Flag = 1}, {.u64Flag = 1, .u64FlashSize = 5}, {}};
    ASSERT_EQ(FLASH_InitFlashModule(chips), 0U);
    EXPECT_EQ(FLASH_GetFlashSize(), 0x100700000U);

    FlashInfoData completed[3] = {};
    ASSERT_EQ(FLASH_GetFlashInfo(completed, 3), 2U);
    // A flagged chip without a size gets its share of the space, here half of 0x100700000, while
    // the chip that came with size 5 keeps it. The unflagged third entry is not counted.
    EXPECT_EQ(completed[0].u64FlashSize, 0x80380000U);
    EXPECT_EQ(completed[1].u64FlashSize, 5U);
    // This is the erase size of mtd1, the last row before the RAM disk, and not the 0x1000 of the
    // RAM disk itself.
    EXPECT_EQ(completed[1].u32FlashBlockSize, 0x40000U);
    EXPECT_EQ(completed[1].u32FlashType, 2U);
}

TEST_F(FlashLayer, ALongPartitionNameKeepsItsPlaceButALongDeviceNameDoesNot)
{
    const std::string long_name = '"' + std::string(38, 'n') + '"';  // 40 characters
    std::string &list = board.files.plain("/proc/mtd").content;
    list = "dev: size erasesize name\nmtd5: 00100000 00020000 " + long_name + "\n";
    list +=
        "mtd6: 00100000 00020000 \"BOOT1\"\n"
        "mtd0123456789012345678901234567: 00100000 00020000 \"long device\"\n"
        "mtd0: 00600000 00020000 \"MISC\"\n";
    start_flash();
    // The space follows the order of the rows, not the device numbers: 0x100000 for the long name,
    // 0x100000 for BOOT1 and 0x600000 for MISC. The row with the long device name adds nothing.
    EXPECT_EQ(FLASH_GetFlashSize(), 0x800000U);

    const Bytes data = pattern(16, 1);
    // MISC starts at 0x200000 only if the long-named row kept its 0x100000 bytes and the long
    // device took none. Either mistake would move the write away from position 0.
    EXPECT_EQ(FLASH_WriteFlash(0x200000, data.data(), data.size()), 0U);
    EXPECT_THAT(misc.writes, ElementsAre(Range{0, 16}));
    EXPECT_EQ(misc.peek(0, 16), data);
    EXPECT_THAT(flash[sim::Flash::kPieces].writes, IsEmpty());
    EXPECT_THAT(flash[sim::Flash::kBoot1].writes, IsEmpty());
}

TEST_F(FlashLayer, TheRestOfALineTooLongToReadIsNoPartition)
{
    // The line's first 255 characters end just before the words that would read as a partition.
    board.files.plain("/proc/mtd").content = "mtd6: 00100000 00020000 \"" + std::string(230, 'n') +
                                             " mtd9: 00100000 00020000 x\"\n"
                                             "mtd0: 00600000 00020000 \"MISC\"\n";
    start_flash();
    // This is 0x100000 + 0x600000; a partition read out of the tail would make it 0x800000 and
    // push MISC back.
    EXPECT_EQ(FLASH_GetFlashSize(), 0x700000U);

    const Bytes data = pattern(16, 1);
    EXPECT_EQ(FLASH_WriteFlash(0x100000, data.data(), data.size()), 0U);
    EXPECT_THAT(misc.writes, ElementsAre(Range{0, 16}));
}

TEST_F(FlashLayer, ALineWithANulByteHidesNoPartition)
{
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes in the strings; built from plain literals, they would end
    // at the first one.
    for (const std::string &odd_line : {"\0\n"s, "\0mtd9: 00100000 00020000 \"x\"\n"s, "mtd9:\0 x\n"s}) {
        board.files.plain("/proc/mtd").content =
            "mtd6: 00100000 00020000 \"BOOT1\"\n" + odd_line + "mtd0: 00600000 00020000 \"MISC\"\n";
        start_flash();
        EXPECT_EQ(FLASH_GetFlashSize(), 0x700000U) << testing::PrintToString(odd_line);

        // The record carries over from the previous line's round, so it is emptied before the
        // write.
        misc.writes.clear();
        const Bytes data = pattern(16, 1);
        EXPECT_EQ(FLASH_WriteFlash(0x100000, data.data(), data.size()), 0U);
        EXPECT_THAT(misc.writes, ElementsAre(Range{0, 16})) << testing::PrintToString(odd_line);
    }
}

TEST_F(FlashLayer, NothingSucceedsOnAnEmptySpace)
{
    uint8_t byte = 0;
    board.files.remove("/proc/mtd");
    start_flash();
    EXPECT_EQ(console(), "Cannot open control path to the driverflash init drv error \n ");
    EXPECT_EQ(FLASH_ReadFlash(0, &byte, 1), 1U);
    EXPECT_EQ(FLASH_WriteFlash(0, &byte, 1), 1U);
    EXPECT_EQ(FLASH_EraseFlash(0, E), 1U);
}

TEST_F(FlashLayer, AFlashLockThatCannotBeTakenFailsEachCallAndKeepsTheSpace)
{
    start_flash();
    uint8_t byte = 0;
    FlashInfoData chip = {};
    // Size and rows answer 0 on failure where the others answer 1, so their lambdas compare with 0
    // and one expectation fits all six.
    const std::pair<const char *, std::function<uint64_t()>> calls[] = {
        {"read", [&] { return FLASH_ReadFlash(0, &byte, 1); }},
        {"write", [&] { return FLASH_WriteFlash(0, &byte, 1); }},
        {"erase", [] { return FLASH_EraseFlash(0, E); }},
        {"rebuild", [] { return FLASH_InitFlashDrv(); }},
        {"size", [] { return FLASH_GetFlashSize() == 0; }},
        {"rows", [&] { return FLASH_GetFlashInfo(&chip, 1) == 0; }},
    };
    for (const auto &[name, call] : calls) {
        board.time.lock_fault.fail_next();
        EXPECT_EQ(call(), 1U) << name;
    }
    EXPECT_THAT(misc.writes, IsEmpty());
    EXPECT_THAT(misc.erases, IsEmpty());
    // The failed rebuild must not have emptied or shortened the space that was there before.
    EXPECT_EQ(FLASH_GetFlashSize(), kTotal);
    EXPECT_EQ(FLASH_GetFlashInfo(&chip, 1), 1U);
    expect_nothing_left_open();
}

TEST_F(FlashLayer, AnOperationStopsAtThePartitionsEnd)
{
    start_flash();
    const Bytes data = pattern(16, 1);
    // The write reports failure because 8 of its 16 bytes lie past the partition, yet the first 8
    // are stored, as the read below shows.
    EXPECT_EQ(FLASH_WriteFlash(kSecondPartition - 8, data.data(), 16), 1U);
    EXPECT_EQ(FLASH_DirectWriteFlash(kSecondPartition + 1, data.data(), 1), 0U);
    // The blank first byte also proves that the cut write did not run on into the second
    // partition.
    EXPECT_EQ(flash[1].peek(0, 3), (Bytes{0xFF, data[0], 0xFF}));

    Bytes loaded(16, 0);
    Bytes expected(data.begin(), data.begin() + 8);
    expected.resize(16);
    // Unlike the write, a read or erase that is cut at the end reports success. The last 8 bytes
    // of the buffer still hold their zeros.
    EXPECT_EQ(FLASH_ReadFlash(kSecondPartition - 8, loaded.data(), 16), 0U);
    EXPECT_EQ(loaded, expected);

    EXPECT_EQ(FLASH_EraseFlash(kSecondPartition - E, 2 * E), 0U);
    EXPECT_THAT(misc.erases, ElementsAre(Range{kSecondPartition - E, E}));
    EXPECT_THAT(flash[1].erases, IsEmpty());

    EXPECT_EQ(FLASH_ReadFlash(kTotal, loaded.data(), 1), 1U);
    EXPECT_EQ(FLASH_EraseFlash(kTotal, E), 1U);
    EXPECT_EQ(FLASH_WriteFlash(kTotal, data.data(), 1), 1U);
    // The start is aligned but the length is one byte more than a block, so the erase is refused.
    EXPECT_EQ(FLASH_EraseFlash(E, E + 1), 1U);
    EXPECT_EQ(console(), "flash write offset:0x20300000 out of bound \r\nerase device error !!\n");
}

// One write and the exact operations it must cause, each as a start and a length.
struct NorWrite {
    Range range;
    std::vector<Range> erases;
    std::vector<Range> writes;
};

// Partly covered blocks are rewritten whole, so each recorded write is one full block. For
// example, 2 * E bytes from 16 end at 2 * E + 16 and touch three blocks: the first two are erased
// together, the third by itself. The aligned first row and the two bytes across a block edge erase
// block by block.
const NorWrite kNorWrites[] = {
    {{E, 2 * E}, {{E, E}, {2 * E, E}}, {{E, E}, {2 * E, E}}},
    {{16, 100}, {{0, E}}, {{0, E}}},
    {{16, E - 16}, {{0, E}}, {{0, E}}},
    {{16, 2 * E - 16}, {{0, 2 * E}}, {{0, E}, {E, E}}},
    {{0, 16}, {{0, E}}, {{0, E}}},
    {{0, E + 16}, {{0, 2 * E}}, {{0, E}, {E, E}}},
    {{E - 1, 2}, {{0, E}, {E, E}}, {{0, E}, {E, E}}},
    {{16, 2 * E}, {{0, 2 * E}, {2 * E, E}}, {{0, E}, {E, E}, {2 * E, E}}},
};

TEST_F(FlashLayer, ANorWriteKeepsTheBytesAroundIt)
{
    flash.fit_nor_chip();
    start_flash();
    const Bytes before = pattern(4 * E, 1);
    for (const auto &[range, erases, writes] : kNorWrites) {
        SCOPED_TRACE(std::to_string(range.start) + " + " + std::to_string(range.length));
        misc.poke(0, before);
        const Bytes data = pattern(range.length, 2);
        // The expected image is the old content with only the written range replaced, so a lost
        // neighbouring byte shows up anywhere in the four blocks.
        Bytes expected = before;
        std::ranges::copy(data, expected.begin() + range.start);

        EXPECT_EQ(FLASH_WriteFlash(range.start, data.data(), data.size()), 0U);
        EXPECT_TRUE(misc.peek(0, 4 * E) == expected);
        // Taking the record also empties it, so that the next row starts from nothing.
        EXPECT_EQ(std::exchange(misc.erases, {}), erases);
        EXPECT_EQ(std::exchange(misc.writes, {}), writes);
    }
}

TEST_F(FlashLayer, AFailureAtAnyStepOfANorWriteIsReported)
{
    flash.fit_nor_chip();
    start_flash();
    const Bytes data = pattern(2 * E, 2);
    for (sim::Fault *fault : {&misc.fault, &misc.short_transfers}) {
        for (const NorWrite &write : kNorWrites) {
            for (uint64_t step = 0;; ++step) {
                // An aligned write skips blocks that already hold its data, so what an earlier
                // round stored is overwritten with zeros to make each round do its full work.
                misc.poke(E, Bytes(2 * E, 0));
                fault->fail_after(step);
                const uint32_t result = FLASH_WriteFlash(write.range.start, data.data(), write.range.length);
                // The result must be 1 exactly when the fault struck, so neither a hidden failure
                // nor a false alarm passes.
                EXPECT_EQ(result, fault->struck() ? 1U : 0U) << "step " << step;
                if (!fault->struck()) break;
            }
        }
        fault->clear();
    }
    expect_nothing_left_open();
}

TEST_F(FlashLayer, AnAlignedNorWriteSkipsEqualBlocksAndFollowsANewEraseSize)
{
    flash.fit_nor_chip();
    std::string &list = board.files.plain("/proc/mtd").content;
    // The first start sees blocks of 0x1000 bytes and the second the real ones, so the layer must
    // replace the size it had taken.
    const std::string real_list = std::exchange(list, "mtd0: 00600000 00001000 \"small\"\n");
    start_flash();
    list = real_list;
    start_flash();

    Bytes data = pattern(2 * E, 1);
    misc.poke(0, data);
    // One changed bit in the last byte makes only the second block differ, so the first must be
    // neither erased nor written.
    data.back() ^= 1;
    const uint64_t allocations = board.allocations.operations();
    EXPECT_EQ(FLASH_WriteFlash(0, data.data(), data.size()), 0U);
    EXPECT_THAT(misc.erases, ElementsAre(Range{E, E}));
    // The write itself allocates nothing; the count is read after both starts, so their
    // allocations do not matter.
    EXPECT_EQ(board.allocations.operations(), allocations);
}

TEST_F(FlashLayer, ANewEraseSizeFreesNoBlockThatAWriteRead)
{
    flash.fit_nor_chip();
    start_flash();
    const Bytes secret = pattern(64, 1);
    // The bytes lie in the second block, the last one read, so the read of the first block cannot
    // overwrite them in the shared buffer.
    misc.poke(E + 100, secret);
    const Bytes data = pattern(2 * E, 2);
    ASSERT_EQ(FLASH_WriteFlash(0, data.data(), data.size()), 0U);  // reads each old block into one buffer
    board.freed_memory.look_for(secret);

    board.files.plain("/proc/mtd").content = "mtd0: 00600000 00001000 \"small\"\n";
    start_flash();  // the buffer takes the new erase size
    // The old bytes must be gone from the buffer before its memory is given back.
    EXPECT_EQ(board.freed_memory.blocks_found(), 0U);
}

TEST_F(FlashLayer, AnUnknownFlashTypeTakesOnlyAlignedWrites)
{
    board.files.plain("/sys/module/flash_adp/parameters/flash_type").content = "0x3";
    start_flash();
    const Bytes data = pattern(E, 1);
    EXPECT_EQ(FLASH_WriteFlash(1, data.data(), 1), 1U);
    EXPECT_EQ(FLASH_WriteFlash(E, data.data(), E), 0U);
    EXPECT_THAT(misc.writes, ElementsAre(Range{E, E}));
}

TEST_F(FlashLayer, TheErrorCountSumsTheLatestCountersAndSaturates)
{
    // Values are hexadecimal, and a later line replaces the counters in the columns it has: 10 and
    // 20 replace 1 and 2 while 3 stays, so the sum is 0x33. In the second case ffffffff + 1 would
    // wrap to 0 in 32 bits and is held at the maximum instead.
    const std::pair<const char *, uint32_t> cases[] = {
        {"1 2 3\n10 20\n", 0x33}, {"ffffffff 1 0", 0xFFFFFFFF}, {"", 0}};
    for (const auto &[text, sum] : cases) {
        board.files.plain("/proc/flash/flash_err").content = text;
        EXPECT_EQ(flashGetErrorCount(), sum) << text;
    }
    board.files.remove("/proc/flash/flash_err");
    EXPECT_EQ(flashGetErrorCount(), 0U);
    EXPECT_EQ(console(), "Cannot open file /proc/flash/flash_err \n");
}

TEST_F(FlashLayer, TheAdaptersSignExtendAddressesAndDescribeTheChip)
{
    uint32_t value = 7;
    // The same feature number is answered with 0 before the start and with 1 after it, and neither
    // call changes the value.
    EXPECT_EQ(FLASH_FeatureGet(3, &value), 0U);
    start_flash();
    EXPECT_EQ(FLASH_FeatureGet(3, &value), 1U);
    EXPECT_EQ(value, 7U);
    for (const auto &[feature, expected] : {std::pair{0U, 0xFC000000U}, {1, 512}, {2, 0x20000}}) {
        EXPECT_EQ(FLASH_FeatureGet(feature, &value), 0U);
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(FLASH_FeatureGet_wanlmc(1, &value), 0U);
    // Here the size is in bytes, while feature 1 above gives it in units of 0x100000: 512 *
    // 0x100000 = 0x20000000.
    EXPECT_EQ(value, 0x20000000U);

    const auto address = [](uintptr_t offset) { return reinterpret_cast<uint8_t *>(offset); };
    uint8_t byte = 0x12;
    EXPECT_EQ(FLASH_AdaptFlashWrite(address(0x100000), &byte, 1), 0U);
    EXPECT_EQ(misc.peek(0x100000, 1), Bytes{0x12});
    EXPECT_EQ(FLASH_AdaptFlashErase(address(0x100000), E), 0U);
    EXPECT_EQ(FLASH_AdaptFlashRead(&byte, address(0x100000), 1), 0U);
    EXPECT_EQ(byte, 0xFF);
    // Bit 31 of the address is set, so widening it to 64 bits fills the upper half with ones, and
    // the offset lies far outside the space.
    EXPECT_EQ(FLASH_AdaptFlashWriteDirect(address(0xFC000000), &byte, 1), 1U);
    EXPECT_EQ(console(), "flash write offset:0xfffffffffc000000 out of bound \r\n");
}

}  // namespace
