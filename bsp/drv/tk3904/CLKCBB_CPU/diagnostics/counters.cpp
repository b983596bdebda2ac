// Counters that confirm a condition over several seconds.
#include <algorithm>
#include <functional>

#include "bsp/drv/tk3904/CLKCBB_CPU/diagnostics/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/history.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::dfx;

namespace {

// The cap keeps a count from wrapping round to 0 during a very long run.
constexpr uint32_t kLongestStampCount = 301;

}  // namespace

// The comparison must come before the push, or the verdict would be compared with itself. With 0
// shown and 3, 3, 3 before it, a verdict of 3 is returned; with 0, 3, 3 before it, 0 stays.
uint32_t dfx::debounced(uint32_t verdict, uint32_t (&earlier)[3], uint32_t shown)
{
    const bool stable = std::ranges::all_of(earlier, [&](uint32_t code) { return code == verdict; });
    push_front(earlier, verdict);
    return stable ? verdict : shown;
}

// Reports a condition that has held for ulCount calls. With ulCount 3 the flag goes 0, 0, 1 and
// then stays 1, because the count is put back to 2 and reaches 3 again at the next call. The
// caller zeroes the count when the condition ends.
uint32_t CLK_FUNC_FilterTimes(uint32_t *pulFlag, uint32_t ulCount, uint32_t *pulFilterOverFlag)
{
    if (pulFlag == nullptr || ulCount == 0 || pulFilterOverFlag == nullptr) {
        return failed(kExecutionFailed, "CLK FUNC FilterTimes error, the return value is:0x%x.\n");
    }
    const bool reached = ++*pulFlag >= ulCount;
    if (reached) *pulFlag = ulCount - 1;
    *pulFilterOverFlag = reached ? 1 : 0;
    return kOk;
}

// Unlike CLK_FUNC_FilterTimes it starts again at 0 after a hit, so with uCount 3 the results run
// 0, 0, 1, 0, 0, 1.
uint32_t CLK_FUNC_CircleTimes(uint32_t *uFlag, uint32_t uCount)
{
    if (uFlag == nullptr || uCount == 0) {
        return failed(kExecutionFailed, "CLK FUNC CircleTimes error, the return value is:0x%x.\n");
    }
    if (++*uFlag < uCount) return 0;
    *uFlag = 0;
    return 1;
}

// Compares neighbours only, which is enough for equality of the whole array. With one element or
// none there is no unequal pair, so the output is 1.
uint32_t CLK_FUNC_IsArraySame(const uint32_t *pulArray, uint32_t ulCount, uint32_t *pulOut)
{
    if (pulArray == nullptr || pulOut == nullptr) {
        return failed(kBadArgument, "CLK FUNC IsArraySame: CLKCBB ERR PARA\n");
    }
    const uint32_t *end = pulArray + ulCount;
    *pulOut = std::adjacent_find(pulArray, end, std::not_equal_to{}) == end ? 1 : 0;
    return kOk;
}

uint32_t CLK_FUNC_StampChangeCntRefresh(uint32_t *pulStampChangeCnt, uint32_t *pulStampNoChangeCnt,
                                        uint32_t ulCurStampSameFlag)
{
    if (pulStampChangeCnt == nullptr || pulStampNoChangeCnt == nullptr) {
        return failed(kBadArgument, "CLK FUNC StampChangeCntRefresh: CLKCBB ERR PARA\n");
    }
    // A flag value other than 1 counts as a change.
    const bool same = ulCurStampSameFlag == 1;
    uint32_t &running = same ? *pulStampNoChangeCnt : *pulStampChangeCnt;
    uint32_t &ended = same ? *pulStampChangeCnt : *pulStampNoChangeCnt;
    running = std::min(running + 1, kLongestStampCount);
    // A run of one kind ends the other, so after a call at most one of the two counts is above 0.
    ended = 0;
    return kOk;
}
