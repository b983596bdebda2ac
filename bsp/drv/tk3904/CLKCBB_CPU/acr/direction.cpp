// Chooses the directions that steer the DA: both, unless one is much quieter.
#include <optional>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr/votes.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

enum Choice : uint32_t { kOnlyP, kOnlyN, kBoth, kChoices };

/// Two jitters up to this are both good enough, whatever their ratio.
constexpr uint32_t kQuietJitterNs = 249;

struct Selection {
    uint32_t ulFilterCount[kChoices] = {};
    uint32_t ulACRModeOld[kDirections] = {kAcrAcquiring, kAcrAcquiring};
};

constinit Selection selection;

std::optional<Choice> favoured_choice(uint32_t jitter_p, uint32_t jitter_n)
{
    const uint32_t ratio = g_st3eAcrState.ulTwoWayThres;
    const auto [quieter, noisier] = std::minmax(jitter_p, jitter_n);
    if (noisier < ratio * quieter || noisier <= kQuietJitterNs) return kBoth;
    if (jitter_p > ratio * jitter_n) return kOnlyN;
    if (jitter_n > ratio * jitter_p) return kOnlyP;
    return std::nullopt;
}

void choose_by_jitter(const uint32_t *jitters, uint32_t *steers)
{
    auto &counts = selection.ulFilterCount;
    if (const auto choice = favoured_choice(jitters[kDirectionP], jitters[kDirectionN])) {
        const bool immediate = (steers[kDirectionP] == 0 && steers[kDirectionN] == 0) ||
                               std::ranges::count(selection.ulACRModeOld, kAcrAcquiring) != 0;
        const auto favour = immediate ? CLK_FUNC_InitDirectionFilterCnt : CLK_FUNC_UpdateDirectionFilterCnt;
        favour(&counts[*choice], &counts[(*choice + 1) % kChoices], &counts[(*choice + 2) % kChoices]);
    }
    for (const Choice choice : {kOnlyP, kOnlyN, kBoth}) {
        if (counts[choice] < vote_limit()) continue;
        steers[kDirectionP] = choice != kOnlyN;
        steers[kDirectionN] = choice != kOnlyP;
    }
}

}  // namespace

uint32_t CLK_FUNC_InitDirectionFilterCnt(uint32_t *pMaxFilterCnt, uint32_t *pZeroFilterCnt0,
                                         uint32_t *pZeroFilterCnt1)
{
    if (pMaxFilterCnt == nullptr || pZeroFilterCnt0 == nullptr || pZeroFilterCnt1 == nullptr) {
        return bad_argument("CLK FUNC InitDirectionFilterCnt: CLKCBB ERR PARA\n");
    }
    *pMaxFilterCnt = vote_limit();
    *pZeroFilterCnt0 = 0;
    *pZeroFilterCnt1 = 0;
    return kOk;
}

uint32_t CLK_FUNC_UpdateDirectionFilterCnt(uint32_t *pIncFilterCnt, uint32_t *pDecFilterCnt0,
                                           uint32_t *pDecFilterCnt1)
{
    if (pIncFilterCnt == nullptr || pDecFilterCnt0 == nullptr || pDecFilterCnt1 == nullptr) {
        return bad_argument("CLK FUNC UpdateDirectionFilterCnt: CLKCBB ERR PARA\n");
    }
    count_up(*pIncFilterCnt, vote_limit());
    count_down(*pDecFilterCnt0);
    count_down(*pDecFilterCnt1);
    return kOk;
}

uint32_t CLK_FUNC_DirectionSelect(const uint32_t *ulACRMode, const uint32_t *ulJitterValue,
                                  uint32_t *ulDirectionUsefulFlag)
{
    if (ulACRMode == nullptr || ulJitterValue == nullptr || ulDirectionUsefulFlag == nullptr) {
        return bad_argument("CLK FUNC DirectionSelect: CLKCBB ERR PARA\n");
    }
    if (is_restarting()) selection = {};

    if (!is_enabled(kDirectionP) || !is_enabled(kDirectionN)) {
        ulDirectionUsefulFlag[kDirectionP] = is_enabled(kDirectionP);
        ulDirectionUsefulFlag[kDirectionN] = is_enabled(kDirectionN);
    } else if (ulACRMode[kDirectionP] != kAcrAcquiring && ulACRMode[kDirectionN] != kAcrAcquiring) {
        choose_by_jitter(ulJitterValue, ulDirectionUsefulFlag);
    }

    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        if (ulACRMode[direction] == kAcrAcquiring || g_st3eAcrState.ulDelayRuleStepFlag[direction] == 1) {
            ulDirectionUsefulFlag[direction] = 0;
        }
        selection.ulACRModeOld[direction] = ulACRMode[direction];
    }
    return kOk;
}
