#pragma once

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "sim/core/board.hpp"
#include "sim/core/window.hpp"

namespace sim {

/// One access that the library made to a CPLD register.
struct CpldAccess {
    bool is_write;
    uint32_t reg;
    uint8_t value;

    static CpldAccess read(uint32_t reg, uint8_t value) { return {false, reg, value}; }
    static CpldAccess write(uint32_t reg, uint8_t value) { return {true, reg, value}; }
    bool operator==(const CpldAccess &) const = default;
};

std::ostream &operator<<(std::ostream &out, const CpldAccess &access);

/// The CPLD: one file of byte registers behind both the window "cpld0" and /dev/cpld. A register is plain
/// storage unless it has a hook. At power-on every card is present, every reset line is released and the
/// reset reason is "power". The MDIO master is a model of its own, in cpld_mdio.hpp.
class Cpld : public Node, private Registers {
public:
    /// Lines 0 to 7 are the bits of register 0x0D, lines 8 to 15 those of 0x0F.
    static constexpr unsigned kResetLines = 16;

    explicit Cpld(Board &board);

    /// What a register holds, without side effects.
    uint8_t &operator[](uint32_t reg) { return registers_[reg]; }

    /// From now on a read of the register gives what the hook returns. The latest hook wins.
    void on_read(uint32_t reg, std::function<uint8_t()> hook);

    /// Calls the hook after each write, when the register already holds `value`; the hook may change that.
    /// A register's hooks run in the order in which they were added.
    void on_write(uint32_t reg, std::function<void(uint8_t value, uint8_t previous)> hook);

    /// Calls the watcher whenever a write asserts (true) or releases (false) a reset line.
    void watch_reset(unsigned line, std::function<void(bool asserted)> watcher);
    [[nodiscard]] bool in_reset(unsigned line) const;

    /// Accesses by either path.
    bool logging = false;
    std::vector<CpldAccess> log;

    /// The writes in the log.
    [[nodiscard]] std::vector<CpldAccess> writes() const;

    int32_t read(uint64_t offset, std::span<uint8_t> bytes) override;
    int32_t write(uint64_t offset, std::span<const uint8_t> bytes) override;

private:
    uint32_t load(uint32_t offset, size_t width) override;
    void store(uint32_t offset, size_t width, uint32_t value) override;

    uint8_t read_register(uint32_t reg);
    void write_register(uint32_t reg, uint8_t value);
    void fit_reset_bank(unsigned bank);

    std::span<uint8_t> registers_;
    std::map<uint32_t, std::function<uint8_t()>> read_hooks_;
    std::multimap<uint32_t, std::function<void(uint8_t, uint8_t)>> write_hooks_;
    std::array<std::vector<std::function<void(bool)>>, kResetLines> reset_watchers_;
};

}  // namespace sim
