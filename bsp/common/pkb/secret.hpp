#pragma once

#include <cstring>

namespace bsp {

/// A value that is wiped at the end of its scope, in a way that the compiler may not drop.
template <typename T>
struct Secret {
    ~Secret() { explicit_bzero(&value, sizeof value); }

    T value{};
};

}  // namespace bsp
