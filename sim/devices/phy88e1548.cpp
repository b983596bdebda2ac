/*
 * Models a multi-port PHY with paged registers and wires a pair of such chips to their buses.
 * Clause-22 accesses use the port's current page, clause-45 accesses can name a page in the
 * address, and both reach load() and store(), which apply the side effects; reg() gives the same
 * cells without them. Plugging, power bits and reset go through show_link(), which derives the
 * status registers from the cable and the control bits. One LinkCryptSpace serves all ports of a
 * chip.
 */
#include "sim/devices/phy88e1548.hpp"

#include <utility>

#include "sim/devices/cpld_mdio.hpp"
#include "sim/devices/smi.hpp"

namespace sim {
namespace {

constexpr uint8_t kCopperPage = 0;
constexpr uint8_t kFiberPage = 1;
constexpr uint8_t kQsgmiiPage = 4;
constexpr uint8_t kTestPage = 6;
constexpr uint8_t kLinkCryptPage = 16;
constexpr uint8_t kGeneralPage = 18;

constexpr uint8_t kControl = 0;
constexpr uint8_t kStatus = 1;
constexpr uint8_t kIdentifier1 = 2;
constexpr uint8_t kIdentifier2 = 3;
constexpr uint8_t kAdvertisement = 4;
constexpr uint8_t kGigabitControl = 9;
constexpr uint8_t kGigabitStatus = 10;
constexpr uint8_t kSpecificControl = 16;
constexpr uint8_t kSpecificStatus = 17;
constexpr uint8_t kInterruptEnable = 18;
constexpr uint8_t kInterruptStatus = 19;
constexpr uint8_t kMode = 20;
constexpr uint8_t kPageRegister = 22;
constexpr uint8_t kPortInterrupts = 23;

constexpr uint8_t kLinkCryptReadAddress = 0;
constexpr uint8_t kLinkCryptWriteAddress = 1;
constexpr uint8_t kLinkCryptLow = 2;
constexpr uint8_t kLinkCryptHigh = 3;

constexpr uint16_t kReset = 0x8000;
constexpr uint16_t kPowerDown = 0x0800;
constexpr uint16_t kRestartAutoNeg = 0x0200;
constexpr uint16_t kTransmitterDown = 0x0004;
constexpr uint16_t kLatchedLink = 0x0004;
constexpr uint16_t kMaster = 0x4000;
constexpr uint16_t kFullDuplex = 0x2000;
constexpr uint16_t kUpAndResolved = 0x0C00;
constexpr uint16_t kNoEnergy = 0x0010;
constexpr uint16_t kLinkChanged = 0x0400;

constexpr std::array kSides{Phy88e1548::Side::kCopper, Phy88e1548::Side::kFiber};

// The enumerator's value doubles as the register page and as the index into a port's cables.
constexpr uint8_t page_of(Phy88e1548::Side side)
{
    return static_cast<uint8_t>(side);
}

bool is_read_only(uint8_t page, uint8_t number)
{
    return page <= kFiberPage &&
           (number == kStatus || number == kIdentifier1 || number == kIdentifier2 ||
            number == kGigabitStatus || number == kSpecificStatus || number == kInterruptStatus);
}

bool has_reset_bit(uint8_t page, uint8_t number)
{
    if (number == kMode) return page == kTestPage || page == kGeneralPage;
    return number == kControl && (page <= kFiberPage || page == kQsgmiiPage);
}

bool is_in_page_window(uint8_t mmd, uint16_t number)
{
    // The window lays out 256 pages of 32 registers from 0x8000: 0x8031 is page 1, register 17.
    // Callers take the page from number / 32, where the cast to eight bits removes the 1024 that
    // the base adds.
    return mmd == 3 && number >= 0x8000 && number < 0x8000 + 256 * 32;
}

}  // namespace

void LinkCryptSpace::attach(uint16_t first, uint32_t count, Unit &unit)
{
    ranges_.push_back({first, count, &unit});
}

LinkCryptSpace::Unit *LinkCryptSpace::unit_at(uint16_t address) const
{
    // Searched from the newest, so a range attached later hides an earlier one where they overlap.
    for (auto range = ranges_.rbegin(); range != ranges_.rend(); ++range) {
        if (address - range->first < range->count) return range->unit;
    }
    return nullptr;
}

uint32_t LinkCryptSpace::read(uint16_t address)
{
    Unit *unit = unit_at(address);
    return unit != nullptr ? unit->read(address) : word(address);
}

void LinkCryptSpace::write(uint16_t address, uint32_t value)
{
    if (Unit *unit = unit_at(address)) return unit->write(address, value);
    word(address) = value;
}

uint32_t &LinkCryptSpace::word(uint16_t address)
{
    // The first use of an address creates its word as 0, so a read before any write gives 0.
    return words_[address];
}

void LinkCryptSpace::reset()
{
    // Zeroed in place, so references from word() stay valid. A unit attached for several ranges is
    // reset once for each.
    for (auto &[address, value] : words_) value = 0;
    for (const Range &range : ranges_) range.unit->reset();
}

void Phy88e1548::plug(unsigned port, Side side, Link link)
{
    ports_.at(port).cables[page_of(side)].link = link;
    show_link(port, side);
}

void Phy88e1548::unplug(unsigned port, Side side)
{
    ports_.at(port).cables[page_of(side)].link.reset();
    show_link(port, side);
}

// Writes through reg(), since store() refuses the identifier registers. Model 29 gives 0x0DD0 in
// the second one.
void Phy88e1548::set_model(uint16_t model)
{
    model_ = model;
    for (unsigned port = 0; port < kPorts; ++port) {
        for (const Side side : kSides) {
            reg(port, page_of(side), kIdentifier1) = 0x0141;
            reg(port, page_of(side), kIdentifier2) = static_cast<uint16_t>(0x0C00 | model << 4);
        }
    }
}

// Restores the default values but leaves cables plugged in and the soft-reset counts as they are.
// A plugged side therefore comes up again at once and flags a link change in its interrupt status.
void Phy88e1548::reset()
{
    for (unsigned port = 0; port < kPorts; ++port) {
        page(port) = kCopperPage;
        for (auto &[number, registers] : ports_[port].pages) registers.fill(0);
        reg(port, kCopperPage, kStatus) = 0x7949;
        reg(port, kCopperPage, kAdvertisement) = 0x01E1;
        reg(port, kCopperPage, kGigabitControl) = 0x0300;
        reg(port, kCopperPage, kSpecificControl) = 0x3060;
        reg(port, kFiberPage, kStatus) = 0xC149;
        reg(port, kFiberPage, kAdvertisement) = 0x0060;
        reg(port, kQsgmiiPage, kControl) = 0x1140;
        for (const Side side : kSides) {
            // The control register must be set before show_link(), which takes the power-down bit
            // from it.
            reg(port, page_of(side), kControl) = 0x1140;
            ports_[port].cables[page_of(side)].up = false;
            show_link(port, side);
        }
    }
    // The identifiers were zeroed with the pages and have to be written again.
    set_model(model_);
    for (auto &[address, value] : mmds_) value = 0;
    link_crypt.reset();
}

uint16_t &Phy88e1548::reg(unsigned port, uint8_t page, uint8_t number)
{
    // Register 22 is one cell per port, seen from whatever page is selected; otherwise a caller
    // could not find its way back from a page.
    return number == kPageRegister ? ports_.at(port).page : ports_.at(port).pages[page].at(number);
}

unsigned Phy88e1548::soft_resets(unsigned port, uint8_t page) const
{
    const auto &counts = ports_.at(port).soft_resets;
    // contains() comes first because at() throws for a page that has no count yet.
    return counts.contains(page) ? counts.at(page) : 0;
}

uint16_t Phy88e1548::read(unsigned port, uint8_t number)
{
    return load(port, static_cast<uint8_t>(page(port)), number);
}

void Phy88e1548::write(unsigned port, uint8_t number, uint16_t value)
{
    store(port, static_cast<uint8_t>(page(port)), number, value);
}

uint16_t Phy88e1548::read45(unsigned port, uint8_t mmd, uint16_t number)
{
    if (!is_in_page_window(mmd, number)) return mmd_reg(port, mmd, number);
    return load(port, static_cast<uint8_t>(number / 32), number % 32);
}

void Phy88e1548::write45(unsigned port, uint8_t mmd, uint16_t number, uint16_t value)
{
    if (is_in_page_window(mmd, number))
        return store(port, static_cast<uint8_t>(number / 32), number % 32, value);
    mmd_reg(port, mmd, number) = value;
}

uint16_t Phy88e1548::load(unsigned port, uint8_t page, uint8_t number)
{
    // On the copper page, register 23 answers for the whole chip, whichever port is asked.
    if (page == kCopperPage && number == kPortInterrupts) return pending_interrupts();
    uint16_t &held = reg(port, page, number);
    // The value is taken before the side effects. After the link comes up, the first status read
    // still shows the latched "down" and the second shows the link. A read of the interrupt status
    // returns the flags and clears them.
    const uint16_t value = held;
    if (page <= kFiberPage && number == kStatus && ports_[port].cables[page].up) held |= kLatchedLink;
    if (page <= kFiberPage && number == kInterruptStatus) held = 0;
    return value;
}

void Phy88e1548::store(unsigned port, uint8_t page, uint8_t number, uint16_t value)
{
    if (is_read_only(page, number)) return;
    if (has_reset_bit(page, number)) {
        if ((value & kReset) != 0) ++ports_.at(port).soft_resets[page];
        // The reset bit clears itself unless soft_resets_hang is set. Writing 0x9140 to the copper
        // control register counts one reset and leaves 0x1140; the port's settings are not put
        // back to their defaults.
        if (!soft_resets_hang) value &= ~kReset;
        if (number == kControl) value &= ~kRestartAutoNeg;
    }
    reg(port, page, number) = value;
    // Both calls below read the registers back, so the value must be stored first.
    if (page == kLinkCryptPage) access_link_crypt(port, number);
    if (page <= kFiberPage && (number == kControl || number == kSpecificControl)) follow_power(port);
}

// An indirect way to 32-bit words. Writing the read address fetches a word into the low and high
// registers at once. For a write, the address and the low half must be in place before the high
// half, since storing that one triggers it: 0x12345678 goes as 0x5678, then 0x1234.
void Phy88e1548::access_link_crypt(unsigned port, uint8_t written)
{
    auto &window = ports_[port].pages[kLinkCryptPage];
    if (written == kLinkCryptReadAddress) {
        const uint32_t value = link_crypt.read(window[kLinkCryptReadAddress]);
        window[kLinkCryptLow] = static_cast<uint16_t>(value);
        window[kLinkCryptHigh] = static_cast<uint16_t>(value >> 16);
    } else if (written == kLinkCryptHigh) {
        link_crypt.write(window[kLinkCryptWriteAddress],
                         uint32_t{window[kLinkCryptHigh]} << 16 | window[kLinkCryptLow]);
    }
}

bool Phy88e1548::should_be_up(unsigned port, Side side)
{
    if (side == Side::kCopper && (reg(port, kCopperPage, kSpecificControl) & kTransmitterDown) != 0)
        return false;
    return ports_[port].cables[page_of(side)].link && (reg(port, page_of(side), kControl) & kPowerDown) == 0;
}

void Phy88e1548::follow_power(unsigned port)
{
    for (const Side side : kSides) {
        // show_link() latches the status low and flags a change even for a link that stays up, so
        // a control write that leaves the link state alone must not reach it.
        if (should_be_up(port, side) != ports_[port].cables[page_of(side)].up) show_link(port, side);
    }
}

/// Every change of a link passes through "down", so it latches the status bit low.
void Phy88e1548::show_link(unsigned port, Side side)
{
    const uint8_t page = page_of(side);
    Cable &cable = ports_[port].cables[page];
    // A side that was down and stays down flags no interrupt. One that was up and stays up does,
    // as when plug() replaces the link of a live cable.
    const bool was_up = std::exchange(cable.up, should_be_up(port, side));
    if (was_up || cable.up) reg(port, page, kInterruptStatus) |= kLinkChanged;
    reg(port, page, kStatus) &= ~kLatchedLink;

    uint16_t status = kNoEnergy;
    if (cable.up) {
        // The speed goes into the top two bits: a speed value of 2 with full duplex gives 0xAC00.
        status = static_cast<uint16_t>(static_cast<unsigned>(cable.link->speed) << 14 | kUpAndResolved);
        if (cable.link->full_duplex) status |= kFullDuplex;
    }
    reg(port, page, kSpecificStatus) = status;
    reg(port, page, kGigabitStatus) = cable.up && cable.link->master ? kMaster : 0;
}

uint16_t Phy88e1548::pending_interrupts()
{
    uint16_t ports = 0;
    for (unsigned port = 0; port < kPorts; ++port) {
        for (const Side side : kSides) {
            const uint8_t page = page_of(side);
            // Goes through reg(), not load(), so building the summary clears no flags. Port 1
            // alone gives 0x0002.
            if ((reg(port, page, kInterruptStatus) & reg(port, page, kInterruptEnable)) != 0)
                ports |= 1 << port;
        }
    }
    return ports;
}

/// One port's place on an MDIO bus.
class Phy88e1548Pair::Pins : public MdioDevice {
public:
    Pins(Phy88e1548 &chip, unsigned port) : chip_(chip), port_(port) {}

