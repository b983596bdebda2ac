#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

#include <algorithm>
#include <iterator>

#include "bsp/clk/numerics.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

using Delays = CLKCBB_DSP_DELAY_DATA_STRUCT_S;
using Selection = CLKCBB_PKT_SELECT_RESULT_STRUCT_S;

static_assert(sizeof(Delays) == 6 * sizeof(uint32_t));
static_assert(sizeof(Selection) == 8 * sizeof(uint32_t));
static_assert(sizeof(CLKCBB_OFFSET_STRUCT_S) == 3 * sizeof(uint32_t));
static_assert(sizeof(CLKCBB_STAMP_STRUCT_S) == 2 * sizeof(uint32_t));

constexpr int32_t Delays::*kDelayMembers[] = {
    &Delays::slMinDelayDataP,  &Delays::slMeanDelayDataP, &Delays::slMinDelayDataN,
    &Delays::slMeanDelayDataN, &Delays::slMaxDelayDataP,  &Delays::slMaxDelayDataN,
};

using PerDirection = int32_t[kDirections];
constexpr PerDirection Selection::*kSelectionMembers[] = {
    &Selection::slMidMin,
    &Selection::slMin30s,
    &Selection::slMin10s,
    &Selection::slMean,
};

template <typename T>
uint32_t save(T *history, T sample, uint32_t length, const char *bad_argument_line)
{
    if (history == nullptr || length == 0) return bad_argument(bad_argument_line);
    push_front(std::span(history, length), sample);
    return kOk;
}

}  // namespace

uint32_t CLK_FUNC_SaveS32ToArry(int32_t *slArry, int32_t slData, uint32_t ulSize)
{
    return save(slArry, slData, ulSize, "CLK FUNC SaveS32ToArry: CLKCBB ERR PARA\n");
}

uint32_t CLK_FUNC_SaveU32ToArry(uint32_t *ulArry, uint32_t ulData, uint32_t ulSize)
{
    return save(ulArry, ulData, ulSize, "CLK FUNC SaveU32ToArry: CLKCBB ERR PARA\n");
}

uint32_t CLK_FUNC_SaveStrDspDelayToArry(Delays *strArry, Delays strData, uint32_t ulSize)
{
    return save(strArry, strData, ulSize, "CLK FUNC SaveStrDspDelayToArry: CLKCBB ERR PARA\n");
}

uint32_t CLK_FUNC_SaveStrPktSelToArry(Selection *strArry, Selection strData, uint32_t ulSize)
{
    return save(strArry, strData, ulSize, "CLK FUNC SaveStrPktSelToArry: CLKCBB ERR PARA\n");
}

uint32_t CLK_FUNC_SaveStrOffsetToArry(CLKCBB_OFFSET_STRUCT_S *strArry, CLKCBB_OFFSET_STRUCT_S strData,
                                      uint32_t ulSize)
{
    return save(strArry, strData, ulSize, "CLK FUNC SaveStrOffsetToArry: CLKCBB ERR PARA\n");
}

uint32_t CLK_FUNC_SaveStampToArry(CLKCBB_STAMP_STRUCT_S *strStamp, CLKCBB_STAMP_STRUCT_S strData,
                                  uint32_t ulSize)
{
    return save(strStamp, strData, ulSize, "CLK FUNC SaveStampToArry: CLKCBB ERR PARA\n");
}

uint32_t CLK_FUNC_DelS32FromArry(int32_t *slArry, uint32_t ulSize)
{
    if (slArry == nullptr || ulSize == 0) return bad_argument("CLK FUNC DelS32FromArry: CLKCBB ERR PARA\n");
    drop_front({slArry, ulSize});
    return kOk;
}

uint32_t CLK_FUNC_FillOneS32ToArry(int32_t *slArry, int32_t slData, uint32_t ulSize)
{
    if (slArry == nullptr || ulSize == 0) return bad_argument("CLK FUNC FillOneS32ToArry: CLKCBB ERR PARA\n");
    std::fill_n(slArry, ulSize, slData);
    return kOk;
}

uint32_t CLK_FUNC_S32ArryMinusOneValue(int32_t *slArry, int32_t slData, uint32_t ulSize)
{
    if (slArry == nullptr || ulSize == 0) {
        return bad_argument("CLK FUNC S32ArryMinusOneValue: CLKCBB ERR PARA\n");
    }
    subtract_from_all({slArry, ulSize}, slData);
    return kOk;
}

uint32_t CLK_FUNC_GetStrDspDelayArryMem(const Delays *strArry, uint32_t ulSize, uint32_t ulMemIndex,
                                        int32_t *slArryOut)
{
    if (strArry == nullptr || ulSize == 0 || slArryOut == nullptr) {
        return bad_argument("CLK FUNC GetStrDspDelayArryMem: CLKCBB ERR PARA\n");
    }
    if (ulMemIndex >= std::size(kDelayMembers)) {
        return fail(kOutOfRange, "CLK FUNC GetStrDspDelayArryMem: CLKCBB ERR OUTRANGE\n");
    }
    const auto member = kDelayMembers[ulMemIndex];
    for (uint32_t i = 0; i < ulSize; ++i) slArryOut[i] = strArry[i].*member;
    return kOk;
}

uint32_t CLK_FUNC_GetStrPktSelArryMem(const Selection *strArry, uint32_t ulSize, uint32_t ulMemIndex,
                                      uint32_t ulDirection, int32_t *slArryOut)
{
    if (strArry == nullptr || ulSize == 0 || ulDirection >= kDirections || slArryOut == nullptr) {
        return bad_argument("CLK FUNC GetStrPktSelArryMem: CLKCBB ERR PARA\n");
    }
    if (ulMemIndex >= std::size(kSelectionMembers)) {
        return fail(kOutOfRange, "CLK FUNC GetStrPktSelArryMem: CLKCBB ERR OUTRANGE\n");
    }
    const auto member = kSelectionMembers[ulMemIndex];
    for (uint32_t i = 0; i < ulSize; ++i) slArryOut[i] = (strArry[i].*member)[ulDirection];
    return kOk;
}

uint32_t CLK_FUNC_IsStampSame(const CLKCBB_STAMP_STRUCT_S *strStamp, uint32_t ulSize,
                              uint32_t *pulStampSameFlag)
{
    constexpr uint32_t kMostStamps = 2000;
    if (strStamp == nullptr || ulSize > kMostStamps || pulStampSameFlag == nullptr) {
        return bad_argument("CLK FUNC IsStampSame: CLKCBB ERR PARA\n");
    }
    *pulStampSameFlag = std::all_of(strStamp, strStamp + ulSize, [&](const CLKCBB_STAMP_STRUCT_S &stamp) {
        return stamp.ulNan == strStamp->ulNan && stamp.ulSec == strStamp->ulSec;
    });
    return kOk;
}
