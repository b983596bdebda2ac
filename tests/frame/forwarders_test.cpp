/*
 * Checks that the API forwarders pass their arguments and results through the function tables that
 * a host fills in. For each probed forwarder, a recorder is placed in one slot of an otherwise
 * empty table, the forwarder is called with 1, 2, 3 and so on, and the recorded arguments are
 * compared. Separate tests cover the forwarder that adds an argument, the small tables, and the
 * answers given when a table or its entries are missing.
 */
#include <cstring>

#include "bsp/api.h"
#include "bsp/host_tables.h"
#include "tests/support/board_test.hpp"

namespace {

using Forwarders = BoardTest;

// Returned by the recorders and also used as a marker in the argument record; no forwarder is ever
// called with an argument this large.
constexpr uint32_t kAnswer = 0x600D;
// This has to be global because the recorder must convert to a plain function pointer and so
// cannot capture anything.
std::vector<uintptr_t> received;

/// Puts a recorder into one slot, by its position as a host would, and calls a forwarder with 1, 2, 3...
template <typename Result, typename... Parameters>
void check_forwarding(size_t slot, Result (*forwarder)(Parameters...))
{
    // The recorder has exactly the forwarder's signature, and each argument, pointer or number, is
    // stored as an integer so that one comparison serves every signature.
    Result (*recorder)(Parameters...) = [](Parameters... arguments) {
        received = {(uintptr_t)arguments...};
        return static_cast<Result>(kAnswer);
    };
    // All other slots stay null, so a forwarder that looks in the wrong slot cannot reach the
    // recorder.
    API_FUNC_S table{};
    // The slot is found by its distance from the start of the table and not by a member name, so a
    // member that is moved, added or removed in API_FUNC_S makes the slots behind it fail here.
    // This relies on each slot having the size of one function pointer.
    std::memcpy(reinterpret_cast<char *>(&table) + slot * sizeof recorder, &recorder, sizeof recorder);
    g_pstBspApi = &table;

    uintptr_t next = 0;
    [[maybe_unused]] const auto count = [&] { return ++next; };
    // The braces matter: they guarantee evaluation from left to right, so the first parameter gets
    // 1, the second 2. In the parentheses of a function call the order would be open. Pointer
    // parameters get these small numbers as addresses, which must be passed on and never followed.
    const std::tuple<Parameters...> arguments{(Parameters)count()...};
    // The marker exposes a forwarder that never calls its slot. Without it, an empty record would
    // look right for a forwarder without parameters.
    received = {kAnswer};
    // A forwarder without a result can be judged only by what the recorder received.
    if constexpr (std::is_void_v<Result>) {
        std::apply(forwarder, arguments);
    } else {
        EXPECT_EQ(std::apply(forwarder, arguments), kAnswer) << "slot " << slot;
    }

    std::vector<uintptr_t> expected = {1, 2, 3, 4, 5, 6};
    // The list is shortened to the number of parameters. With more than six it would be filled up
    // with zeros and the comparison would fail, so a longer signature needs a longer list.
    expected.resize(next);
    EXPECT_EQ(received, expected) << "slot " << slot;
    // The table is a local variable, so the global pointer must not outlive this call.
    g_pstBspApi = nullptr;
}

// Taking the forwarder as a template argument gives each probe the same type, whatever the
// signature, so that one array can hold them all.
template <auto kForwarder>
void probe(size_t slot)
{
    check_forwarding(slot, kForwarder);
}

// The numbers are the positions that a host relies on, so an entry changes only if the table's
// layout does. Slots 58, 71 to 74 and 83 have no probe.
const std::pair<size_t, void (*)(size_t)> kProbes[] = {
    {0, probe<BSP_ApiIsVirtualInsertValid>},
    {1, probe<BSP_ApiBoardTypeGet>},
    {2, probe<BSP_ApiMabVersionGet>},
    {3, probe<BSP_ApiPcbVersionGet>},
    {4, probe<BSP_ApiBackPlanePcbVersionGet>},
    {5, probe<BSP_ApiBackPlaneMabVersionGet>},
    {6, probe<BSP_ApiBackPlaneTypeGet>},
    {7, probe<BSP_ApiSubBoardLogicVersionGet>},
    {8, probe<BSP_ApiSubBoardOnlineStatusGet>},
    {9, probe<BSP_ApiSubBoardTypeGet>},
    {10, probe<BSP_ApiSubBoardMabVersionGet>},
    {11, probe<BSP_ApiSubBoardPcbVersionGet>},
    {12, probe<BSP_ApiIsAnotherBoardExist>},
    {13, probe<BSP_ApiIsMasterBoard>},
    {14, probe<BSP_ApiSlaveBoardReset>},
    {15, probe<BSP_ApiBoardActiveCompete>},
    {16, probe<BSP_ApiBoardStandbyForce>},
    {17, probe<BSP_ApiBoardSlotNumGet>},
    {18, probe<BSP_ApiSlotOnlineStatusGet>},
    {19, probe<BSP_ApiE2promRead>},
    {20, probe<BSP_ApiE2promWrite>},
    {21, probe<BSP_ApiOpticRead>},
    {22, probe<BSP_ApiBoardRebootCauseGet>},
    {23, probe<BSP_ApiEthDisable>},
    {24, probe<BSP_ApiEthEnable>},
    {25, probe<BSP_ApiEthParameterGet>},
    {26, probe<BSP_ApiEthParameterSet>},
    {27, probe<BSP_ApiEthIpGet>},
    {28, probe<BSP_ApiEthIpSet>},
    {29, probe<BSP_ApiEthMacGet>},
    {30, probe<BSP_ApiEthMacSet>},
    {31, probe<BSP_ApiSerialBaudGet>},
    {32, probe<BSP_ApiSerialBaudSet>},
    {33, probe<BSP_ApiBoardInfoShow>},
    {34, probe<BSP_ApiBiosVersionStringGet>},
    {35, probe<BSP_ApiLogicVersionGet>},
    {36, probe<BSP_ApiCpldTest>},
    {37, probe<BSP_ApiFlashRead>},
    {38, probe<BSP_ApiFlashWrite>},
    {39, probe<BSP_ApiFlashWriteDirect>},
    {40, probe<BSP_ApiFlashErase>},
    {41, probe<BSP_ApiFlashFeatureGet>},
    {42, probe<BSP_ApiOpticalBasicInfoGet>},
    {43, probe<BSP_ApiOpticalStatusGet>},
    {44, probe<BSP_ApiRtcDateGet>},
    {45, probe<BSP_ApiRtcDateSet>},
    {46, probe<BSP_ApiRtcTimeGet>},
    {47, probe<BSP_ApiRtcTimeSet>},
    {48, probe<BSP_ApiTemperatureGet>},
    {49, probe<BSP_ApiTemperatureStringGet>},
    {50, probe<BSP_ApiVoltageGet>},
    {51, probe<BSP_ApiVoltageStringGet>},
    {52, probe<BSP_ApiBoardReset>},
    {53, probe<BSP_ApiSramRead>},
    {54, probe<BSP_ApiSramWrite>},
    {55, probe<BSP_ApiWatchdogClear>},
    {56, probe<BSP_ApiEmuSend>},
    {57, probe<BSP_ApiEmuBaudSet>},
    {59, probe<BSP_ApiConsoleSend>},
    {60, probe<BSP_ApiConsoleRedirectSet>},
    {61, probe<BSP_ApiConsoleRedirectGet>},
    {62, probe<BSP_ApiEthReceive>},
    {63, probe<BSP_ApiMsEthReceive>},
    {64, probe<BSP_ApiEthSend>},
    {65, probe<BSP_ApiMsEthVbusSend>},
    {66, probe<BSP_ApiMsEthIpcSend>},
    {67, probe<BSP_ApiMsEthVpSend>},
    {68, probe<BSP_ApiBiosSave>},
    {69, probe<BSP_ApiBiosRead>},
    {70, probe<BSP_ApiLedControl>},
    {75, probe<BSP_ApiMemAddrGet>},
    {76, probe<BSP_ApiMemSizeGet>},
    {77, probe<BSP_ApiSramAddrGet>},
    {78, probe<BSP_ApiVfsWrite>},
    {79, probe<BSP_ApiVfsRead>},
    {80, probe<BSP_ApiVfsDelete>},
    {81, probe<BSP_ApiRomPiecesRead>},
    {82, probe<BSP_ApiRomPiecesWrite>},
    {84, probe<BSP_ApiExtendInit>},
    {85, probe<BSP_ApiMainMsgProc>},
    {86, probe<BSP_ApiSynPro>},
    {87, probe<BSP_ApiOpticStatusGet>},
    {88, probe<BSP_ApiOpticTxEnableControl>},
    {89, probe<BSP_ApiOpticTxPowerControl>},
    {90, probe<BSP_ApiFanSpeedSet>},
    {91, probe<BSP_ApiFanSpeedGet>},
    {92, probe<BSP_ApiClkSelectSet>},
    {93, probe<BSP_ApiSlotBoardPowerControl>},
    {94, probe<BSP_ApiPowerTypeGet>},
    {95, probe<BSP_ApiPowerStatusGet>},
    {96, probe<BSP_ApiDigitalIdStatusSet>},
    {97, probe<BSP_ApiDigitalIdStatusGet>},
    {98, probe<BSP_ApiAlarmStatusGet>},
    {99, probe<BSP_ApiChipResetControl>},
    {100, probe<BSP_ApiPmcSerialSend>},
    {101, probe<BSP_ApiEthMacDynamicSet>},
    {102, probe<BSP_ApiLogicLoad>},
    {103, probe<BSP_ApiIicRead>},
    {104, probe<BSP_ApiIicWrite>},
    {105, probe<BSP_ApiSpiRead>},
    {106, probe<BSP_ApiSpiWrite>},
    {107, probe<BSP_ApiXmodemDownLoad>},
    {108, probe<BSP_ApiPowerGet>},
    {109, probe<BSP_ApiConsoleSwitch>},
};

TEST_F(Forwarders, EachHandsItsArgumentsInOrderToItsOwnSlot)
{
    for (const auto &[slot, check] : kProbes) check(slot);
}

TEST_F(Forwarders, DeleteAsksForFlashAndTheSmallTablesAreReached)
{
    // This provides the three tables whose entries are replaced below.
    BSP_InitQuib();
    // The forwarder takes only a name but passes on a second argument of 1, so that 'a' + 1 comes
    // back as 'b'. The general check expects equal signatures and cannot cover this.
    g_pstBspApi->pFuncPiecesDelete = [](const char *name, uint32_t flash) -> uint32_t {
        return name[0] + flash;
    };
    // The result is computed from low and stored in high, so swapped pointers would leave high at
    // 0.
    g_pstCpuApiFunc->pFuncCpuTimeBaseGet = [](uint32_t *high, uint32_t *low) { *high = *low + 1; };
    g_pstCommonFunc->pFuncCommonIfLastWordOpen = [] { return 7U; };
    g_pstCommonFunc->pFuncCommonExpand = [](void *, void *, uint32_t length, uint32_t *) { return length; };

    uint32_t high = 0;
    uint32_t low = 4;
    BSP_ApiTimeBaseGet(&high, &low);
    EXPECT_EQ(high, 5U);
    EXPECT_EQ(BSP_ApiRomPiecesDelete("a"), uint32_t{'b'});
    EXPECT_EQ(BSP_ApiIsLastWordFlagOpen(), 7U);
    EXPECT_EQ(BSP_ApiExpand(nullptr, nullptr, 9, nullptr), 9U);
}

TEST_F(Forwarders, AMissingTableAnswersLikeEmptySlots)
{
    API_FUNC_S empty{};
    // A null table and a table of null entries must give the same answers, so the checks run once
    // for each.
    for (API_FUNC_S *table : {static_cast<API_FUNC_S *>(nullptr), &empty}) {
        g_pstBspApi = table;
        // Reset in each round, because the online status query must set it to 1 even though it
        // returns the error code. The same query with a null pointer must return that code as
        // well.
        uint32_t status = 0;
        EXPECT_THAT(
            (std::array{BSP_ApiEthMacGet(0, nullptr), BSP_ApiSramRead(nullptr, 0, 0),
                        BSP_ApiSlotOnlineStatusGet(1, &status), BSP_ApiSlotOnlineStatusGet(1, nullptr),
                        BSP_ApiExpand(nullptr, nullptr, 0, nullptr)}),
            Each(0x810A01A5U));
        // Without an entry, these two questions are answered with 1, while the group below falls
        // back to 0.
        EXPECT_THAT((std::array{BSP_ApiIsAnotherBoardExist(), BSP_ApiIsMasterBoard(), status}), Each(1U));
        EXPECT_THAT((std::array{BSP_ApiIsVirtualInsertValid(), BSP_ApiExtendInit(),
                                BSP_ApiMainMsgProc(nullptr), BSP_ApiSynPro(0), BSP_ApiIsLastWordFlagOpen()}),
                    Each(0U));
        // These two return nothing, so the check is that they come back at all, the second even
        // with null pointers.
        BSP_ApiWatchdogClear();
        BSP_ApiTimeBaseGet(nullptr, nullptr);
    }
    // A missing entry is reported through the result alone and prints nothing.
    EXPECT_EQ(console(), "");
}

}  // namespace
