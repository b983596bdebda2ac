// Smallest and largest values, and sorting.
#include "bsp/clk/numerics.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

/// An insertion sort: stable, without allocation, and quick on the short arrays of a window.
template <typename T>
uint32_t sort_with_origins(const T *values, uint32_t count, T *sorted, uint32_t *origins,
                           const char *bad_argument_line)
{
    if (values == nullptr || count == 0 || sorted == nullptr || origins == nullptr) {
        return bad_argument(bad_argument_line);
    }
    for (uint32_t origin = 0; origin < count; ++origin) {
        const T value = values[origin];
        uint32_t place = origin;
        for (; place > 0 && sorted[place - 1] > value; --place) {
            sorted[place] = sorted[place - 1];
            origins[place] = origins[place - 1];
        }
        sorted[place] = value;
        origins[place] = origin;
    }
    return kOk;
}

}  // namespace

uint32_t CLK_FUNC_FindMax(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut)
{
    if (slArry == nullptr || ulSize == 0 || pslOut == nullptr) {
        return bad_argument("CLK FUNC FindMax: CLKCBB ERR PARA\n");
    }
    *pslOut = slArry[index_of_max(slArry, ulSize)];
    return kOk;
}

uint32_t CLK_FUNC_FindMin(const int32_t *slArry, uint32_t ulSize, int32_t *pslOut)
{
    if (slArry == nullptr || ulSize == 0 || pslOut == nullptr) {
        return bad_argument("CLK FUNC FindMin: CLKCBB ERR PARA\n");
    }
    *pslOut = slArry[index_of_min(slArry, ulSize)];
    return kOk;
}

uint32_t CLK_FUNC_CalcSLMin(const int32_t *slArry, uint32_t ulArrayLen, uint32_t *pulMinInd)
{
    if (slArry == nullptr || pulMinInd == nullptr)
        return bad_argument("CLK FUNC CalcSLMin: CLKCBB ERR PARA\n");
    *pulMinInd = index_of_min(slArry, ulArrayLen);
    return kOk;
}

uint32_t CLK_FUNC_CalcSLMax(const int32_t *slArry, uint32_t ulArrayLen, uint32_t *pulMaxInd)
{
    if (slArry == nullptr || pulMaxInd == nullptr)
        return bad_argument("CLK FUNC CalcSLMax: CLKCBB ERR PARA\n");
    *pulMaxInd = index_of_max(slArry, ulArrayLen);
    return kOk;
}

uint32_t CLK_FUNC_CalcULMin(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *pulMinInd)
{
    if (ulArry == nullptr || pulMinInd == nullptr)
        return bad_argument("CLK FUNC CalcULMin: CLKCBB ERR PARA\n");
    *pulMinInd = index_of_min(ulArry, ulArrayLen);
    return kOk;
}

uint32_t CLK_FUNC_CalcULMax(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *pulMaxInd)
{
    if (ulArry == nullptr || pulMaxInd == nullptr)
        return bad_argument("CLK FUNC CalcULMax: CLKCBB ERR PARA\n");
    *pulMaxInd = index_of_max(ulArry, ulArrayLen);
    return kOk;
}

uint32_t CLK_FUNC_CalcDBMax(const DB *dbArry, uint32_t ulArrayLen, DB *pdbMaxVal, uint32_t *pulMaxInd)
{
    if (dbArry == nullptr || pdbMaxVal == nullptr || pulMaxInd == nullptr) {
        return bad_argument("CLK FUNC CalcDBMax: CLKCBB ERR PARA\n");
    }
    *pulMaxInd = index_of_max(dbArry, ulArrayLen);
    *pdbMaxVal = ulArrayLen == 0 ? 0 : dbArry[*pulMaxInd];
    return kOk;
}

uint32_t CLK_FUNC_SLSort(const int32_t *slArry, uint32_t ulArrayLen, int32_t *slSortedArry,
                         uint32_t *ulSortedIndexArry)
{
    return sort_with_origins(slArry, ulArrayLen, slSortedArry, ulSortedIndexArry,
                             "CLK FUNC SLSort: CLKCBB ERR PARA\n");
}

uint32_t CLK_FUNC_ULSort(const uint32_t *ulArry, uint32_t ulArrayLen, uint32_t *ulSortedArry,
                         uint32_t *ulSortedIndexArry)
{
    return sort_with_origins(ulArry, ulArrayLen, ulSortedArry, ulSortedIndexArry,
                             "CLK FUNC ULSort: CLKCBB ERR PARA\n");
}
