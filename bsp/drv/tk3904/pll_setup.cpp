// The fixed programs that start the oscillator and the PLLs. Most fields have no published meaning.
#include <iterator>
#include <optional>

#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/host.h"
#include "bsp/os.h"
#include "bsp/tk3904/pll.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr Field kOscillatorSource{0x268, 0, 2};
constexpr Field kT0ARestart = flag(0x40A, 0);
constexpr Field kT0BRestart = flag(0x413, 0);
// Read directly as a state, unlike the T0A and PLLXO history bits, which have to be cleared first.
constexpr Field kT0BUnlocked = flag(0x429, 5);

// With the waits in each attempt, a PLLXO that never locks costs 5 x 110 = 550 ms, and a T0 PLL 3
// x 1000 ms.
constexpr int kPllxoAttempts = 5;
constexpr int kT0Attempts = 3;
constexpr uint32_t kT0SettleMs = 1000;

// What differs between crystals. The divider goes into a seven-bit field, so it can't exceed 127.
// An empty lock_detection leaves that field of the chip as it was.
struct Crystal {
    uint32_t divider;
    uint32_t option;
    std::optional<uint32_t> lock_detection;
};

/// In the order of PLLXO_FP_E.
constexpr Crystal kCrystals[] = {{1, 0, 5}, {58, 1, std::nullopt}, {64, 0, 2}};

// clang-format off
constexpr FieldWrite kT0ASetUp[] = {
    {flag(0x1000, 0), 1}, {kT0ASource, LINE_SRC0},
    {kFirstDivider + kT0ABlock, 0x2000}, {kSecondDivider + kT0ABlock, 4},
    {{0x140A, 0, 13}, 0x2014}, {{0x140B, 0, 12}, 0x1E6}, {{0x1410, 0, 6}, 0x51},
    {{0x1400, 0, 7}, 0x1F}, {{0x1401}, 0x81F8}, {{0x1402}, 0x1F81},
    {flag(0x1002, 0), 1}, {flag(0x1000, 0), 0}, {flag(0x1406, 0), 1}, {flag(0x1406, 0), 0},
    // The loop.
    {flag(0x417, 7), 1}, {flag(0x409, 0), 0}, {{0x406, 0, 11}, 0x884},
    {{0x256, 3, 5}, 5}, {kT0ALockDetection, 5},
    {flag(0x214, 5), 1}, {flag(0x409, 6), 1}, {flag(0x214, 1), 1}, {flag(0x214, 7), 1},
};

// After lock; the board's own value for kT0AOutputs goes between these two.
constexpr FieldWrite kT0ALockedFirst[] = {
    {{0x408, 6, 7}, 0}, {{0x406, 8, 9}, 1}, {{0x407, 0, 9}, 0}, {{0x408, 8, 12}, 2},
};
// Finishes 0x408: kT0ALockedFirst wrote its bits 6 to 12, this writes bits 0 to 5.
constexpr FieldWrite kT0ALockedLast[] = {
    {{0x408, 0, 3}, 5}, {{0x408, 4, 5}, 1}, {{0x1422, 3, 5}, 6}, {{0x1424}, 4},
};
// Spans the off bits of T0A's differential outputs (bits 2 to 3) and its single-ended output (bits
// 4 to 5), so the board's value also decides which of them start switched off.
constexpr Field kT0AOutputs{0x409, 1, 5};

// T0B takes its reference from T0A's feedback clock, so T0A has to be running before this program
// can lead to a lock.
constexpr FieldWrite kT0BSetUp[] = {
    {flag(0x1000, 1), 1}, {kT0BSource, T0A_FB_CLK},
    {kFirstDivider + kT0BBlock, 0x2005}, {kSecondDivider + kT0BBlock, 0x798},
    {{0x150A, 0, 13}, 0x2005}, {{0x150B, 0, 12}, 0x4E2}, {{0x1510, 0, 6}, 0x50},
    {{0x1500, 0, 7}, 0x14}, {{0x1501}, 0x4273}, {{0x1502}, 0x8F84},
    {{0x1500, 0, 7}, 0x14}, {{0x1501}, 0x4273}, {{0x1502}, 0x8F84},  // twice on purpose
    {flag(0x1002, 1), 1}, {flag(0x1000, 1), 0}, {flag(0x1506, 0), 1}, {flag(0x1506, 0), 0},
    // The loop.
    {flag(0x419, 7), 1}, {flag(0x412, 0), 0}, {{0x40E, 0, 11}, 0x21C},
    {{0x259, 3, 5}, 5}, {kT0BLockDetection, 4},
    {flag(0x413, 3), 1}, {flag(0x413, 3), 0}, {flag(0x413, 3), 1},
};

