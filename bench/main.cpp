// The benchmarks share one virtual board, sim::Board::current(); each starts what it needs.
#include <benchmark/benchmark.h>
#include <npth.h>

#include "sim/core/board.hpp"

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    npth_init();
    sim::Board board;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
