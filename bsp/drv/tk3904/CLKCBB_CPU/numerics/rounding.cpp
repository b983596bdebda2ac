// Bringing values into the range of an integer or of a DA.
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/rounding.hpp"

#include <algorithm>

#include "bsp/clk/numerics.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

using namespace bsp;
using namespace bsp::clk;

uint32_t CLK_FUNC_RoundDB2SL(const DB *dbArry, uint32_t ulArrayLen, int32_t *slArryOut)
{
    if (dbArry == nullptr || slArryOut == nullptr)
        return bad_argument("CLK FUNC RoundDB2SL: CLKCBB ERR PARA\n");
    std::transform(dbArry, dbArry + ulArrayLen, slArryOut, round_to<int32_t>);
    return kOk;
}

uint32_t CLK_FUNC_RoundDB2UL(const DB *dbArry, uint32_t ulArrayLen, uint32_t *ulArryOut)
{
    if (dbArry == nullptr || ulArryOut == nullptr)
        return bad_argument("CLK FUNC RoundDB2UL: CLKCBB ERR PARA\n");
    std::transform(dbArry, dbArry + ulArrayLen, ulArryOut, round_to<uint32_t>);
    return kOk;
}

uint32_t CLK_FUNC_IsDaTooBig(int32_t *pslDacData, uint32_t ulT0Index)
{
    if (pslDacData == nullptr || ulT0Index >= kT0Count) {
        return bad_argument("CLK FUNC IsDaTooBig: CLKCBB ERR PARA\n");
    }
    *pslDacData = *pslDacData < 0 ? 0 : std::min(*pslDacData, as_signed(2 * CLKCBB_DASYSTEMPLL[ulT0Index]));
    return kOk;
}
