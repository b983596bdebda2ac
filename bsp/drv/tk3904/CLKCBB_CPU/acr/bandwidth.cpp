// Chooses each PLL's bandwidth: the noisier the delays, the narrower the loop.
#include <array>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr/votes.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::acr;

namespace {

/// A bandwidth code and the jitters (ns) that ask for it. Lower bounds are excluded, upper ones included.
struct Band {
    uint32_t ulBW;
    uint32_t ulInitLowerBound;
    uint32_t ulInitUpperBound;
    uint32_t ulUpdateLowerBound;
    uint32_t ulUpdateUpperBound;
};

constexpr Band kBands[] = {
    {360, 0, 100, 0, 250},
    {180, 100, 800, 250, 1'000},
    {90, 800, 5'000, 1'000, 5'000},
    {45, 5'000, 10'000, 5'000, 10'000},
    {20, 10'000, 50'000, 10'000, 50'000},
    {10, 50'000, 1'000'000'000, 50'000, 1'000'000'000},
};

constexpr uint32_t kVotesOfFirstChoice = 6;

using Votes = std::array<uint32_t, std::size(kBands)>;

Votes ulBWVote[kDirections];

void choose_at_once(uint32_t jitter, Votes &votes, uint32_t &bandwidth)
{
    for (size_t i = 0; i < votes.size(); ++i) {
        const bool fits = jitter > kBands[i].ulInitLowerBound && jitter <= kBands[i].ulInitUpperBound;
        votes[i] = fits ? kVotesOfFirstChoice : 0;
        if (fits) bandwidth = kBands[i].ulBW;
    }
}

/// Returns whether the bandwidth changed.
bool choose_by_votes(uint32_t jitter, Votes &votes, uint32_t &bandwidth)
{
    const uint32_t limit = vote_limit();
    for (size_t i = 0; i < votes.size(); ++i) {
        if (jitter <= kBands[i].ulUpdateLowerBound || jitter > kBands[i].ulUpdateUpperBound) {
            count_down(votes[i]);
            continue;
        }
        count_up(votes[i], limit);
        if (votes[i] == limit && bandwidth != kBands[i].ulBW) {
            bandwidth = kBands[i].ulBW;
            votes = {};
            votes[i] = limit;
            return true;
        }
    }
    return false;
}

}  // namespace

uint32_t CLK_FUNC_AdaptiveBW(const uint32_t *ulACRMode, const uint32_t *ulAcquireEndFlag,
                             const uint32_t *ulJitterValue, uint32_t *ulBWChangeFlag)
{
    if (ulACRMode == nullptr || ulAcquireEndFlag == nullptr || ulJitterValue == nullptr ||
        ulBWChangeFlag == nullptr) {
        return bad_argument("CLK FUNC AdaptiveBW: CLKCBB ERR PARA\n");
    }
    if (is_restarting()) std::ranges::fill(ulBWVote, Votes{});

    for (uint32_t direction = 0; direction < kDirections; ++direction) {
        uint32_t &bandwidth = g_st3eAcrState.ulAcrPllBandWidth[direction];
        if (ulACRMode[direction] == kAcrAcquiring || ulACRMode[direction] == kAcrFastFll) {
            choose_at_once(ulJitterValue[direction], ulBWVote[direction], bandwidth);
            ulBWChangeFlag[direction] = 0;
        } else {
            ulBWChangeFlag[direction] =
                choose_by_votes(ulJitterValue[direction], ulBWVote[direction], bandwidth);
        }
    }
    return kOk;
}
