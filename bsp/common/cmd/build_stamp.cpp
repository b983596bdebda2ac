#include "bsp/common/cmd/build_stamp.hpp"

const char *const bsp::kBuildDate = __DATE__;
const char *const bsp::kBuildTime = __TIME__;
