#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "tests/support/storage_test.hpp"

namespace {

constexpr uint32_t kMain = 0x300000;
constexpr uint32_t kBackup = 0x380000;
constexpr uint32_t kCopySize = 0x80000;
constexpr uint32_t kContents = 0x4C80;

// Image offsets.
constexpr uint32_t kFileLimit = 0x5C;
constexpr uint32_t kNameLimit = 0x64;
constexpr uint32_t kUsedOffset = 0x74;
constexpr uint32_t kFreeBytes = 0x78;
constexpr uint32_t kCount = 0x7C;
constexpr uint32_t kFirstName = 0x80;
constexpr uint32_t kFirstSize = 0xC0;
constexpr uint32_t kFirstOffset = 0xC4;
constexpr uint32_t kFirstFlag = 0xC8;
constexpr uint32_t kDescriptorBytes = 0x4C;

class Pieces : public StorageTest {
protected:
    static uint32_t index_of(const char *name)
    {
        uint32_t index = 99;
        BSP_VfsPiecesFileLookUp(name, &index);
        return index;
    }

    /// Changes a flash copy and gives it the right CRC.
    void forge(uint32_t copy, uint32_t offset, const Bytes &bytes)
    {
        misc.poke(copy + offset, bytes);
        Bytes image = misc.peek(copy, kCopySize);
        BSP_VfsPieceSet(image.data(), kCopySize);
        misc.poke(copy, image);
    }

