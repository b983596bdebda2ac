// Every file is wholly old or wholly new after a power cut or a device error at any step.
#include "tests/support/storage_test.hpp"

namespace {

enum class Medium { kNand, kNorSpace, kNorPartition };
enum class Change { kWrite, kDelete, kRepairMain, kRepairBackup };
enum class Mishap { kPowerCut, kDeviceError, kShortTransfer };

class PiecesMishap : public StorageTest, public WithParamInterface<std::tuple<Medium, Change>> {
protected:
    static constexpr uint32_t kCopySize = 0x80000;
    static constexpr uint32_t kFileSize = 0x48000;  // reaches into the second half of a copy

    PiecesMishap()
    {
        if (medium == Medium::kNorSpace) flash.fit_nor_chip();
    }

    uint32_t start() const
    {
        start_flash();
        BSP_VfsPicecFlashTypeSet(medium == Medium::kNorPartition ? 1 : 2);
        BSP_VfsPiecesConfig(address, 2 * kCopySize);
        return BSP_VfsPiecesInit();
    }

    /// Makes the change with one mishap. Returns whether that mishap came to pass.
    bool live_through(Mishap mishap, uint64_t step)
    {
        *struck = true;
        *succeeded = false;
        in_own_process([&] {
            const bool repairs = change == Change::kRepairMain || change == Change::kRepairBackup;
            ASSERT_TRUE(repairs || start() == 0);
            sim::Fault &fault = mishap == Mishap::kDeviceError ? partition.fault : partition.short_transfers;
            mishap == Mishap::kPowerCut ? flash.cut_power_at(step) : fault.fail_after(step);

            *succeeded = (repairs                    ? start()
                          : change == Change::kWrite ? write_piece("changed", new_bytes)
                                                     : BSP_VfsPiecesFileDelete("changed", 1)) == 0;
            *struck = fault.struck();
            expect_nothing_left_open();
        });
        return *struck;
    }

    void expect_old_or_new()
    {
        const std::optional<Bytes> after = change == Change::kWrite    ? std::optional(new_bytes)
                                           : change == Change::kDelete ? std::nullopt
                                                                       : std::optional(old_bytes);
        in_own_process([&] {
            ASSERT_EQ(start(), 0U);
            const std::optional<Bytes> found = read_piece("changed", kFileSize);
            EXPECT_TRUE(found == after || (!*succeeded && found == old_bytes));
            EXPECT_EQ(read_piece("bystander", 32), pattern(32, 3));
        });
    }

    const Medium medium = std::get<Medium>(GetParam());
    const Change change = std::get<Change>(GetParam());
    sim::Flash::Partition &partition = medium == Medium::kNorPartition ? flash[sim::Flash::kPieces] : misc;
    const uint32_t address = medium == Medium::kNorPartition ? 0 : 0x300000;
    const Bytes old_bytes = pattern(kFileSize, 1);
    const Bytes new_bytes = pattern(kFileSize, 2);
    Shared<bool> struck;
    Shared<bool> succeeded;
};

TEST_P(PiecesMishap, LeavesEveryFileOldOrNew)
{
    in_own_process([&] {
        ASSERT_EQ(start(), 0U);
        ASSERT_EQ(write_piece("changed", old_bytes), 0U);
        ASSERT_EQ(write_piece("bystander", pattern(32, 3)), 0U);
    });
    if (change == Change::kRepairMain) partition.poke(address + 0x5000, Bytes(8, 0));
    if (change == Change::kRepairBackup) partition.poke(address + kCopySize + 0x5000, Bytes(8, 0));
    const Bytes before = partition.peek(address, 2 * kCopySize);

    for (const Mishap mishap : {Mishap::kPowerCut, Mishap::kDeviceError, Mishap::kShortTransfer}) {
        uint64_t step = 0;
        for (bool more = true; more && !HasFailure(); ++step) {
            SCOPED_TRACE("mishap " + std::to_string(static_cast<int>(mishap)) + ", step " +
                         std::to_string(step));
            partition.poke(address, before);
            more = live_through(mishap, step);
            expect_old_or_new();
        }
        EXPECT_GT(step, 2U);
        EXPECT_TRUE(*succeeded);
    }
}

INSTANTIATE_TEST_SUITE_P(, PiecesMishap,
                         Combine(Values(Medium::kNand, Medium::kNorSpace, Medium::kNorPartition),
                                 Values(Change::kWrite, Change::kDelete, Change::kRepairMain,
                                        Change::kRepairBackup)));

using PieceDevice = StorageTest;

TEST_F(PieceDevice, WritesNothingAfterAFailedOpenEraseOrSeekAndRestoresTheMode)
{
    sim::Flash::Partition &device = flash[sim::Flash::kPieces];
    const Bytes data = pattern(kBlock, 1);
    device.fault_on(sim::Operation::kOpen).fail_after(1);  // the open for writing, after the mode was set
    EXPECT_EQ(FLASH_WritePieceFlash(kBlock, data.data(), kBlock), 1U);
    device.fault_on(sim::Operation::kRequest).fail_after(1);
    EXPECT_EQ(FLASH_WritePieceFlash(kBlock, data.data(), kBlock), 1U);
    device.fault_on(sim::Operation::kSeek).fail_next();
    EXPECT_EQ(FLASH_WritePieceFlash(kBlock, data.data(), kBlock), 1U);

    EXPECT_EQ(console(),
              "\r\nOpen piece device by write mode fail"
              "\r\nWrite piece offset 0x20000 fail\r\nWrite piece offset 0x20000 fail");
    EXPECT_THAT(device.writes, IsEmpty());
    EXPECT_THAT(device.modes, ElementsAre(5, 4, 5, 4, 5, 4));
    expect_nothing_left_open();
}

}  // namespace
