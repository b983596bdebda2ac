#pragma once

#include "bsp/board_config.h"
#include "bsp/cpld.h"
#include "sim/devices/cpld.hpp"
#include "tests/support/board_test.hpp"

constexpr auto R = sim::CpldAccess::read;
constexpr auto W = sim::CpldAccess::write;

/// A board with its windows mapped, whose CPLD logs every access. The driver is not set up yet.
class CpldTest : public BoardTest {
protected:
    CpldTest()
    {
        BCDB_InitBoardCfg(825);
        UIO_UsrInit();
        cpld.logging = true;
    }

    void start_cpld()
    {
        CPLDCFG_UsrInit(&g_strBspCpldTbl);
        console();
    }

    /// The accesses since the last call.
    std::vector<sim::CpldAccess> accesses() { return std::exchange(cpld.log, {}); }

    sim::Fault &device_fault(sim::Operation operation) { return cpld.fault_on(operation); }

    sim::Cpld &cpld = board.device<sim::Cpld>();
};

class StartedCpldTest : public CpldTest {
protected:
    StartedCpldTest() { start_cpld(); }
};
