// Replaces the selection method in use by one that has been clearly quieter for long enough.
#include <array>
#include <optional>

#include "bsp/drv/tk3904/CLKCBB_CPU/acr_checks/common.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/statistics.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::checks;

namespace {

constexpr uint32_t kMostVotes = 10;

/// One method's case against the one in use.
struct Challenger {
    uint32_t votes;
    uint32_t pdv_at_vote[kMostVotes];

    /// Returns the mean PDV at its votes once it has enough of them.
    std::optional<uint32_t> compare(uint32_t pdv, uint32_t pdv_in_use)
    {
        if (pdv_in_use <= round_to<uint32_t>(CLKCBB_SAMPLEALG_RATIO_THRES * 0.1 * pdv)) {
            if (pdv > pdv_in_use) count_down(votes);
            return std::nullopt;
        }
        // A winner ends the election, so the votes never outgrow their list.
        const uint32_t needed = std::min(CLKCBB_SAMPLEALG_VOTE_THRES, kMostVotes);
        pdv_at_vote[votes++] = pdv;
        if (votes < needed) return std::nullopt;
        return rounded_mean(pdv_at_vote, needed);
    }
};

struct Election {
    uint32_t windows_waited;
    Challenger challengers[kChoosableMethods];

    /// One round. Returns the quietest of the methods that have enough votes.
    std::optional<uint32_t> vote(const uint32_t *pdvs, uint32_t method_in_use)
    {
        std::optional<uint32_t> winner;
        uint32_t winning_pdv = 0;
        for (uint32_t method = 0; method < kChoosableMethods; ++method) {
            const auto mean_pdv = challengers[method].compare(pdvs[method], pdvs[method_in_use]);
            if (mean_pdv && (!winner || *mean_pdv < winning_pdv)) {
                winner = method;
                winning_pdv = *mean_pdv;
            }
        }
        return winner;
    }
};

std::array<Election, kDirections> elections;

}  // namespace

uint32_t CLK_FUNC_SelMethodDetect(uint32_t ulAcquireSize, uint32_t ulDirection, const uint32_t *ulPDVJitter)
{
    if (!has_valid_method(ulDirection) || ulPDVJitter == nullptr) {
        return bad_argument("CLK FUNC SelMethodDetect: CLKCBB ERR PARA\n");
    }
    if (is_restarting()) elections = {};

    auto &acr = g_st3eAcrState;
    Election &election = elections[ulDirection];
    if (is_acquiring(ulDirection)) {
        if (acr.ulAcquireEndFlag[ulDirection] == 1) election = {};
        return kOk;
    }
    if (acr.ulCompAcquireFlag[ulDirection] != 0 || acr.ulPeriodicFlag != 0) return kOk;
    if (++election.windows_waited < ulAcquireSize) return kOk;
    election.windows_waited = 0;

    if (const auto winner = election.vote(ulPDVJitter, g_stData.ulSelMethod[ulDirection])) {
        g_stData.ulSelMethodNew[ulDirection] = *winner;
        acr.ulSelectMethodChangeFlag[ulDirection] = 1;
        acr.ulJitterValue[ulDirection] = ulPDVJitter[*winner];
        election = {};
    }
    return kOk;
}
