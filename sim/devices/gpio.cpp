/*
 * Holds the words of the processor's parallel ports and answers for them in the ccsbar window.
 * Loads and stores pass through bsp::big_endian, so the pin masks work on plain words. A store
 * tells the watchers of the pins it flipped, whereas set_level() changes the word without telling
 * them.
 */
#include "sim/devices/gpio.hpp"

#include "bsp/support/byte_order.hpp"
#include "sim/devices/uio.hpp"

namespace sim {
namespace {

constexpr uint32_t kBase = 0xE0100;

// Pin 0 is the most significant bit: pin 33 is 0x40000000 in port 1.
constexpr uint32_t mask_of(unsigned pin)
{
    return 0x80000000U >> pin % 32;
}

}  // namespace

Gpio::Gpio(Board &board)
{
    board.device<Uio>().ccsbar.attach(kBase, sizeof words_, *this);
}

bool Gpio::level(unsigned pin)
{
    return (word(pin / 32, kData) & mask_of(pin)) != 0;
}

void Gpio::set_level(unsigned pin, bool high)
{
    if (level(pin) != high) word(pin / 32, kData) ^= mask_of(pin);
}

void Gpio::watch(unsigned pin, std::function<void(bool)> watcher)
{
    watchers_.emplace_back(pin, std::move(watcher));
}

uint32_t Gpio::load(uint32_t offset, size_t /*width*/)
{
    return bsp::big_endian(words_.at((offset - kBase) / 4));
}

void Gpio::store(uint32_t offset, size_t /*width*/, uint32_t value)
{
    const uint32_t index = (offset - kBase) / 4;
    // Keeps the flipped bits, since the watchers run after the word is updated and level() then
    // gives the new state.
    const uint32_t changed = words_.at(index) ^ bsp::big_endian(value);
    words_[index] ^= changed;
    if (logging) stores.push_back(static_cast<Word>(index % kWordsPerPort));

    for (const auto &[pin, watcher] : watchers_) {
        if (index == pin / 32 * kWordsPerPort + kData && (changed & mask_of(pin)) != 0) watcher(level(pin));
    }
}

}  // namespace sim
