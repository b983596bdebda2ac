/*
 * Tests a small file store in one flash area, where a table of descriptors is followed by the
 * files' data in the same order. Tests save and load by file id, then inspect or damage the raw
 * flash through its simulated device. Work done in a separate process leaves its flash contents
 * behind but not the driver's memory, which is how restarts and power cuts are played. Throughout,
 * marked blocks on both sides of the area must stay unchanged.
 */
#include "bsp/flash_dynamic.h"

#include <map>

#include "tests/support/storage_test.hpp"

namespace {

constexpr uint32_t kStart = 0x400000;
constexpr uint32_t kSize = 0x100000;
constexpr uint32_t kData = kStart + 0x20000;
// The table starts after two marker words. Each descriptor has 24 bytes: id, offset, length,
// allocation and two words that are 0 here.
constexpr uint32_t kFirstSlot = kStart + 8;

class FlashDynamic : public StorageTest {
protected:
    FlashDynamic()
    {
        for (const uint32_t offset : {kStart - kBlock, kStart + kSize}) misc.poke(offset, neighbour);
    }

    ~FlashDynamic() override
    {
        // Checked after every test, so a stray write next to the area fails whichever test caused
        // it.
        for (const uint32_t offset : {kStart - kBlock, kStart + kSize})
            EXPECT_TRUE(misc.peek(offset, kBlock) == neighbour);
        expect_nothing_left_open();
    }

    static uint32_t start()
    {
        // The flash layer has to be up before the store can read its table.
        start_flash();
        return FDY_InitFlashDyna(kStart, kSize);
    }

    static uint32_t save(uint32_t id, const Bytes &bytes, uint32_t mode = 1)
    {
        // Mode 1 creates or replaces a file, mode 0 only replaces an existing one, and mode 2 is
        // refused.
        return FDY_SaveFileByFileId(id, bytes.data(), bytes.size(), mode);
    }

    static Bytes load(uint32_t id)
    {
        // As large as the whole area, so that no file is refused for lack of room. A missing file
        // loads as length 0 and gives empty bytes.
        Bytes bytes(kSize);
        bytes.resize(FDY_LoadFileByFileId(id, bytes.data(), kSize));
        return bytes;
    }

    /// Files 6, 2 and 3, of 100 bytes each.
    static void start_with_three_files()
    {
        ASSERT_EQ(start(), 0U);
        for (const uint32_t id : {6, 2, 3}) ASSERT_EQ(save(id, pattern(100, id)), 0U);
    }

