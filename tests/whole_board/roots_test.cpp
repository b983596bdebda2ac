/*
 * Starts the software through each of its entry points and checks what that start leaves behind:
 * console text, tasks, mapped windows, the choice of flash and the host's function table. Several
 * starts run in their own process, because a root sets global state that would otherwise reach the
 * next check. The last test repeats all the starts with one file or one window taken away and asks
 * only that each ends cleanly and that the main root still reaches its end.
 */
#include <bit>

#include "bsp/api.h"
#include "bsp/board_config.h"
#include "bsp/board_tables.h"
#include "bsp/host_tables.h"
#include "bsp/nvram.h"
#include "bsp/sms/frame.h"
#include "bsp/start.h"
#include "bsp/uio.h"
#include "sim/devices/board_info.hpp"
#include "sim/devices/nvram.hpp"
#include "sim/devices/uio.hpp"
#include "sim/host/imports.hpp"
#include "tests/support/storage_test.hpp"

namespace {

using Roots = StorageTest;

TEST_F(Roots, TheMainRootReportsItsStepsInOrderAndLeavesTwoTasks)
{
    BSP_SoRoot();
    const std::string text = console();
    size_t at = 0;
    for (const char *line :
         {"\r\nInitializing SMI Bus:OK\r\n", "\r\nCPLD userspace init ok\r\n", "Initializing I2C Bus:OK\r\n",
          "\r\n ADS7830 INIT OK\r\n", "Backup Bootrom : done \n", "\r\nUse nandflash piece",
          "\r\nInitializing TK3904:OK \r\n", "\r\nBSP_SoRoot sucessful!\r\n"}) {
        // The search begins at the previous hit, so a line that was printed too early is reported
        // as missing.
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " is missing from " << text;
    }
    EXPECT_THAT(text, Not(HasSubstr("FAIL")));

    board.time.sleep(1s);
    EXPECT_THAT(board.time.thread_names(), ElementsAre("ledtaskname", "tk3904"));
    EXPECT_THAT(sim::host::commands(), SizeIs(7));
    EXPECT_EQ(board.time.held_locks(), 0);
}

TEST_F(Roots, OnlyTheFirst31CharactersOfAPartitionNamesFirstWordChooseNor)
{
    board.files.remove("/proc/mtd");
    EXPECT_EQ(BSP_BootGetPieceFlashType(), 2U);
    EXPECT_EQ(console(), "\n Cannot open control path to the driver \n");

    sim::PlainFile &list = board.files.add_plain("/proc/mtd", "");
    // The name stands in quotes in the list, and the opening quote is one of the 31 characters.
    // With 24 letters before it, PIECES ends exactly at the 31st; with 25 its last letter is cut
    // off and the result is 2. In "my PIECES" the first word ends before the partition's name.
    const std::pair<std::string, uint32_t> cases[] = {
        {"PIECES", 1},
        {"my PIECES", 2},
        {"PIECES" + std::string(24, 'x'), 1},  // the name is cut behind its first 31 characters
        {std::string(24, 'x') + "PIECES", 1},
        {std::string(25, 'x') + "PIECES", 2},
    };
    for (const auto &[name, medium] : cases) {
        list.content = "dev:    size   erasesize  name\nmtd0: 00100000 00020000 \"" + name + "\"\n";
        EXPECT_EQ(BSP_BootGetPieceFlashType(), medium) << name;
    }
}

TEST_F(Roots, TheMonitorRootStartsNoTaskAndUsesAPiecesPartitionAndAnNvram)
{
    // The partition and the NVRAM must be in place before the root runs, as it makes its choices
    // during the start.
    flash.fit_pieces_partition();
    board.device<sim::Nvram>();
    // The configuration keeps a pointer to this local, which therefore has to live until the last
    // call that uses the NVRAM.
    NVRAM_INFO nvram{.ulSize = 64, .pName = "nvram"};
    g_QN7700Cfg.pNvramData = &nvram;

    BSP_SoMonitorRoot();
    board.time.sleep(1s);
    EXPECT_THAT(console(), HasSubstr("\r\nMonitor use norflash piece"));
    EXPECT_THAT(board.time.thread_names(), IsEmpty());
    EXPECT_EQ(BSP_API_NVRAM_GetSize(), 64U);
    EXPECT_THAT(flash[sim::Flash::kBoot2].modes, IsEmpty());

    ASSERT_EQ(write_piece("a", {1}), 0U);
    EXPECT_EQ(flash[sim::Flash::kPieces].peek(0x80000 + 0x80, 2), (Bytes{'a', 0}));
    uint8_t byte = 0;
    EXPECT_EQ(BSP_ApiRtcTimeGet(&byte, &byte, &byte), 1U);
}

TEST_F(Roots, TheSmallRootsBringUpOnlyTheirShare)
{
    // This start maps the ccsbar window. It has its own process, since the check further down
    // expects that window to be unmapped.
    in_own_process([&] {
        BSP_SoZepRoot();
        EXPECT_EQ(console(), "");
        EXPECT_NE(UIO_GetAddrbyDevName("ccsbar"), nullptr);
        EXPECT_EQ(BSP_Crc16Cal("abc", 3), 0x9DD6);
        EXPECT_EQ(g_pstBspApi, nullptr);
    });

    board.device<sim::BoardInfo>().set_word(201 << 4);
    ASSERT_EQ(socpldi2c_configinit(), 0);
    EXPECT_EQ(pBoardConfig, &g_QN7700Cfg);
    EXPECT_EQ(UIO_GetAddrbyDevName("ccsbar"), nullptr);
    int degrees = 0;
    EXPECT_EQ(BSP_GetTempera(1, &degrees), 0U);
    EXPECT_EQ(degrees, 35);

    // Without the device data the configuration fails with 1 and a message, even though the call
    // above succeeded with the same board.
    g_QN7700Cfg.pI2cDevData = nullptr;
    EXPECT_EQ(socpldi2c_configinit(), 1);
    EXPECT_EQ(console(), "\r\nBCDB_GetI2CConfig:FAIL\r\n");
}

TEST_F(Roots, StartUpFillsAndClearsItsSlotsOfATableThatTheHostPreset)
{
    std::array<uintptr_t, 110> slots{};
    // The value 1 marks a slot as untouched. After the start, a slot that holds 0 was cleared, one
    // with another value was filled, and one that still holds 1 was left to the host.
    slots.fill(1);
    // The cast compiles only if the table is exactly as large as 110 pointers, so a member added
    // or removed shows up here at once.
    API_FUNC_S table = std::bit_cast<API_FUNC_S>(slots);
    g_pstBspApi = &table;
    BSP_SoMonitorRoot();

    std::vector<int> filled;
    std::vector<int> cleared;
    slots = std::bit_cast<decltype(slots)>(table);
    for (int i = 0; i < 110; ++i) {
        if (slots[i] != 1) (slots[i] == 0 ? cleared : filled).push_back(i);
    }
    EXPECT_THAT(filled, ElementsAreArray({0,  1,  2,  3,  4,  8,  9,  17, 18, 19, 20, 21, 34, 35,
                                          37, 38, 39, 40, 41, 44, 45, 46, 47, 76, 81, 82, 83}));
    EXPECT_THAT(cleared,
                ElementsAreArray({5, 6, 29, 30, 32, 48, 52, 53, 54, 55, 58, 59, 60, 65, 66, 68, 102}));
}

TEST_F(Roots, TheBuildStampFitsItsBuffer)
{
    char line[256] = {};
    char *buffer = line;
    // A null argument must be survived. The second call takes the address of a pointer to the
    // buffer, not the buffer itself.
    BSP_SoCompileTime(nullptr);
    BSP_SoCompileTime(&buffer);
    EXPECT_THAT(line, MatchesRegex("\r\n Bsp so creation Data : .{11}, .{8}\r\n"));
}

/// The losses are dealt out over several tests, so that they run side by side.
class Loss : public BoardTest, public WithParamInterface<size_t> {
public:
    static constexpr size_t kShares = 8;
};

TEST_P(Loss, EachRootSurvivesWithoutAnyOneFileOrWindow)
{
    std::vector<std::pair<std::string, std::function<void()>>> losses;
    for (const std::string &path : board.files.paths())
        losses.emplace_back(path, [&, path] { board.files.remove(path); });
    for (const int map : {0, 1, 2, 3, 4}) {
        // The number is how many windows are mapped before one fails, so 0 takes away the first
        // and 4 the fifth.
        losses.emplace_back("window " + std::to_string(map), [&, map] {
            board.device<sim::Uio>().fault_on(sim::Operation::kMap).fail_after(map);
        });
    }

    // The plus turns the lambda into a plain function pointer, which gives the list of roots below
    // a single type. The lambda also drops the result of the call.
    const auto i2c_root = +[] { socpldi2c_configinit(); };
    // Share 3, for example, takes the losses 3, 11, 19 and so on, so the eight shares together
    // cover each loss once.
    for (size_t i = GetParam(); i < losses.size(); i += kShares) {
        SCOPED_TRACE(losses[i].first);
        for (const auto root : {BSP_SoRoot, BSP_SoMonitorRoot, BSP_SoZepRoot, i2c_root}) {
            // The loss is made inside the new process, so the files and windows are complete again
            // for the next root. The status shows whether that process ended properly.
            const int status = in_own_process([&] {
                losses[i].second();
                root();
                // The tasks started by a root get time to run into the loss as well.
                board.time.sleep(2500ms);
                EXPECT_EQ(board.time.held_locks(), 0);
                EXPECT_EQ(board.files.stray_calls, 0U);
            });
            EXPECT_EQ(status, 0);
        }
        EXPECT_THAT(console(), HasSubstr("BSP_SoRoot sucessful!"));
    }
}

// The end of the range is not included, so the parameters run from 0 to 7.
INSTANTIATE_TEST_SUITE_P(, Loss, Range(size_t{0}, Loss::kShares));

}  // namespace
