// Tracking: each direction's averaging filter, and the correction that the two give.
#include "bsp/drv/tk3904/CLKCBB_CPU/old_osc/common.hpp"

using namespace bsp;
using namespace bsp::clk;
using namespace bsp::clk::old_osc;

namespace {

constexpr int32_t kTaps = std::size(osc.PDVPhaseFIRData[0]);

// Arms one study of the direction. Setting studyEndFlag to 1 keeps AcrFir from arming it again
// every second; a restart or the step detector clears the flag to ask for a new study.
void begin_study(uint32_t d)
{
    osc.studyEndFlag[d] = 1;
    osc.FirDelayDiffOld[d] = 0;
    osc.needFullFirCnt[d] = 0;
    osc.needStudyCnt[d] = kStudySeconds;
    osc.PDVPhaseFIRData_Min[d] = kInvalidMarker;
    osc.SampleFlagNs[d] = 0;
    osc.delayPDVuselessCnt[d] = 0;
}

/// The last output stands in for a delay that jumps away from it.
void take_sample(uint32_t d, int32_t delay)
{
    // Both limits are exclusive. With a DelayRule of 1000, a last output of 10 and limits of -100
    // and 100, a delay of 1080 gives a jump of 70 and is stored as 80; a delay of 1120 gives a
    // jump of 110, so 10 is stored instead.
    const int32_t above_floor = wrap_sub(delay, osc.DelayRule[d]);
    const int32_t jump = wrap_sub(above_floor, osc.FirDelayDiffOld[d]);
    const bool accepted = osc.FirInMin[d] < jump && jump < osc.FirInMax[d];

    push_back(osc.PDVPhaseFIRData[d], accepted ? above_floor : osc.FirDelayDiffOld[d]);
    if (accepted) ++osc.ACR_AvailFIRCnt[d];
    osc.ACR_AvailFIRFlag[d] = accepted;
    push_front(g_strDFxData.ulAcrBigJumpCNY[d], accepted ? 0 : 1);
}

/// Truncates, and leaves what is lost in `remainder` for the next division.
int32_t divide_with_carry(int32_t dividend, int32_t divisor, int32_t &remainder)
{
    // The carry keeps truncation from adding up: 7 / 4 gives 1 and leaves 3, then the next 7
    // becomes 10 / 4, which gives 2 and leaves 2.
    const int32_t total = wrap_add(dividend, remainder);
    const int32_t quotient = wrap_div(total, divisor);
    remainder = wrap_sub(total, wrap_mul(quotient, divisor));
    return quotient;
}

// Rewrites the carried remainder, so it must run just once per output.
int32_t filter_output(uint32_t d)
{
    int32_t sum = 0;
    for (const int32_t sample : osc.PDVPhaseFIRData[d]) sum = wrap_add(sum, sample);
    return divide_with_carry(sum, kTaps, osc.FirOutputRmd[d]);
}

/// How far this clock has fallen behind: P delays then shrink and N delays grow.
int32_t lag(uint32_t d, int32_t before, int32_t now)
{
    return d == kDirectionP ? wrap_sub(before, now) : wrap_sub(now, before);
}

void set_correction(bool usable, int32_t correction)
{
    osc.needKeepFlag = usable ? 0 : 1;
    osc.PhaseD1588 = usable ? correction : 0;
}

}  // namespace

uint32_t CLK_FUNC_OldOscAcrFir(uint32_t ulDir, int32_t *tempPhaseD1588, int32_t *nKkn)
{
    if (ulDir >= kDirections || tempPhaseD1588 == nullptr || nKkn == nullptr) {
        return bad_argument("CLK FUNC OldOscAcrFir: CLKCBB ERR PARA\n");
    }
    const uint32_t d = ulDir;
    // Without a delay the countdowns, the study and the filter all stand still, so their lengths
    // count only seconds that have one.
    if (!has_delay(d)) return kOk;
    if (osc.FirstFilterFlag[d] == 1) {
        // Clearing studyEndFlag makes the next second with a delay begin a study.
        osc.FirstFilterFlag[d] = osc.needKeepCnt[d] = osc.studyEndFlag[d] = 0;
        return kOk;
    }

    // The flag is taken before the count goes down, so a count of 311 bars the direction for 311
    // seconds: 149 of study, 161 of filling and one more.
    osc.DirectionValidFlag[d] = osc.needKeepCnt[d] == 0;
    if (osc.needKeepCnt[d] != 0) --osc.needKeepCnt[d];
    osc.SkipData[d] = wrap_sub(wrap_sub(osc.PD1588Min[d], osc.DelayRule[d]), osc.FirDelayDiffOld[d]);
    if (osc.studyEndFlag[d] == 0) begin_study(d);
    // Blanks the oldest delay just before FirUpdate would use it. One entry reaches the front each
    // second, so a full count works through the whole window.
    if (osc.delayPDVuselessCnt[d] != 0) {
        osc.delayPDV[d][0] = kInvalidMarker;
        --osc.delayPDVuselessCnt[d];
    }

    // Counted down before the call, because the study takes 148 as its first second and 0 as its
    // last.
    if (osc.needStudyCnt[d] != 0) {
        --osc.needStudyCnt[d];
        CLK_FUNC_OldOscStudy(d);
        osc.ACR_state[d] = ACR_STATE_STUDY;
        return kOk;
    }

    ++osc.ACR_AllFIRCnt[d];
    CLK_FUNC_OldOscStepDetect(d, osc.SkipData[d]);
    if (osc.DelayStepDtctIndct[d] != 0 && osc.needFullFirCnt[d] == 0) {
        // Any delay in the window may lie beyond the step.
        osc.delayPDVuselessCnt[d] = kDelayWindowSeconds;
    }
    CLK_FUNC_OldOscFirUpdate(d);
    return CLK_FUNC_OldOscFirCalc(d, tempPhaseD1588, nKkn);
}

