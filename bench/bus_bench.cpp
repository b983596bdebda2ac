// What the library adds to a bus transfer, beside one real system call. The kernel's side is a driver that
// does nothing, so the figure is the library's own work and the virtual board's dispatch.
#include <sys/syscall.h>
#include <unistd.h>

#include "bench/ratio.hpp"

#include "bsp/i2c_backends.h"
#include "bsp/smi_backends.h"
#include "sim/core/board.hpp"

namespace {

constexpr int kBatch = 1000;

struct IdleDriver : sim::Node {
    int request(uint32_t /*number*/, void * /*argument*/) override { return 0; }
};

/// Registers one bus of each kind, on the idle driver, with one device each.
void start_idle_buses()
{
    static IdleDriver driver;
    sim::Board::current().files.add("/dev/idle", driver);

    static SMI_BUS_S mdio_buses[] = {{.pFunc = &g_stSmiFunc, .pSmiBusName = "/dev/idle"}, {}};
    static SMI_DEV_S mdio_devices[] = {{.pName = "phy"}, {}};
    static IIC_BUS_S i2c_buses[] = {
        {.pstIicBusFunc = &g_stI2cFunc, .pI2cBusName = "idle", .pI2cBus_DevName = "/dev/idle"}, {}};
    static IIC_DEV_S i2c_devices[] = {{.pcIicDevName = "chip"}, {}};
    SMIBUS_Init(mdio_buses, mdio_devices);
    I2CBUS_Init(i2c_buses, i2c_devices);
}

template <typename Transfer>
void compare_with_system_call(benchmark::State &state, Transfer transfer)
{
    start_idle_buses();
    if (transfer() != 0) state.SkipWithError("the transfer fails");
    report_time_ratio(
        state,
        [&] {
            for (int i = 0; i < kBatch; ++i) transfer();
        },
        [] {
            for (int i = 0; i < kBatch; ++i) syscall(SYS_getppid);
        });
}

void MdioReadAgainstSystemCall(benchmark::State &state)
{
    uint16_t value = 0;
    compare_with_system_call(state, [&] { return SMIBUS_ReadReg(0, 1, &value); });
}
BENCHMARK(MdioReadAgainstSystemCall);

void I2cReadAgainstSystemCall(benchmark::State &state)
{
    uint8_t value = 0;
    compare_with_system_call(state, [&] { return I2CBUS_ApiRead(0, 0, &value, 1); });
}
BENCHMARK(I2cReadAgainstSystemCall);

}  // namespace
