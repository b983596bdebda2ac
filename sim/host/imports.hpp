// What the library has told the host through its imports.
#pragma once

#include <string>
#include <vector>

#include "bsp/host.h"

namespace sim::host {

/// One report to DRV_SecJudge().
struct Judgement {
    int result;
    std::string function;
};

/// The commands registered with DRV_RegCmdList(), in order.
const std::vector<cmdline_t> &commands();

/// The latest reports, oldest first.
const std::vector<Judgement> &judgements();

}  // namespace sim::host
