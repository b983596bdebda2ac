#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "sim/core/board.hpp"

namespace sim {

/// The 32-bit registers that a chip's four ports share: plain memory, except where a unit is attached.
class LinkCryptSpace {
public:
    /// Registers with side effects. A unit keeps its plain registers in the space's word().
    class Unit {
    public:
        virtual ~Unit() = default;
        virtual uint32_t read(uint16_t address) = 0;
        virtual void write(uint16_t address, uint32_t value) = 0;

        /// After a hardware reset, which has cleared the plain memory.
        virtual void reset() {}
    };

    /// Routes the accesses of a range to a unit. The latest attachment wins.
    void attach(uint16_t first, uint32_t count, Unit &unit);

    /// One access, as the library would make it.
    uint32_t read(uint16_t address);
    void write(uint16_t address, uint32_t value);

    /// The plain memory, without side effects.
    uint32_t &word(uint16_t address);

    void reset();

private:
    struct Range {
        uint32_t first;
        uint32_t count;
        Unit *unit;
    };

    [[nodiscard]] Unit *unit_at(uint16_t address) const;

    std::map<uint16_t, uint32_t> words_;
    std::vector<Range> ranges_;
};

/// A quad Gigabit PHY with a copper and a fiber side on each port.
class Phy88e1548 {
public:
    static constexpr unsigned kPorts = 4;

    /// A side's number is its register page.
    enum class Side { kCopper, kFiber };
    enum class Speed { k10, k100, k1000 };

    /// What a cable and the device at its other end settle on.
    struct Link {
        Speed speed = Speed::k1000;
        bool full_duplex = true;
        bool master = false;
    };

    Phy88e1548() { reset(); }

    /// A link is up while it is plugged and its side is powered. Plugging again changes it.
    void plug(unsigned port, Side side, Link link);
    void plug(unsigned port, Speed speed = Speed::k1000) { plug(port, Side::kCopper, {.speed = speed}); }
    void unplug(unsigned port, Side side = Side::kCopper);

    /// The model number in the identifier; an 88E1548P is 44.
    void set_model(uint16_t model);

    /// Hardware reset: every register as at power-on. The cables stay.
    void reset();

    /// A register, and the page register, without side effects.
    uint16_t &reg(unsigned port, uint8_t page, uint8_t number);
    uint16_t &page(unsigned port) { return ports_.at(port).page; }
    uint16_t &mmd_reg(unsigned port, uint8_t mmd, uint16_t number) { return mmds_[{port, mmd, number}]; }

    /// The soft resets so far through a page's reset bit.
    [[nodiscard]] unsigned soft_resets(unsigned port, uint8_t page) const;

    /// Clause-22 access to the selected page.
    uint16_t read(unsigned port, uint8_t number);
    void write(unsigned port, uint8_t number, uint16_t value);

    /// Clause-45 access. MMD 3 shows every page from 0x8000 on, 32 registers each.
    uint16_t read45(unsigned port, uint8_t mmd, uint16_t number);
    void write45(unsigned port, uint8_t mmd, uint16_t number, uint16_t value);

    LinkCryptSpace link_crypt;

    /// Reset bits stay set while this is.
    bool soft_resets_hang = false;

private:
    struct Cable {
        std::optional<Link> link;
        bool up = false;
    };

    struct Port {
        uint16_t page = 0;
        std::map<uint8_t, std::array<uint16_t, 32>> pages;
        std::map<uint8_t, unsigned> soft_resets;
        std::array<Cable, 2> cables;
    };

    uint16_t load(unsigned port, uint8_t page, uint8_t number);
    void store(unsigned port, uint8_t page, uint8_t number, uint16_t value);
    void access_link_crypt(unsigned port, uint8_t written);
    void show_link(unsigned port, Side side);
    void follow_power(unsigned port);
    bool should_be_up(unsigned port, Side side);
    uint16_t pending_interrupts();

    uint16_t model_ = 44;
    std::array<Port, kPorts> ports_;
    std::map<std::tuple<unsigned, uint8_t, uint16_t>, uint16_t> mmds_;
};

/// The board's two chips, at PHY addresses 16 and 28. Both MDIO paths reach them, and the CPLD resets them.
class Phy88e1548Pair {
public:
    static constexpr std::array<uint8_t, 2> kBaseAddresses{16, 28};

    explicit Phy88e1548Pair(Board &board);
    ~Phy88e1548Pair();

    std::array<Phy88e1548, 2> chips;

private:
    class Pins;

    std::vector<std::unique_ptr<Pins>> pins_;
};

}  // namespace sim
