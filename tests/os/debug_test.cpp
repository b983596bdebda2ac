#include "bsp/debug.h"

#include "bsp/os.h"
#include "tests/support/board_test.hpp"

namespace {

using Debug = BoardTest;

TEST_F(Debug, ErrorsArePrintedUntilAHookTakesThem)
{
    BSP_ErrRecToLog("a.c", 201, 0x810A01A5);
    EXPECT_EQ(console(), "\r\n[ERR]Rec and record Err:[0x810a01a5] from 201\r\n");

    BSP_LogPrint_Register(
        [](const char *file, uint32_t line, uint32_t error) { printf("%s %u %u", file, line, error); });
    BSP_LogPrint_Register(nullptr);
    BSP_ApiErrRec("b.c", 1, 2);
    BSP_ErrRecToLog("c.c", 3, 4);
    EXPECT_EQ(console(), "\r\nRegister LogPrint fail\r\nc.c 3 4");
}

TEST_F(Debug, TheSwitchGatesEachPrintInItsOwnWay)
{
    const std::string fatal = "\r\n[ERR]Rec and record Err:[-2] from f.c 9\r\n";
    const std::pair<uint32_t, std::string> cases[] = {{0, "d0"}, {1, "d1p1t1" + fatal}, {2, "d2p2" + fatal}};
    for (const auto &[level, expected] : cases) {
        g_u32BspDebug = level;
        EXPECT_EQ(BSP_debugPrint(0, 0, "d%u", level), 2);
        BSP_Print(0, 0, "p%u", level);
        BSP_TracePrint("t%u", level);
        BSP_FatalErrRecord("f.c", 9, 0xFFFFFFFE);
        EXPECT_EQ(console(), expected);
    }
}

TEST_F(Debug, StripsEitherKindOfDirectory)
{
    const std::pair<const char *, const char *> cases[] = {{"a/b\\c.c", "c.c"}, {"a\\b/c.c", "c.c"},
                                                           {"/c.c", "c.c"},     {"c.c", "c.c"},
                                                           {"a/", ""},          {nullptr, nullptr}};
    for (const auto &[path, name] : cases) EXPECT_STREQ(BSP_StripPath(path), name);
}

TEST_F(Debug, NullRemovesTheClockHookButNotTheTraceHook)
{
    BSP_RecordIntTraceInfo(1, 2, 3, 4);
    BSP_RecordIntTraceRegister(BSP_IntTraceInfoTest);
    BSP_RecordIntTraceRegister(nullptr);
    BSP_RecordIntTraceInfo(1, 2, 3, 4);
    EXPECT_EQ(g_ulBSPIntTraceTesta, 1U);

    BSP_ClockIntHookRegister([] { printf("tick"); });
    BSP_ClockIntHookCall();
    BSP_ClockIntHookRegister(nullptr);
    BSP_ClockIntHookCall();
    EXPECT_EQ(console(), "tick");
}

}  // namespace
