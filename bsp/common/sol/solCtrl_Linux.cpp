// The serial ports' set-up and the bridge between them.
#include <algorithm>
#include <iterator>

#include "bsp/sol.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/console.hpp"
#include "bsp/support/file.hpp"

using namespace bsp;

namespace {

constexpr int name_arr[] = {38400, 19200, 9600, 4800, 2400, 1200, 300};
constexpr speed_t speed_arr[] = {B38400, B19200, B9600, B4800, B2400, B1200, B300};
static_assert(std::size(name_arr) == std::size(speed_arr));

constexpr cc_t kReadTimeoutTenths = 150;
constexpr size_t kChunkBytes = 4096;
constexpr uint8_t kCtrlD = 0x04;

bool choose_parity(tcflag_t &control, int parity)
{
    switch (parity) {
        case 'n':
        case 'N':
        case 's':
        case 'S': control &= ~PARENB; return true;
        case 'o':
        case 'O': control |= PARENB | PARODD; return true;
        case 'e':
        case 'E': control = (control | PARENB) & ~PARODD; return true;
        default: return false;
    }
}

/// @return why the format cannot be had, or nullptr.
const char *choose_format(termios &settings, int data_bits, int stop_bits, int parity)
{
    if (data_bits != 7 && data_bits != 8) return "Unsupported data size\n";
    if (!choose_parity(settings.c_cflag, parity)) return "Unsupported parity\n";
    if (stop_bits != 1 && stop_bits != 2) return "Unsupported stop bits\n";

    settings.c_cflag &= ~(CSIZE | CSTOPB);
    settings.c_cflag |= (data_bits == 7 ? CS7 : CS8) | (stop_bits == 2 ? CSTOPB : 0);
    settings.c_iflag = parity == 'n' ? settings.c_iflag & ~INPCK : settings.c_iflag | INPCK;
    return nullptr;
}

bool set_9600_8n1(int port)
{
    set_speed(port, 9600);
    return set_Parity(port, 8, 1, 'N') != 0;
}

/// Empty when the line has failed or hung up.
std::span<const uint8_t> receive(int port, std::span<uint8_t> buffer)
{
    return buffer.first(std::max(platform::read(port, buffer.data(), buffer.size()), 0));
}

/// A chunk takes seconds at 9600 bit/s, so the tasks run meanwhile.
bool send(int port, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const int32_t sent = platform::write_yielding(port, bytes.data(), bytes.size());
        if (sent <= 0) return false;
        bytes = bytes.subspan(sent);
    }
    return true;
}

/// Waits for bytes and passes them on. False when the bridge is to end.
bool relay_once(int console, int card, std::span<uint8_t> buffer)
{
    platform::Watch watches[] = {{console}, {card}};
    const auto &[on_console, on_card] = watches;
    if (!platform::wait_for_input(watches) || on_console.exception || on_card.exception) return false;

    if (on_console.readable) {
        const auto typed = receive(console, buffer);
        if (typed.empty() || std::ranges::count(typed, kCtrlD) != 0 || !send(card, typed)) return false;
    }
    if (on_card.readable) {
        const auto answer = receive(card, buffer);
        if (answer.empty() || !send(console, answer)) return false;
    }
    return true;
}

/// @return the process's exit status.
uint32_t run_bridge(int card)
{
    const int console = OpenDev("/dev/ttyS0");
    if (console <= 0) return fail_with_line("Can't Open Serial Port ttyS0!");
    if (!set_9600_8n1(console)) return fail_with_line("Set Parity Error for ttyS0!");
    if (!set_9600_8n1(card)) return fail_with_line("Set Parity Error for ttySn!");

    const Buffer<> buffer(kChunkBytes);
    if (!buffer) return kFailed;
    puts("Press Ctrl+D to EXIT");
    while (relay_once(console, card, buffer.span())) {
    }
    return kOk;
}

}  // namespace

int OpenDev(const char *Dev)
{
    File port = File::open(Dev, O_RDWR);
    if (!port) perror("\r\nCan't Open Serial Port!\r\n");
    return port.release();
}

void set_speed(int fd, int speed)
{
    termios settings{};
    platform::get_terminal(fd, settings);
    for (size_t row = 0; row < std::size(name_arr); ++row) {
        platform::flush_terminal(fd, TCIOFLUSH);
        if (name_arr[row] != speed) continue;

        cfsetispeed(&settings, speed_arr[row]);
        cfsetospeed(&settings, speed_arr[row]);
        if (platform::set_terminal(fd, settings) != 0) perror("tcsetattr fd1");
        return;
    }
}

int set_Parity(int fd, int databits, int stopbits, int parity)
{
    termios settings{};
    if (platform::get_terminal(fd, settings) != 0) {
        perror("SetupSerial 1");
        return 0;
    }
    if (const char *complaint = choose_format(settings, databits, stopbits, parity)) {
        fputs(complaint, stderr);
        return 0;
    }
    settings.c_cc[VTIME] = kReadTimeoutTenths;
    settings.c_cc[VMIN] = 0;

    platform::flush_terminal(fd, TCIFLUSH);
    if (platform::set_terminal(fd, settings) != 0) {
        perror("SetupSerial 3");
        return 0;
    }
    return 1;
}

void sol_ttyclient(int fd)
{
    platform::end_process(static_cast<int>(run_bridge(fd)));
}

void sol_boardclient(uint32_t /*ulSlotNum*/)
{
    const int card = OpenDev("/dev/ttyS1");
    if (card < 0) {
        puts("\r\nCan't Open Serial Port!\r");
        return;
    }
    sol_ttyclient(card);
}