    const Bytes neighbour = pattern(kBlock, 99);
};

TEST_F(FlashDynamic, AGrowingFileMovesTheLaterOnes)
{
    start_with_three_files();
    EXPECT_EQ(console(), "\r\nFind Flash Dynamic ERROR\r\n");
    // One byte more than a block of 0x2000, so file 6 needs two blocks and files 2 and 3 move up
    // by 0x2000.
    ASSERT_EQ(save(6, pattern(0x2001, 1), 0), 0U);
    // 84 bytes are the 8 of the markers, three descriptors of 24 and the next id, whose value ~0U
    // ends the table.
    EXPECT_EQ(misc.peek(kStart, 84), stored_words({0xAA559966, 0x55AA6699,                            //
                                                   6,          kData,          0x2001, 0x4000, 0, 0,  //
                                                   2,          kData + 0x4000, 100,    0x2000, 0, 0,  //
                                                   3,          kData + 0x6000, 100,    0x2000, 0, 0, ~0U}));
    EXPECT_EQ(load(3), pattern(100, 3));

    FDY_ListFileInFlash();
    EXPECT_EQ(
        console(),
        "\r\nFlash Dynamic Area :0x400000 + 0x100000\r\nDescription Area : 0x400008 + 0x20000\r\n"
        "Data Area : 0x420000 + 0xe0000\r\nBlock is 0x2000\r\n1:[0x0006] : 0x420000 + (0x2001 / 0x4000)\r\n"
        "2:[0x0002] : 0x424000 + (0x0064 / 0x2000)\r\n3:[0x0003] : 0x426000 + (0x0064 / 0x2000)\r\n"
        "\r\nFile number is 3 / 5461.\r\n");
}

TEST_F(FlashDynamic, AllocationsHaveHeadroomWhereThereIsRoom)
{
    // Sizes round up to blocks of 0x2000 but not beyond the free space: 10000 would need 0x4000
    // and gets the remaining 0x3000. Less than one free block gives 0. The last size, 35 MiB, gets
    // a fifth more, 42 MiB.
    const std::array<uint32_t, 3> cases[] = {
        {100, 0x10000, 0x2000},   {0x2000, 0x10000, 0x2000},         {0x2001, 0x100000, 0x4000},
        {0x4000, 0x5000, 0x4000}, {10000, 0x3000, 0x3000},           {0x3001, 0x3000, 0},
        {100, 0x1000, 0},         {0x2300000, 0x4000000, 0x2A00000},
    };
    for (const auto &[size, free, allocation] : cases)
        EXPECT_EQ(FDY_CalcAllocSize(size, free), allocation) << size;
}

TEST_F(FlashDynamic, LoadsRangesAndRenames)
{
    start_with_three_files();
    Bytes buffer(100);
    // A buffer that is too small gets nothing rather than a part. From offset 60 only 40 of the
    // 100 bytes remain, so 39 is refused and 40 suffices, although 100 were asked for.
    EXPECT_EQ(FDY_LoadFileByFileId(2, buffer.data(), 99), 0U);
    EXPECT_EQ(FDY_RandomLoadFileByFileId(2, 100, 1, buffer.data(), 100), 0U);
    EXPECT_EQ(FDY_RandomLoadFileByFileId(2, 60, 100, buffer.data(), 39), 0U);
    EXPECT_EQ(buffer, Bytes(100));
    EXPECT_EQ(FDY_RandomLoadFileByFileId(2, 60, 100, buffer.data(), 40), 40U);
    EXPECT_EQ(buffer[39], pattern(100, 2)[99]);

    uint32_t length = 0;
    // Renaming to an id in use replaces that file. ~0U is no valid id because it marks an unused
    // descriptor.
    EXPECT_EQ(FDY_ChangeFileID(2, 3), 0U);
    EXPECT_EQ(load(3), pattern(100, 2));
    EXPECT_EQ(FDY_GetFileLengthByFileId(2, &length), 1U);
    EXPECT_EQ(FDY_GetFileLengthByFileId(~0U, &length), 1U);
    EXPECT_EQ(FDY_GetFileLengthByFileId(3, &length), 0U);
    EXPECT_EQ(length, 100U);
}

TEST_F(FlashDynamic, ARefusedChangeWritesNothing)
{
    const Bytes data = pattern(0x3000, 1);
    // Refused because the store has not been initialised yet.
    EXPECT_EQ(save(1, data), 1U);
    start_with_three_files();
    misc.writes.clear();

    // The three files leave 0xE0000 - 0x6000 = 0xDA000 bytes free, so a new file of one byte more
    // is refused. File 6 may also reuse its own 0x2000, which moves its limit to 0xDC000.
    EXPECT_THAT((std::array{save(9, data, 0), save(6, data, 2), save(9, data, 2), save(~0U, data),
                            FDY_SaveFileByFileId(6, data.data(), 0, 1), save(9, Bytes(0xDA001)),
                            save(6, Bytes(0xDC001)), FDY_ChangeFileID(6, ~0U), FDY_ChangeFileID(~0U, 9)}),
                Each(1U));
    // Each of the first eight reads fails in turn; the save must give up before it writes
    // anything.
    for (uint64_t slot_read = 0; slot_read < 8; ++slot_read) {
        misc.fault_on(sim::Operation::kRead).fail_after(slot_read);
        EXPECT_EQ(save(9, data), 1U) << slot_read;
    }
    EXPECT_THAT(misc.writes, IsEmpty());
}

TEST_F(FlashDynamic, AFailedDataWriteAfterAMoveHarmsOnlyThatFile)
{
    start_with_three_files();
    // File 6's data begins at kData, so the hook cuts short that write and not the earlier moves
    // of files 2 and 3.
    misc.before_access = [&](const sim::Access &access) {
        if (access.operation == sim::Operation::kWrite && access.value == kData)
            misc.short_transfers.fail_next();
    };
    EXPECT_EQ(save(6, pattern(0x5000, 1)), 1U);
    EXPECT_EQ(FDY_CheckFlashDyna(), 0U);
    EXPECT_EQ(load(2), pattern(100, 2));
}

TEST_F(FlashDynamic, AReadErrorAtStartUpFormatsNothing)
{
    in_own_process(start_with_three_files);
    // An unreadable table must not be taken for an empty one, since formatting would lose the
    // files that the last start still finds.
    for (const uint64_t read : {0, 2}) {
        misc.fault_on(sim::Operation::kRead).fail_after(read);
        EXPECT_EQ(start(), 1U);
        EXPECT_THAT(console(), EndsWith("\r\nFind Flash Dynamic ERROR\r\n"));
        EXPECT_EQ(load(2), Bytes{});
    }
    EXPECT_EQ(start(), 0U);
    EXPECT_EQ(load(2), pattern(100, 2));
}

TEST_F(FlashDynamic, DamageCostsAllFilesButASoundFileSix)
{
    // Each case overwrites one word of the sound image. An id of ~0U ends the table early, and
    // length 0x2001 exceeds its allocation of 0x2000. The last case tests overflow: 0x420000 +
    // 0xFFBE0000 wraps to 0 in 32 bits, so a check of the end address alone would accept it.
    const struct {
        uint32_t offset;
        uint32_t word;
        bool six_survives;
    } damages[] = {
        {kStart, 0, true},
        {kFirstSlot + 24, ~0U, true},              // the second file's id
        {kFirstSlot + 48 + 8, 0x2001, true},       // the last file's length
        {kFirstSlot + 48 + 12, 0xFFFFE000, true},  // and its allocation
        {kFirstSlot + 4, kStart - kBlock, false},  // file 6's offset
        {kFirstSlot + 12, 0xFFBE0000, false},      // and its allocation
    };
    flash.fit_nor_chip();
    in_own_process(start_with_three_files);
    const Bytes sound = misc.peek(kStart, kSize);
    for (const auto &damage : damages) {
        SCOPED_TRACE(damage.offset);
        // Restores the image first, so that damages do not add up.
        misc.poke(kStart, sound);
        misc.poke(damage.offset, stored_words({damage.word}));
        in_own_process([&] {
            ASSERT_EQ(start(), 0U);
            EXPECT_EQ(FDY_CheckFlashDyna(), 0U);
            EXPECT_EQ(load(6), damage.six_survives ? pattern(100, 6) : Bytes{});
            EXPECT_EQ(load(3), Bytes{});
            // File 2's old place must read as erased, ready for new data.
            EXPECT_EQ(misc.peek(kData + 0x2000, 100), Bytes(100, 0xFF));
        });
    }
}

TEST_F(FlashDynamic, AWildDescriptorBehindTheTablesEndLeadsNowhereOutside)
{
    start_with_three_files();
    // This is the fifth place, while the table ends at the fourth. Saving file 7 fills the fourth,
    // and the leftover descriptor, which points to the block before the area, then follows
    // directly. Later saves must refuse to act on it.
    misc.poke(kFirstSlot + 4 * 24, stored_words({8, kStart - 0x2000, 100, 0x2000, 0, 0}));
    ASSERT_EQ(save(7, pattern(100, 7)), 0U);
    EXPECT_EQ(save(8, pattern(0x2000, 8)), 1U);
    EXPECT_EQ(save(7, pattern(0x8000, 7)), 1U);
    EXPECT_EQ(load(8), Bytes{});
}

TEST_F(FlashDynamic, StartsUsableAfterAPowerCutAtAnyStep)
{
    for (const bool nor : {false, true}) {
        if (nor) flash.fit_nor_chip();
        in_own_process(start_with_three_files);
        const Bytes before = misc.peek(kStart, kSize);

        uint64_t moment = 0;
        // Cuts the power one step later in each round, until a save completes and its process ends
        // with status 0. Any nonzero start value would do to enter the loop.
        for (int status = sim::Board::kPowerCutStatus; status != 0 && !HasFailure(); ++moment) {
            misc.poke(kStart, before);
            status = in_own_process([&] {
                start();
                // Set after start-up, so that the cut falls within the save.
                flash.cut_power_at(moment);
                save(2, pattern(0x9000, 1));
            });
            in_own_process([&] {
                // The old contents of file 2 may be lost; what has to hold is that the store
                // starts and takes and returns a new file.
                EXPECT_EQ(start(), 0U) << moment;
                EXPECT_EQ(save(2, pattern(0x3000, 2)), 0U) << moment;
                EXPECT_EQ(load(2), pattern(0x3000, 2)) << moment;
            });
        }
        // Guards against a loop that ends early without having cut the save at many steps.
        EXPECT_GT(moment, 15U);
    }
}

TEST_F(FlashDynamic, RandomSavesAcrossRestartsAgreeWithAMap)
{
    flash.fit_nor_chip();
    sim::Random random(5);
    std::map<uint32_t, Bytes> files;
    for (int life = 0; life < 5; ++life) {
        // Drawn outside the child process, because the map that must agree with the flash lives
        // here and would not see the child's changes.
        std::vector<std::pair<uint32_t, Bytes>> saves;
        for (int i = 0; i < 12; ++i) {
            const uint32_t id = random.below(6);
            // At most 64000 bytes, so six files fit well into the data area of 0xE0000 and every
            // save must succeed.
            const uint32_t longest = 1000 << random.below(7);
            // At least one byte, as a save of length 0 is refused.
            saves.emplace_back(id, pattern(1 + random.below(longest), i));
        }
        in_own_process([&] {
            ASSERT_EQ(start(), 0U);
            // An id never saved gives an empty entry in the map, which equals the empty result of
            // loading a missing file.
            for (uint32_t id = 0; id < 6; ++id) EXPECT_TRUE(load(id) == files[id]) << id;
            for (const auto &[id, bytes] : saves) EXPECT_EQ(save(id, bytes), 0U);
        });
        for (const auto &[id, bytes] : saves) files[id] = bytes;
    }
}

}  // namespace