// Zero in the two off fields switches on T0B's four single-ended and four differential outputs,
// which is why this waits for lock.
constexpr FieldWrite kT0BLocked[] = {
    {{0x446, 8, 9}, 0}, {{0x40E, 6, 7}, 1}, {{0x40F, 0, 4}, 1}, {{0x410, 0, 14}, 0x421},
    {{0x447, 0, 14}, 0x1CE7}, {{0x448, 8, 12}, 7}, {kT0BDifferentialOff, 0}, {flag(0x412, 1), 0},
    {kT0BSingleEndedOff, 0}, {{0x411, 0, 7}, 0x55}, {{0x448, 0, 7}, 0xFF},
    {{0x40C}, 0x954}, {{0x244}, 0x100}, {flag(0x214, 4), 1},
};

// Has the same frame as the T0A and T0B programs: the PLL's own bit of 0x1000 is raised first,
// then come source, dividers and tuning, then its bit of 0x1002 is set, the 0x1000 bit is dropped
// and bit 0 of 0x1606 is raised and lowered. Keep values inside that frame.
constexpr FieldWrite kT0CSetUp[] = {
    {flag(0x1000, 2), 1}, {kT0CSource, LINE_SRC0},
    {kFirstDivider + kT0CBlock, 0}, {kSecondDivider + kT0CBlock, 2},
    {{0x160A, 0, 13}, 0x2000}, {{0x160B, 0, 12}, 0xC1},
    {{0x1600, 0, 7}, 1}, {{0x1601}, 0x4054}, {{0x1602}, 0xCD1C},
    {flag(0x1002, 2), 1}, {flag(0x1000, 2), 0}, {flag(0x1606, 0), 1}, {flag(0x1606, 0), 0},
};

// The divider values equal row 0 of g_ausT4DivQuoti. The writes to 0x100B and 0x100C touch one bit
// of each T4 source field, which the reference setters later write whole.
constexpr FieldWrite kT4SetUp[] = {
    {flag(0x100B, 0), 1}, {{0x1708}, 0x2000}, {{0x1709}, 1},
    {flag(0x100C, 1), 1}, {{0x1808}, 0x2000}, {{0x1809}, 1},
};

constexpr FieldWrite kRpllSetUp[] = {
    {{0x415, 2, 3}, 2}, {flag(0x415, 0), 0}, {{0x415, 4, 9}, 1}, {{0x416, 0, 11}, 0x300},
    {{0x415, 10, 12}, 6}, {{0x415, 13, 15}, 2}, {flag(0x415, 1), 0},
};
// clang-format on

/// Whether a PLL locked within `attempts` and no access of the sequence has failed so far.
template <typename Attempt>
bool locks(const Sequence &chip, int attempts, Attempt lock_state_after_attempt)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // The attempts share one Sequence, so an access that failed in an early attempt still
        // turns a later lock into false. A lock ends the loop at once.
        if (lock_state_after_attempt() == PLL_LOCK) return !chip.failed();
    }
    return false;
}

}  // namespace

uint32_t TK3904_REFSRC_PreDiv(uint32_t ulProductClass, uint32_t ulTk3904Type)
{
    if (ulProductClass > PRODUCT_KW) return kOutOfRange;
    // PRODUCT_KW gets 625 in both 0x1018 and 0x1019, other classes 0; the remaining writes are the
    // same for both.
    const uint32_t divider = ulProductClass == PRODUCT_KW ? 625 : 0;
    Sequence chip(ulTk3904Type);
    chip.write({0x20B, 0, 14}, 15625).write({0x1018, 0, 12}, divider).write({0x1019, 0, 12}, divider);
    for (uint32_t reg = 0x101A; reg <= 0x101F; ++reg) chip.write({reg, 0, 11}, 0x880);
    return chip.result();
}

uint32_t TK3904_OSC_SrcSet(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kOscillatorSource, 2).result();
}

uint32_t TK3904_OSC_TypeGet(uint32_t *pulOscType, uint32_t /*ulTk3904Type*/)
{
    // The chip isn't asked: a valid pointer gets 0 and kOk.
    if (pulOscType == nullptr) return kNullPointer;
    *pulOscType = 0;
    return kOk;
}