    uint16_t read22(uint8_t reg) override { return chip_.read(port_, reg); }
    void write22(uint8_t reg, uint16_t value) override { chip_.write(port_, reg, value); }
    uint16_t read45(uint8_t mmd, uint16_t reg) override { return chip_.read45(port_, mmd, reg); }
    void write45(uint8_t mmd, uint16_t reg, uint16_t value) override
    {
        chip_.write45(port_, mmd, reg, value);
    }

private:
    Phy88e1548 &chip_;
    unsigned port_;
};

Phy88e1548Pair::Phy88e1548Pair(Board &board)
{
    for (unsigned index = 0; index < chips.size(); ++index) {
        Phy88e1548 &chip = chips[index];
        for (unsigned port = 0; port < Phy88e1548::kPorts; ++port) {
            // The buses refer to this object by address, so it has an allocation of its own and
            // does not move when pins_ grows.
            Pins &pins = *pins_.emplace_back(std::make_unique<Pins>(chip, port));
            const auto address = static_cast<uint8_t>(kBaseAddresses[index] + port);
            board.device<CpldMdio>().channels[index].attach(address, pins);
            // The same pins sit on a second bus, so both masters work on one set of registers.
            board.device<Smi>().cpld[1].channels[index + 1].attach(address, pins);
        }
        // The argument is ignored: the chip resets at each call, whichever state is reported.
        board.device<Cpld>().watch_reset(index + 1, [&chip](bool /*asserted*/) { chip.reset(); });
    }
}

// Defaulted here, where Pins is complete, because destroying the pointers in pins_ needs its
// definition.
Phy88e1548Pair::~Phy88e1548Pair() = default;

}  // namespace sim
