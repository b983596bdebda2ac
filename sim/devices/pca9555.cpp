/*
 * Decodes transfers into the expander's four register pairs, of which the first is computed from
 * the pins and the other three are stored. write() compares the pin levels before and after the
 * whole transfer, so on_change runs at most once for it.
 */
#include "sim/devices/pca9555.hpp"

namespace sim {
namespace {

constexpr uint32_t kRegisters = 8;

/// A transfer alternates between the two ports of one register pair.
unsigned port_shift(uint32_t reg, size_t byte_index)
{
    // Starting at register 3, the bytes belong to port 1, port 0, port 1, so the shifts are 8, 0,
    // 8.
    return (reg + byte_index) % 2 * 8;
}

}  // namespace

uint16_t Pca9555::levels() const
{
    return static_cast<uint16_t>((outside & is_input) | (output & ~is_input));
}

// Gives null for registers 0 and 1, the input pair, which read() computes and write() acknowledges
// without effect. The register must be below 8.
uint16_t *Pca9555::writable_pair(uint32_t reg)
{
    uint16_t *const pairs[] = {nullptr, &output, &inverted, &is_input};
    return pairs[reg / 2];
}

bool Pca9555::read(uint32_t reg, std::span<uint8_t> bytes)
{
    if (reg >= kRegisters) return false;
    const uint16_t *pair = writable_pair(reg);
    const uint16_t word = pair != nullptr ? *pair : levels() ^ inverted;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(word >> port_shift(reg, i));
    return true;
}

bool Pca9555::write(uint32_t reg, std::span<const uint8_t> bytes)
{
    if (reg >= kRegisters) return false;
    uint16_t *pair = writable_pair(reg);
    if (pair == nullptr) return true;

    const uint16_t before = levels();
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned shift = port_shift(reg, i);
        *pair = static_cast<uint16_t>((*pair & ~(0xFF << shift)) | bytes[i] << shift);
    }
    if (on_change && levels() != before) on_change(levels());
    return true;
}

}  // namespace sim
