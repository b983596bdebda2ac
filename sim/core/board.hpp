#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "sim/core/fault.hpp"
#include "sim/core/files.hpp"
#include "sim/core/heap_watch.hpp"
#include "sim/core/memory.hpp"
#include "sim/core/scheduler.hpp"

namespace sim {

/// The virtual board: what the library's platform layer talks to. A process has one.
class Board {
public:
    /// The exit status of a process whose power was cut.
    static constexpr int kPowerCutStatus = 86;

    /// Fits the standard devices. Flash is kept in `state_directory`, or only in memory when that is empty.
    explicit Board(std::string state_directory = {});
    Board(const Board &) = delete;
    Board &operator=(const Board &) = delete;
    ~Board();

    static Board &current();

    /// The board's one model of that type; the first call builds it as Device(board).
    template <typename Device>
    Device &device()
    {
        if (void *found = find_device(typeid(Device))) return *static_cast<Device *>(found);
        auto built = std::make_shared<Device>(*this);
        devices_.emplace_back(typeid(Device), built);
        return *built;
    }

    /// Memory that survives a restart, under a name of its own. Ask for it in a device's constructor.
    [[nodiscard]] Memory persistent_memory(const std::string &name, size_t size) const;

    /// Ends the process at once; only persistent memory is left.
    [[noreturn]] static void cut_power();

    Files files;
    Scheduler time;

    Fault allocations;  ///< counts the library's heap allocations and can fail them
    HeapWatch freed_memory;
    Fault wall_clock_fault;
    std::time_t wall_clock_at_power_on = 1'700'000'000;

private:
    [[nodiscard]] void *find_device(std::type_index type) const;

    std::string state_directory_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> devices_;
};

/// Builds the devices that a QN7700 main board carries.
void fit_standard_devices(Board &board);

}  // namespace sim
