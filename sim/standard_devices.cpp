#include "sim/core/board.hpp"
#include "sim/devices/uio.hpp"

namespace sim {

void fit_standard_devices(Board &board)
{
    board.device<Uio>();
}

}  // namespace sim