uint32_t CLK_FUNC_OldOscFirUpdate(uint32_t ulDir)
{
    if (ulDir >= kDirections) return bad_argument("CLK FUNC OldOscFirUpdate: CLKCBB ERR PARA\n");
    auto &window = osc.delayPDV[ulDir];
    // The smaller of the two oldest delays moves to the front with the shift below. At an interval
    // of 3, the delays 52, 50 and 51 leave 50 in front when the third second takes its sample.
    if (++osc.SampleFlagNs[ulDir] < osc.SampleInterval) {
        window[1] = std::min(window[0], window[1]);  // so a sample is the least delay of its interval
    } else {
        osc.SampleFlagNs[ulDir] = 0;
        if (window[0] != kInvalidMarker) take_sample(ulDir, window[0]);
    }
    push_back(window, osc.PD1588Min[ulDir]);

    if (osc.needFullFirCnt[ulDir] != 0) {
        --osc.needFullFirCnt[ulDir];
        osc.ACR_state[ulDir] = ACR_STATE_FILL_FILTER;
    }
    return kOk;
}

uint32_t CLK_FUNC_OldOscFirCalc(uint32_t ulDir, int32_t *tempPhaseD1588, int32_t *nKkn)
{
    if (ulDir >= kDirections || tempPhaseD1588 == nullptr || nKkn == nullptr) {
        return bad_argument("CLK FUNC OldOscFirCalc: CLKCBB ERR PARA\n");
    }
    const uint32_t d = ulDir;
    // Between samples the caller's arrays stay untouched, and the zeros it put there mean no
    // correction.
    if (osc.SampleFlagNs[d] != 0) return kOk;

    const int32_t output = filter_output(d);
    // While the filter fills, the integral reference follows the output, so integration starts
    // from zero once it is full.
    if (osc.needFullFirCnt[d] != 0) {
        osc.Kkn[d] = output;
        osc.KiRmd[d] = 0;
    } else {
        // The proportional part is the change since the last output, the integral part the
        // distance from Kkn. For P, a last output of 12, a new one of 9, a Kkn of 15 and a KiT of
        // 4 give 3 and 6 / 4 = 1, with 2 carried.
        tempPhaseD1588[d] = lag(d, osc.FirDelayDiffOld[d], output);
        nKkn[d] = divide_with_carry(lag(d, osc.Kkn[d], output), osc.KiT, osc.KiRmd[d]);
        osc.ACR_state[d] = ACR_STATE_NORMAL;
    }
    osc.FirDelayDiffOld[d] = output;
    return kOk;
}

uint32_t CLK_FUNC_OldOscGetFinalPhaseD1588(const int32_t *tempPhaseD1588, const int32_t *nKkn)
{
    if (tempPhaseD1588 == nullptr || nKkn == nullptr) {
        return bad_argument("CLK FUNC OldOscGetFinalPhaseD1588: CLKCBB ERR PARA\n");
    }
    const auto is_valid = [](uint32_t d) { return osc.DirectionValidFlag[d] == 1; };
    const auto correction = [&](uint32_t d) {
        return wrap_add(wrap_mul(tempPhaseD1588[d], as_signed(osc.PdvMulti + osc.PdvMultiAdd[d])), nKkn[d]);
    };

    // Under any other method, both needKeepFlag and PhaseD1588 keep their values from the last
    // second.
    if (osc.AcrRuntimeMethod == kOneWay && osc.DirectionSelected < kDirections) {
        set_correction(is_valid(osc.DirectionSelected), correction(osc.DirectionSelected));
    } else if (osc.AcrRuntimeMethod == kTwoWay) {
        set_correction(is_valid(kDirectionP) || is_valid(kDirectionN),
                       wrap_add(correction(kDirectionP), correction(kDirectionN)));
    }
    return kOk;
}
