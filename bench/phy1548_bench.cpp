// The whole start-up of the two 88E1548P chips, through the CPLD's MDIO engine.
#include <benchmark/benchmark.h>

#include "bsp/cpld_mdio.h"
#include "bsp/phy/88e1548_board.h"

namespace {

void Phy88e1548StartUp(benchmark::State &state)
{
    epld_phy_parameter_init();
    for (auto _ : state) {
        if (PHY88E1548_Init(0, 0) != 0) state.SkipWithError("the start-up failed");
    }
}
BENCHMARK(Phy88e1548StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
