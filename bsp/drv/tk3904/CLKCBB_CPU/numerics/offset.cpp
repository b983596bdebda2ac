// Arithmetic on time offsets in sign and magnitude.
#include "bsp/clk/numerics.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

using Offset = CLKCBB_OFFSET_STRUCT_S;

constexpr uint32_t kSecondNs = 1'000'000'000;

bool has_smaller_magnitude(Offset a, Offset b)
{
    return a.ulSec != b.ulSec ? a.ulSec < b.ulSec : a.ulNan < b.ulNan;
}

Offset magnitude_sum(uint32_t sign, Offset a, Offset b)
{
    Offset sum{sign, a.ulSec + b.ulSec, a.ulNan + b.ulNan};
    if (sum.ulNan >= kSecondNs) {
        sum.ulNan -= kSecondNs;
        ++sum.ulSec;
    }
    return sum;
}

Offset magnitude_difference(uint32_t sign, Offset larger, Offset smaller)
{
    Offset difference{sign, larger.ulSec - smaller.ulSec, larger.ulNan - smaller.ulNan};
    if (larger.ulNan < smaller.ulNan) {
        difference.ulNan += kSecondNs;
        --difference.ulSec;
    }
    return difference;
}

/// What is left of `a` when the magnitude of `b` works against it; `overturned_sign` when `b` is larger.
Offset reduced(Offset a, Offset b, uint32_t overturned_sign)
{
    return has_smaller_magnitude(a, b) ? magnitude_difference(overturned_sign, b, a)
                                       : magnitude_difference(a.ulSign, a, b);
}

}  // namespace

uint32_t CLK_FUNC_StrOffsetAdd(Offset strAugend, Offset strAddend, Offset *pstrSum)
{
    if (pstrSum == nullptr) return bad_argument("CLK FUNC StrOffsetAdd: CLKCBB ERR PARA\n");
    *pstrSum = strAugend.ulSign == strAddend.ulSign ? magnitude_sum(strAugend.ulSign, strAugend, strAddend)
                                                    : reduced(strAugend, strAddend, strAddend.ulSign);
    return kOk;
}

uint32_t CLK_FUNC_StrOffsetSub(Offset strMinuend, Offset strSubtrahend, Offset *pstrDiff)
{
    if (pstrDiff == nullptr) return bad_argument("CLK FUNC StrOffsetSub: CLKCBB ERR PARA\n");
    return strMinuend.ulSign == strSubtrahend.ulSign
               ? CLK_FUNC_StrOffsetSubSignSame(strMinuend, strSubtrahend, pstrDiff)
               : CLK_FUNC_StrOffsetSubSignVary(strMinuend, strSubtrahend, pstrDiff);
}

uint32_t CLK_FUNC_StrOffsetSubSignSame(Offset strMinuend, Offset strSubtrahend, Offset *pstrDiff)
{
    if (pstrDiff == nullptr) return bad_argument("CLK FUNC StrOffsetSubSignSame: CLKCBB ERR PARA\n");
    *pstrDiff = reduced(strMinuend, strSubtrahend,
                        strMinuend.ulSign == SIGN_POSITIVE ? SIGN_NEGATIVE : SIGN_POSITIVE);
    return kOk;
}

uint32_t CLK_FUNC_StrOffsetSubSignVary(Offset strMinuend, Offset strSubtrahend, Offset *pstrDiff)
{
    if (pstrDiff == nullptr) return bad_argument("CLK FUNC StrOffsetSubSignVary: CLKCBB ERR PARA\n");
    *pstrDiff = magnitude_sum(strMinuend.ulSign, strMinuend, strSubtrahend);
    return kOk;
}

uint32_t CLK_FUNC_StrOffsetMaxMinusMin(Offset strMax, Offset strMin, Offset *pstrDiff)
{
    if (pstrDiff == nullptr) return bad_argument("CLK FUNC StrOffsetMaxMinusMin: CLKCBB ERR PARA\n");
    if (has_smaller_magnitude(strMax, strMin)) {
        return fail(kExecutionFailed, "CLK FUNC StrOffsetMaxMinusMin: CLKCBB ERR FUNEXE\n");
    }
    *pstrDiff = magnitude_difference(SIGN_POSITIVE, strMax, strMin);
    return kOk;
}
