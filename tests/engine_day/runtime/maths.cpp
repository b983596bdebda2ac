// The one maths function that the engine calls rather than inlines.
#include "tests/engine_day/runtime/square_root.hpp"

extern "C" double sqrt(double x)
{
    return day::square_root(x);
}
