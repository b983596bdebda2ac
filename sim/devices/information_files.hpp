#pragma once

#include "sim/core/board.hpp"

namespace sim {

/// The kernel's status texts and parameters that belong to no modelled device. This board has no /proc/telix.
struct InformationFiles {
    explicit InformationFiles(Board &board)
    {
        Files &files = board.files;
        files.add_plain("/proc/bspversion", "kernel: virtual QN7700 board\n");
        files.add_plain("/proc/stup_info", "started from power-on\n");
        files.add_plain("/proc/squashfs_info", "root file system at /mnt/squash\n");
        files.add_plain("/proc/interrupts", "     CPU0  CPU1\n  2:    0     0  cpld\n");
        files.add_plain("/proc/vnic/vnic_debug_file", "rx 0\ntx 0\n");
        files.add_plain("/proc/cpld_int/cpld_int_file", "no interrupt pending\n");
        files.add_plain("/sys/module/bsp_kernel/parameters/uirun_led_Flag", "1\n");
        files.add_plain("/proc/softint", "no handler connected\n");
    }
};

}  // namespace sim
