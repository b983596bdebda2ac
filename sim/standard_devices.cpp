#include "sim/core/board.hpp"
#include "sim/devices/ads7830.hpp"
#include "sim/devices/bcm5241.hpp"
#include "sim/devices/board_info.hpp"
#include "sim/devices/bootrom.hpp"
#include "sim/devices/chassis.hpp"
#include "sim/devices/cpld.hpp"
#include "sim/devices/cpld_mdio.hpp"
#include "sim/devices/flash.hpp"
#include "sim/devices/gpio.hpp"
#include "sim/devices/i2c.hpp"
#include "sim/devices/ina220.hpp"
#include "sim/devices/information_files.hpp"
#include "sim/devices/lm74.hpp"
#include "sim/devices/lm75.hpp"
#include "sim/devices/m41st85.hpp"
#include "sim/devices/msi.hpp"
#include "sim/devices/phy88e1548.hpp"
#include "sim/devices/phy88e1548_ptp.hpp"
#include "sim/devices/sd_card.hpp"
#include "sim/devices/serial.hpp"
#include "sim/devices/smi.hpp"
#include "sim/devices/tbi.hpp"
#include "sim/devices/time_relay.hpp"
#include "sim/devices/tk3904.hpp"
#include "sim/devices/uio.hpp"
#include "sim/devices/ulpi.hpp"
#include "sim/devices/zl80018.hpp"

namespace sim {

void fit_standard_devices(Board &board)
{
    board.device<BoardInfo>();
    board.device<Uio>();
    board.device<Smi>();
    board.device<I2c>();
    board.device<Gpio>();
    board.device<Msi>();
    board.device<Ulpi>();
    board.device<Cpld>();
    board.device<CpldMdio>();
    board.device<Tk3904>();
    board.device<TimeRelay>();
    board.device<Bcm5241>();
    board.device<TbiPhys>();
    board.device<Zl80018>();
    board.device<Phy88e1548Pair>();
    board.device<Ptp1588Pair>();
    board.device<InformationFiles>();
    board.device<Flash>();
    board.device<Bootrom>();
    board.device<M41st85>();
    board.device<Chassis>();
    board.device<SdCard>();
    board.device<SerialPorts>();
    board.device<Ina220>();
    board.device<Ads7830>();
    board.device<Lm74>();
    board.device<SlotSensors>();
}

}  // namespace sim
