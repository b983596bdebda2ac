#include <cmath>
#include <numeric>
#include <span>

#include "bsp/clk/numerics.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/print.hpp"
#include "bsp/drv/tk3904/CLKCBB_CPU/numerics/rounding.hpp"
#include "bsp/support/buffer.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr double kTwoPi = 6.283185307179586;

/// The sine of an angle from 0 to 2 pi, good to the last bit or two. It takes basic operations only, so that
/// every target gets the same bits; the C library's also uses instructions that qemu-ppc refuses.
double sine(double angle)
{
    constexpr double kQuarterTurn = kTwoPi / 4;
    constexpr double kQuarterTurnRest = 6.123233995736766e-17;  // what a double cannot hold of pi / 2
    const int quarters = round_to<int>(angle / kQuarterTurn);
    const double x = angle - quarters * kQuarterTurn - quarters * kQuarterTurnRest;

    // The Taylor series of cos x, or of sin x / x, from its smallest term outwards.
    const bool is_cosine = quarters % 2 == 1;
    double sum = 1;
    for (int power = is_cosine ? 18 : 17; power > 1; power -= 2)
        sum = 1 - x * x / (power * (power - 1)) * sum;
    if (!is_cosine) sum *= x;
    return quarters % 4 < 2 ? sum : -sum;
}

/// `sines` is one turn in as many steps as there are values. The cosine is read a quarter of a turn ahead.
double magnitude(std::span<const int32_t> values, const double *sines, size_t bin)
{
    const size_t turn = values.size();
    const auto advanced = [&](size_t at) { return at + bin < turn ? at + bin : at + bin - turn; };

    size_t sine_at = 0;
    size_t cosine_at = turn / 4;
    double real = 0;
    double imaginary = 0;
    for (const double value : values) {
        real += value * sines[cosine_at];
        imaginary -= value * sines[sine_at];
        sine_at = advanced(sine_at);
        cosine_at = advanced(cosine_at);
    }
    return std::sqrt(real * real + imaginary * imaginary);
}

}  // namespace

uint32_t CLK_FUNC_CalcDFT(const int32_t *Buf, uint32_t ulLen, DB *dbMag)
{
    if (Buf == nullptr || ulLen == 0 || dbMag == nullptr) {
        return bad_argument("CLK FUNC CalcDFT: CLKCBB ERR PARA\n");
    }
    const Buffer<double> sines(ulLen);
    if (!sines) return fail(kExecutionFailed, "CLK FUNC CalcDFT: CLKCBB ERR FUNEXE\n");
    for (uint32_t i = 0; i < ulLen; ++i) sines[i] = sine(kTwoPi * i / ulLen);

    dbMag[0] = std::fabs(std::accumulate(Buf, Buf + ulLen, 0.0));
    for (uint32_t bin = 1; bin < ulLen / 2; ++bin) dbMag[bin] = magnitude({Buf, ulLen}, sines.data(), bin);
    return kOk;
}
