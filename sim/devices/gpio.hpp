#pragma once

#include <array>
#include <functional>
#include <vector>

#include "sim/core/board.hpp"
#include "sim/core/window.hpp"

namespace sim {

/// The processor's three parallel ports in "ccsbar". A pin's level is its data bit, whatever its direction.
class Gpio : private Registers {
public:
    enum Word { kOpenDrain, kData, kDirection1, kDirection2, kFunction1, kFunction2 };

    explicit Gpio(Board &board);

    uint32_t &word(unsigned port, Word which) { return words_.at(port * kWordsPerPort + which); }

    bool level(unsigned pin);
    void set_level(unsigned pin, bool high);

    /// Calls the watcher whenever a store changes the pin's level.
    void watch(unsigned pin, std::function<void(bool high)> watcher);

    /// The words stored, in order, whatever their port.
    bool logging = false;
    std::vector<Word> stores;

private:
    static constexpr unsigned kWordsPerPort = 8;

    uint32_t load(uint32_t offset, size_t width) override;
    void store(uint32_t offset, size_t width, uint32_t value) override;

    std::array<uint32_t, 3 * kWordsPerPort> words_{};
    std::vector<std::pair<unsigned, std::function<void(bool)>>> watchers_;
};

}  // namespace sim
