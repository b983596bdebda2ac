#pragma once

namespace bsp {

/// When the library was built, as "Jan 21 2021" and "15:36:32".
extern const char *const kBuildDate;
extern const char *const kBuildTime;

}  // namespace bsp