    /// How often `bytes` are found in a flash copy.
    size_t times_stored(uint32_t copy, const Bytes &bytes)
    {
        const Bytes image = misc.peek(copy, kCopySize);
        size_t times = 0;
        for (auto at = image.begin();
             (at = std::search(at, image.end(), bytes.begin(), bytes.end())) != image.end(); ++at) {
            ++times;
        }
        return times;
    }
};

Bytes bytes_of(const char *text)
{
    return {text, text + std::strlen(text)};
}

TEST_F(Pieces, TheImageOnFlashHasItsFormat)
{
    ASSERT_EQ(start_pieces(), 0U);
    EXPECT_EQ(console(),
              "\r\nBSP_VfsPieceCheck mainArea fail!  ulRet = 0x810401ae"
              "\r\nBSP_VfsPieceCheck mainArea&BackupArea fail! ulRet = 0x810401ae");
    EXPECT_EQ(misc.peek(kBackup, 20), stored_words({0x59A2D6CF, 0, kCopySize, ~0U, ~0U}));

    ASSERT_EQ(write_piece("ab", {1, 2, 3}, 30), 0U);
    const Bytes image = misc.peek(kMain, kCopySize);
    EXPECT_EQ(misc.peek(kMain + 4, 4), stored_words({BSP_Crc16Cal(&image[16], kCopySize - 16)}));
    EXPECT_EQ(misc.peek(kMain + 0x10, 7), (Bytes{'P', 'F', 'S', '1', '.', '1', 0}));
    EXPECT_EQ(misc.peek(kMain + 0x50, 52),
              stored_words({kMain, kBackup, kCopySize, 256, 32, 64, 0x10, 0x80, kContents, kContents + 64,
                            0x7B380 - 64, 1, 0x61620000}));
    EXPECT_EQ(misc.peek(kMain + kFirstSize, 12), stored_words({64, kContents, 0x722}));
    EXPECT_EQ(misc.peek(kMain + kContents + 29, 5), (Bytes{0, 1, 2, 3, 0}));
    EXPECT_TRUE(misc.peek(kBackup, kCopySize) == image);

    ASSERT_EQ(BSP_VfsPiecesFileDelete("ab", 2), 0U);
    EXPECT_TRUE(misc.peek(kMain, kCopySize) == image);
    ASSERT_EQ(BSP_VfsPiecesWrite(kCopySize - 1, image.data(), 1), 0U);
    EXPECT_EQ(misc.peek(kMain + kUsedOffset, 12), stored_words({kContents, 0x7B380, 0}));
    EXPECT_EQ(misc.peek(kMain + kFirstFlag, 4), stored_words({0x1979}));
    EXPECT_EQ(misc.peek(kMain + kFirstName, kDescriptorBytes - 4), Bytes(kDescriptorBytes - 4, 0));
    EXPECT_EQ(misc.peek(kMain + kContents, 64), Bytes(64, 0));
}

TEST_F(Pieces, AFileThatGoesOrMovesLeavesNoneOfItsBytesAndNotItsNameOnEitherCopy)
{
    struct Way {
        const char *file;
        std::function<uint32_t(const char *)> leave;
        size_t kept = 0;  // 1 where the file only moved
    };
    const Way ways[] = {
        {"removed-by-a-delete-that-writes-flash",
         [](const char *file) { return BSP_VfsPiecesFileDelete(file, 1); }},
        {"removed-in-memory-before-another-write",
         [](const char *file) {
             const uint32_t deleted = BSP_VfsPiecesFileDelete(file, 0);
             return deleted | write_piece("later", {1});
         }},
        {"removed-by-a-format", [](const char *) { return BSP_VfsPiecesFileInit(1); }},
        {"moved-behind-a-later-file",
         [](const char *file) {
             const uint32_t later = write_piece("later", {1});
             return later | write_piece(file, {9}, 64);
         },
         1},
    };
    ASSERT_EQ(start_pieces(), 0U);
    uint32_t seed = 0;
    for (const Way &way : ways) {
        const Bytes secret = pattern(64, ++seed);
        ASSERT_EQ(write_piece(way.file, secret), 0U);
        ASSERT_EQ(way.leave(way.file), 0U) << way.file;
        for (const uint32_t copy : {kMain, kBackup}) {
            EXPECT_EQ(times_stored(copy, bytes_of(way.file)), way.kept)
                << way.file << " at 0x" << std::hex << copy;
            for (size_t at = 0; at < secret.size(); at += 16) {
                const Bytes part(secret.begin() + at, secret.begin() + at + 16);
                EXPECT_EQ(times_stored(copy, part), way.kept)
                    << way.file << ", bytes " << at << " on, at 0x" << std::hex << copy;
            }
        }
    }
}

TEST_F(Pieces, FreesNoMemoryThatStillHoldsAFile)
{
    const Bytes secret = pattern(64, 1);
    ASSERT_EQ(start_pieces(), 0U);
    ASSERT_EQ(write_piece("secret", secret), 0U);
    ASSERT_EQ(write_piece("later", {1}), 0U);
    board.freed_memory.look_for(secret);

    ASSERT_EQ(write_piece("secret", {9}, 64), 0U);  // moves it through a buffer of its own
    BSP_VfsPiecesFileShow();                        // reads each copy into a buffer of its own
    ASSERT_EQ(BSP_VfsPiecesInit(), 0U);             // reads the backup copy into a second image
    misc.fault_on(sim::Operation::kRead).fail_always();
    EXPECT_NE(BSP_VfsPiecesInit(), 0U);  // lets the image go
    EXPECT_EQ(board.freed_memory.blocks_found(), 0U);
}

TEST_F(Pieces, AnImageThatAnOlderBuildLeftReadsAsBefore)
{
    // Older builds kept a removed file's descriptor but for its mark, and the file's bytes behind the end.
    constexpr const char *kOldName = "a-file-that-an-older-build-removed";
    Bytes leftover = bytes_of(kOldName);
    leftover.resize(64);
    const Bytes tail = stored_words({64, kContents + 32, 0x1979});
    leftover.insert(leftover.end(), tail.begin(), tail.end());
    ASSERT_EQ(start_pieces(), 0U);
    ASSERT_EQ(write_piece("kept", pattern(32, 1)), 0U);
    for (const uint32_t copy : {kMain, kBackup}) {
        forge(copy, kFirstName + kDescriptorBytes, leftover);
        forge(copy, kContents + 32, pattern(64, 2));
    }
    console();

    ASSERT_EQ(BSP_VfsPiecesInit(), 0U);
    EXPECT_EQ(console(), "");
    EXPECT_EQ(read_piece("kept", 32), pattern(32, 1));
    EXPECT_EQ(read_piece(kOldName, 1), std::nullopt);
    ASSERT_EQ(write_piece("new", {3}), 0U);
    Bytes created(32);
    created[0] = 3;
    EXPECT_EQ(read_piece("new", 32), created);
    EXPECT_EQ(times_stored(kMain, bytes_of(kOldName + 4)), 0U);
}

TEST_F(Pieces, OnlyTheLastFileGrowsInPlaceAndReadsComeFromMemory)
{
    ASSERT_EQ(start_pieces(), 0U);
    for (const char *name : {"a", "b", "b"})
        ASSERT_EQ(write_piece(name, pattern(28, 1), index_of(name) == 1 ? 40 : 0), 0U);
    EXPECT_EQ(index_of("b"), 1U);
    ASSERT_EQ(write_piece("a", {9}, 32), 0U);
    EXPECT_EQ(index_of("a"), 1U);

    Bytes expected = pattern(28, 1);
    expected.resize(64);
    expected[32] = 9;
    const uint64_t before = misc.fault.operations() + board.allocations.operations();
    EXPECT_EQ(read_piece("a", 64), expected);
    EXPECT_EQ(read_piece("a", 65), std::nullopt);
    EXPECT_EQ(misc.fault.operations() + board.allocations.operations(), before);
}

TEST_F(Pieces, AnEmptyFileThatHasToMoveIsCreatedAgainAndKeptAcrossARestart)
{
    in_own_process([&] {
        ASSERT_EQ(start_pieces(), 0U);
        ASSERT_EQ(write_empty_piece("empty"), 0U);
        ASSERT_EQ(write_piece("after", pattern(40, 2)), 0U);
        ASSERT_EQ(write_piece("empty", pattern(28, 1)), 0U);
    });
    in_own_process([&] {
        ASSERT_EQ(start_pieces(), 0U);
        Bytes moved = pattern(28, 1);
        moved.resize(32);
        Bytes after = pattern(40, 2);
        after.resize(64);
        EXPECT_EQ(read_piece("empty", 32), moved);
        EXPECT_EQ(read_piece("empty", 33), std::nullopt);
        EXPECT_EQ(read_piece("after", 64), after);
        // "after" now comes first, and the moved file's 32 bytes lie behind its 64.
        EXPECT_EQ(misc.peek(kMain + kUsedOffset, 12), stored_words({kContents + 96, 0x7B380 - 96, 2}));
        EXPECT_EQ(misc.peek(kMain + kFirstSize + kDescriptorBytes, 8), stored_words({32, kContents + 64}));
    });
}

TEST_F(Pieces, RefusalsChangeNothing)
{
    const Bytes byte = {1};
    uint32_t length = 0;
    Bytes buffer(1);
    EXPECT_EQ(write_piece("a", byte), BSP_PIECES_NOT_LOADED);
    EXPECT_EQ(BSP_VfsPiecesFileDelete("a", 1), BSP_PIECES_LOCK_FAILED);
    ASSERT_EQ(start_pieces(), 0U);
    ASSERT_EQ(write_piece("first", byte), 0U);
    ASSERT_EQ(write_piece(std::string(63, 'n'), byte), 0U);
    const size_t writes = misc.writes.size();

    const std::string too_long(64, 'n');
    EXPECT_EQ(write_piece(too_long, byte), BSP_PIECES_OUT_OF_RANGE);
    EXPECT_EQ(BSP_VfsPiecesFileRead(too_long.c_str(), 0, buffer.data(), 1, &length), BSP_PIECES_NO_SUCH_FILE);
    EXPECT_EQ(BSP_VfsPiecesFileDelete(too_long.c_str(), 1), 1U);
    EXPECT_EQ(BSP_VfsPiecesFileRead("first", ~0U, buffer.data(), 1, &length), BSP_PIECES_OUT_OF_RANGE);
    EXPECT_EQ(BSP_VfsPiecesMemWrite(15, byte.data(), 1), BSP_PIECES_OUT_OF_RANGE);
    for (const std::string &name : {std::string("new"), std::string("first"), std::string(63, 'n')}) {
        EXPECT_EQ(write_piece(name, byte, ~0U), BSP_PIECES_OUT_OF_RANGE);
        EXPECT_EQ(write_piece(name, byte, 0xFFFFFFF0), BSP_PIECES_NO_ROOM);
        EXPECT_EQ(write_piece(name, byte, 0x7B380 - 32), BSP_PIECES_NO_ROOM);
    }
    EXPECT_EQ(misc.writes.size(), writes);
    EXPECT_EQ(read_piece("first", 1), byte);

    misc.fault_on(sim::Operation::kOpen).fail_always();  // RAM takes the files all the same, and faster
    for (int i = 2; i < 256; ++i) ASSERT_EQ(write_piece(std::to_string(i), byte), 1U);
    EXPECT_EQ(write_piece("one more", byte), BSP_PIECES_NO_ROOM);
}

TEST_F(Pieces, ADamagedTableWithARightCrcIsNotTrusted)
{
    const std::pair<uint32_t, Bytes> damages[] = {
        {kCount, stored_words({257})},          {kCount, stored_words({2})},
        {kFileLimit, stored_words({257})},      {kNameLimit, stored_words({65})},
        {kUsedOffset, stored_words({0x90000})}, {kFreeBytes, stored_words({0x7FFFFFE0})},
        {kFirstSize, stored_words({~31U})},     {kFirstOffset, stored_words({0x10})},
        {kFirstFlag, stored_words({0x1979})},   {kFirstName, Bytes(64, 'x')},
    };
    ASSERT_EQ(start_pieces(), 0U);
    for (const auto &[offset, bytes] : damages) {
        SCOPED_TRACE(offset);
        ASSERT_EQ(write_piece("a", {7}), 0U);
        forge(kMain, offset, bytes);
        EXPECT_EQ(BSP_VfsPiecesInit(), 0U);
        EXPECT_EQ(read_piece("a", 1), Bytes{7});

        forge(kMain, offset, bytes);
        forge(kBackup, offset, bytes);
        BSP_VfsPiecesFileShow();
        BSP_VfsPiecesFileDebug();
        EXPECT_EQ(BSP_VfsPiecesInit(), 0U);
        EXPECT_EQ(read_piece("a", 1), std::nullopt);
    }
}

TEST_F(Pieces, TheFirstWriteOverTwoDamagedTablesIsWholeOrAbsentAfterAPowerCut)
{
    constexpr uint32_t kFileSize = 0x48000;  // reaches into the second half of a copy
    in_own_process([&] {
        ASSERT_EQ(start_pieces(), 0U);
        ASSERT_EQ(write_piece("a", {7}), 0U);
        for (const uint32_t copy : {kMain, kBackup}) forge(copy, kCount, stored_words({257}));
    });
    const Bytes damaged = misc.peek(kMain, 2 * kCopySize);

    for (const uint64_t in_mid_write : {1, 4}) {
        misc.poke(kMain, damaged);
        in_own_process([&] {
            ASSERT_EQ(start_pieces(), 0U);
            flash.cut_power_at(in_mid_write);
            write_piece("new", pattern(kFileSize, 1));
        });
        in_own_process([&] {
            ASSERT_EQ(start_pieces(), 0U);
            const std::optional<Bytes> found = read_piece("new", kFileSize);
            EXPECT_TRUE(!found || found == pattern(kFileSize, 1)) << "cut at " << in_mid_write;
        });
    }
}

TEST_F(Pieces, ATableDamagedInMemoryLeadsNowhereOutsideTheImage)
{
    ASSERT_EQ(start_pieces(), 0U);
    misc.fault_on(sim::Operation::kOpen).fail_always();
    const uint32_t values[] = {0, 32, 256, kContents, kCopySize - 32, kCopySize, 0x7FFFFFFF, ~31U, ~0U};
    for (const uint32_t field :
         {kFileLimit, kNameLimit, kUsedOffset, kFreeBytes, kCount, kFirstSize, kFirstOffset}) {
        for (const uint32_t value : values) {
            BSP_VfsPiecesFileInit(1);
            for (const char *name : {"a", "b"}) write_piece(name, {1});
            ASSERT_EQ(BSP_VfsPiecesMemWrite(field, stored_words({value}).data(), 4), 0U);

            const bool past_the_image = field == kFirstOffset && value >= kCopySize;
            const std::optional<Bytes> read = read_piece("a", 32);
            EXPECT_FALSE(past_the_image && read);
            for (const char *name : {"b", "c", "a"}) write_piece(name, Bytes(100, 1));
            for (const char *name : {"a", "b"}) BSP_VfsPiecesFileDelete(name, 0);
        }
    }
    expect_nothing_left_open();
}

TEST_F(Pieces, TwoBadCrcsAreSalvagedButAnUnreadCopyIsNeverOverwritten)
{
    ASSERT_EQ(start_pieces(), 0U);
    ASSERT_EQ(write_piece("a", {7}), 0U);
    for (const uint32_t copy : {kMain, kBackup}) misc.poke(copy + 4, stored_words({0x10000}));

    misc.writes.clear();
    misc.fault_on(sim::Operation::kRead).fail_next();
    uint32_t index = 0;
    EXPECT_EQ(BSP_VfsPiecesInit(), 1U);
    EXPECT_THAT(misc.writes, IsEmpty());
    EXPECT_EQ(BSP_VfsPiecesFileLookUp("a", &index), BSP_PIECES_NOT_LOADED);
    EXPECT_EQ(BSP_VfsPiecesFileDelete("a", 1), 1U);

    EXPECT_EQ(BSP_VfsPiecesInit(), 0U);
    EXPECT_EQ(read_piece("a", 1), Bytes{7});
    EXPECT_EQ(misc.writes.size(), 2U);
}

TEST_F(Pieces, AStoreThatIsNotLoadedSaysSoEvenWhenItsLockCannotBeTaken)
{
    Bytes buffer(1);
    uint32_t length = 0;
    const std::pair<const char *, std::function<uint32_t()>> operations[] = {
        {"write", [] { return write_piece("a", {1}); }},
        {"read", [&] { return BSP_VfsPiecesFileRead("a", 0, buffer.data(), 1, &length); }},
        {"table", [] { return BSP_VfsPiecesFileInit(0); }},
    };
    ASSERT_EQ(start_pieces(), 0U);
    for (const bool loaded : {false, true}) {
        misc.fault_on(sim::Operation::kRead).fail_next(loaded ? 0 : 2);
        ASSERT_EQ(BSP_VfsPiecesInit(), loaded ? 0U : 1U);
        for (const auto &[name, operation] : operations) {
            board.time.lock_fault.fail_next();
            EXPECT_EQ(operation(), loaded ? BSP_PIECES_LOCK_FAILED : BSP_PIECES_NOT_LOADED) << name;
        }
    }
    expect_nothing_left_open();
}

TEST_F(Pieces, AFailedRepairLeavesTheFilesReadableAndTheGoodCopyLast)
{
    ASSERT_EQ(start_pieces(), 0U);
    ASSERT_EQ(write_piece("a", {7}), 0U);
    misc.poke(kBackup, Bytes{0});
    misc.fault_on(sim::Operation::kWrite).fail_next(2);
    misc.writes.clear();

    EXPECT_EQ(BSP_VfsPiecesInit(), 1U);
    EXPECT_EQ(read_piece("a", 1), Bytes{7});
    EXPECT_EQ(write_piece("a", {8}), 1U);
    EXPECT_EQ(write_piece("a", {9}), 0U);
    EXPECT_EQ(write_piece("a", {10}), 0U);
    const auto at = [](uint32_t start) { return sim::Flash::Partition::Range{start, kCopySize}; };
    EXPECT_THAT(misc.writes, ElementsAre(at(kBackup), at(kMain), at(kMain), at(kBackup)));
}

TEST_F(Pieces, TheCopySizeMayChangeButMustHoldTheTable)
{
    start_flash();
    EXPECT_EQ(BSP_VfsPicecFlashTypeSet(3), 1U);
    for (const auto &[size, result] : {std::pair{kContents - 1, 1U}, {kContents + 32, 0U}, {kCopySize, 0U}}) {
        BSP_VfsPiecesConfig(kMain, 2 * size);
        EXPECT_EQ(BSP_VfsPiecesInit(), result) << size;
    }
    EXPECT_EQ(write_piece("large", pattern(0x70000, 1)), 0U);

    Bytes tiny(15);
    uint32_t crc = 0;
    BSP_VfsPieceSet(tiny.data(), 15);
    EXPECT_EQ(tiny, Bytes(15));
    EXPECT_EQ(BSP_VfsPieceCheck(tiny.data(), 15, &crc), BSP_PIECES_OUT_OF_RANGE);
}

TEST_F(Pieces, AFlashDumpChecksACopyByTheSizeThatItReadWhileTheStoreIsPlacedAnew)
{
    ASSERT_EQ(start_pieces(), 0U);
    ASSERT_EQ(write_piece("kept", pattern(40, 1)), 0U);
    console();
    // The dumps take no lock. This one yields while it reads the main copy.
    sim::Scheduler::Thread &dump = board.time.start([] { BSP_VfsPiecesFileShow(); });
    board.time.sleep(0s);
    BSP_VfsPiecesConfig(kMain, 4 * kCopySize);
    board.time.join(dump);
    EXPECT_THAT(console(),
                HasSubstr("MainArea*****************************\n\r\n\r NO     : 0\n\r Name   : kept"));
}

TEST_F(Pieces, TheDumpsListTheFiles)
{
    ASSERT_EQ(start_pieces(), 0U);
    console();
    BSP_VfsPiecesFileDebug();
    EXPECT_THAT(console(), EndsWith("MainArea pFileHead->ulPieceFileDesIndexNext=-1******\r\n"));

    ASSERT_EQ(write_piece("a", {7}), 0U);
    misc.poke(kBackup, Bytes{0});
    BSP_VfsPiecesFileShow();
    EXPECT_THAT(
        console(),
        EndsWith("*\n\r\n\r NO     : 0\n\r Name   : a\n\r Size   : 32\n\r Offset : 0x4c80\n\r Flag   : USED"
                 "\n\r\n\r BackupArea FlashRead Fail"));
    BSP_VfsPiecesFileDebugMem();
    EXPECT_THAT(console(),
                EndsWith("Next=1******\r\n--+--Mem NO=0, name=a, size=32, offset=0x4c80, flag=USED\r\n"));
}

TEST_F(Pieces, RandomOperationsAcrossRestartsAgreeWithAMap)
{
    sim::Random random(4);
    std::map<std::string, Bytes> files;
    for (int life = 0; life < 6; ++life) {
        // The child acts on the store; this process only follows the same numbers with the map.
        const auto operate = [&](bool on_store) {
            for (int i = 0; i < 12; ++i) {
                const std::string name(1, static_cast<char>('a' + random.below(5)));
                if (random.below(4) == 0) {
                    const uint32_t expected = files.erase(name) == 1 ? 0 : 1;
                    EXPECT_TRUE(!on_store || BSP_VfsPiecesFileDelete(name.c_str(), 1) == expected);
                    continue;
                }
                const uint32_t offset = random.below(3000);
                const Bytes data = pattern(1 + random.below(500), i);
                Bytes &file = files[name];
                file.resize(std::max(file.size(), (offset + data.size() + 31) / 32 * 32));
                std::ranges::copy(data, file.begin() + offset);
                EXPECT_TRUE(!on_store || write_piece(name, data, offset) == 0);
            }
        };
        in_own_process([&] {
            ASSERT_EQ(start_pieces(), 0U);
            for (const std::string name : {"a", "b", "c", "d", "e"}) {
                const size_t size = files.contains(name) ? files[name].size() : 0;
                EXPECT_EQ(read_piece(name, size + 1), std::nullopt);
                EXPECT_TRUE(size == 0 || read_piece(name, size) == files[name]) << name;
            }
            operate(true);
        });
        operate(false);
    }
}

}  // namespace