uint32_t TK3904_PLLXO_Init(uint32_t ulPllxoFreq, uint32_t ulTk3904Type)
{
    if (ulPllxoFreq >= std::size(kCrystals)) return kOutOfRange;
    const Crystal &crystal = kCrystals[ulPllxoFreq];

    Sequence chip(ulTk3904Type);
    chip.write(flag(0x24F, 0), 1).write({0x250, 0, 1}, 0);
    chip.write({0x251, 0, 6}, crystal.divider).write(flag(0x252, 0), crystal.option);
    const bool locked = locks(chip, kPllxoAttempts, [&] {
        // The off-then-on edge is inside the attempt, so each retry restarts the oscillator's PLL
        // instead of just waiting longer.
        chip.write(flag(0x401, 0), 0).write(flag(0x401, 0), 1).write({0x253, 3, 5}, 5);
        if (crystal.lock_detection) chip.write(kPllxoLockDetection, *crystal.lock_detection);
        chip.pulse(flag(0x402, 0));
        BSP_taskDelay(100);
        chip.touch(kPllxoUnlockHistory);  // drops what was latched while the PLL settled
        BSP_taskDelay(10);
        // The latch was cleared 10 ms ago, so this sees only a loss of lock since then.
        return chip.read(kPllxoUnlockHistory);
    });
    return locked ? kOk : kSequenceFailed;
}

uint32_t TK3904_SYSPLL_T0A_Init(uint32_t ulT0AMode, uint16_t usBoardType, uint32_t ulTk3904Type)
{
    if (ulT0AMode > 1) return kOutOfRange;
    // Mode 1 is in range but has no program here, so it fails before the chip is touched.
    if (ulT0AMode == 1) return kSequenceFailed;

    Sequence chip(ulTk3904Type);
    // Written once; the retries below repeat only the restart pulse and the wait.
    chip.write(kT0ASetUp);
    const bool locked = locks(chip, kT0Attempts, [&] {
        chip.pulse(kT0ARestart);
        BSP_taskDelay(kT0SettleMs);
        // The first read clears what was latched during the settling second, and the second read
        // shows whether the unlock has been latched again.
        return chip.touch(kT0AUnlockHistory).read(kT0AUnlockHistory);
    });
    if (!locked) return kSequenceFailed;

    chip.write(kT0ALockedFirst);
    // 30 is binary 11110: both differential outputs and the single-ended one are off. 28 is 11100,
    // which leaves differential output 0 on. For another board type neither line runs and the
    // field keeps its value.
    if (usBoardType == kSiblingBoard) chip.write(kT0AOutputs, 30);
    if (usBoardType == kThisBoard) chip.write(kT0AOutputs, 28);
    return chip.write(kT0ALockedLast).result();
}

uint32_t TK3904_SYSPLL_T0B_Init(uint32_t ulTk3904Type)
{
    Sequence chip(ulTk3904Type);
    chip.write(kT0BSetUp);
    const bool locked = locks(chip, kT0Attempts, [&] {
        chip.pulse(kT0BRestart);
        BSP_taskDelay(kT0SettleMs);
        return chip.read(kT0BUnlocked);
    });
    // The two messages tell the stages apart: FAIL 2 means no lock, FAIL 1 a register access that
    // failed after lock.
    if (!locked) {
        DRV_Printf("drv_tk3904_syspll_t0b_init FAIL 2");
        return kSequenceFailed;
    }
    if (chip.write(kT0BLocked).failed()) DRV_Printf("drv_tk3904_syspll_t0b_init FAIL 1");
    return chip.result();
}

uint32_t TK3904_SYSPLL_T0C_Init(uint32_t ulTk3904Type)
{
    // Success means the writes went through; lock isn't awaited or checked for T0C.
    return Sequence(ulTk3904Type).write(kT0CSetUp).result();
}

uint32_t TK3904_T4_PreInit(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write({0x1002, 3, 4}, 3).result();
}

uint32_t TK3904_T4_Init(uint32_t ulTk3904Type)
{
    return Sequence(ulTk3904Type).write(kT4SetUp).result();
}

uint32_t TK3904_RPLL_Init(uint32_t ulTk3904Type)
{
    Sequence chip(ulTk3904Type);
    chip.write(kRpllSetUp);
    BSP_taskDelay(50);
    // There is a single 50 ms wait and no retry. Even with lock, a failed write in the set-up
    // still comes back through result().
    return chip.read(kRpllUnlocked) == PLL_LOCK ? chip.result() : kSequenceFailed;
}
