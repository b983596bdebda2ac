#include "bsp/drv/phy/88e1548/transfers.hpp"

#include "bsp/drv/phy/88e1548/registers.hpp"
#include "bsp/drv/phy/88e1548/report.hpp"

namespace bsp::phy1548 {
namespace {

// The LinkCrypt page. Writing the read address fetches the data; writing the high half stores it.
constexpr uint16_t kReadAddress = 0;
constexpr uint16_t kWriteAddress = 1;
constexpr uint16_t kDataLow = 2;
constexpr uint16_t kDataHigh = 3;

template <typename Access>
uint32_t on_page(const PhyPath &path, uint16_t page, Access access, Place at = Place::here())
{
    const PageGuard guard(interrupt_channel(path));
    Transfers phy(path, at);
    const uint16_t kept_page = phy.read(kPageRegister);
    phy.write(kPageRegister, page);
    access(phy);
    phy.write(kPageRegister, kept_page);
    return phy.result();
}

}  // namespace

uint16_t Transfers::read(uint16_t number)
{
    if (failed_) return 0;
    uint16_t value = 0;
    uint32_t status = PHY1548_RET_FUNNULL;
    if (const auto read = path_.adapter.PHY1548_MdioRead)
        status = read(path_.link, address(), number, &value);
    if (status == 0) return value;
    fail("%s:%d:PHY1548_MdioRead error [%d]\n", status);
    return 0;
}

void Transfers::write(uint16_t number, uint16_t value)
{
    if (failed_) return;
    uint32_t status = PHY1548_RET_FUNNULL;
    if (const auto write = path_.adapter.PHY1548_MdioWrite)
        status = write(path_.link, address(), number, value);
    if (status != 0) fail("%s:%d:PHY1548_MdioWrite error [%d]\n", status);
}

void Transfers::write(std::span<const RegisterWrite> sequence)
{
    for (const RegisterWrite &row : sequence) write(row.number, row.value);
}

void Transfers::delay_ms(uint32_t milliseconds) const
{
    if (!failed_ && path_.adapter.PHY1548_DelayMs != nullptr) path_.adapter.PHY1548_DelayMs(milliseconds);
}

void Transfers::lock_adapter() const
{
    if (!failed_ && path_.adapter.PHY1548_MutexLock != nullptr) path_.adapter.PHY1548_MutexLock(path_.link);
}

void Transfers::unlock_adapter() const
{
    if (!failed_ && path_.adapter.PHY1548_MutexUnLock != nullptr)
        path_.adapter.PHY1548_MutexUnLock(path_.link);
}

void Transfers::fail(const char *format, uint32_t status)
{
    print(path_.adapter.PHY1548_DbgPrint, format, at_.file, at_.line, status);
    ++path_.mdio_errors;
    path_.last_error = path_.failure_code;
    unlock_adapter();
    failed_ = true;
}

uint32_t interrupt_channel(const PhyPath &path)
{
    return path.base_address == kChip1BaseAddress ? 1 : 0;
}

uint32_t read_paged(const PhyPath &path, uint16_t page, uint16_t number, uint16_t &value)
{
    uint16_t data = 0;
    const uint32_t result = on_page(path, page, [&](Transfers &phy) { data = phy.read(number); });
    if (result == 0) value = data;
    return result;
}

uint32_t write_paged(const PhyPath &path, uint16_t page, uint16_t number, uint16_t value)
{
    return on_page(path, page, [&](Transfers &phy) { phy.write(number, value); });
}

uint32_t modify_paged(const PhyPath &path, uint16_t page, uint16_t number, uint16_t value, uint16_t mask)
{
    return on_page(path, page,
                   [&](Transfers &phy) { phy.write(number, with_masked(phy.read(number), mask, value)); });
}

uint32_t read_link_crypt(const PhyPath &path, uint16_t address, uint32_t &value)
{
    uint32_t data = 0;
    const uint32_t result = on_page(path, kLinkCryptPage, [&](Transfers &phy) {
        phy.write(kReadAddress, address);
        const uint16_t low = phy.read(kDataLow);
        data = join_halves(phy.read(kDataHigh), low);
    });
    if (result == 0) value = data;
    return result;
}

uint32_t write_link_crypt(const PhyPath &path, uint16_t address, uint32_t value)
{
    return on_page(path, kLinkCryptPage, [&](Transfers &phy) {
        phy.write(kWriteAddress, address);
        phy.write(kDataLow, low_half(value));
        phy.write(kDataHigh, high_half(value));
    });
}

}  // namespace bsp::phy1548
