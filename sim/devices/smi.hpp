// The kernel's MDIO drivers.
#pragma once

#include <array>
#include <cstdint>

#include "sim/core/board.hpp"
#include "sim/devices/mdio.hpp"

namespace sim {

/// /dev/smi_deviceN: one of the processor's controllers, for clause 22.
class ProcessorSmi : public Node {
public:
    int request(uint32_t number, void *argument) override;

    MdioBus bus;
    uint32_t clock = 0;
};

/// /dev/cpldsmi_deviceN: one of the CPLD's masters, for clause 45.
class CpldSmi : public Node {
public:
    int request(uint32_t number, void *argument) override;

    std::array<MdioBus, 8> channels;
    uint16_t clock = 0;
};

/// All six device files, by their numbers.
struct Smi {
    explicit Smi(Board &board);

    std::array<ProcessorSmi, 3> processor;
    std::array<CpldSmi, 3> cpld;
};

}  // namespace sim
