/*
 * Backs a simulated serial port with a pty pair: the device's reads and writes use the near end,
 * while a test plays the other side through send(), received() and hang_up(). Each operation that
 * needs the line calls connect() first, which opens it once.
 */
#include "sim/devices/serial.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace sim {
namespace {

bool has_input(int descriptor)
{
    pollfd watch{descriptor, POLLIN, 0};
    // A hang-up or an error also makes poll() return a positive count, though only POLLIN is
    // requested. A negative descriptor is ignored and gives no input.
    return poll(&watch, 1, 1) > 0;
}

int32_t count_or_error(ssize_t count)
{
    return count < 0 ? -errno : static_cast<int32_t>(count);
}

}  // namespace

SerialPort::SerialPort()
{
    settings.c_cflag = CS8 | CREAD | CLOCAL;
    cfsetspeed(&settings, B115200);
}

SerialPort::~SerialPort()
{
    hang_up();
    if (near_end_ >= 0) ::close(near_end_);
}

void SerialPort::connect()
{
    // The near end stays open after hang_up(), so a line that has hung up is not opened again.
    if (near_end_ >= 0) return;
    near_end_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (near_end_ >= 0 && unlockpt(near_end_) == 0) far_end_ = ::open(ptsname(near_end_), O_RDWR | O_NOCTTY);

    termios raw{};
    // If opening failed, far_end_ is still -1 and this call fails as well.
    if (tcgetattr(far_end_, &raw) != 0) throw std::system_error(errno, std::generic_category(), "no pty");
    // Without raw mode the terminal layer would echo the input and translate line ends.
    cfmakeraw(&raw);
    tcsetattr(far_end_, TCSANOW, &raw);
}

int32_t SerialPort::read(uint64_t /*offset*/, std::span<uint8_t> bytes)
{
    return readable() ? count_or_error(::read(near_end_, bytes.data(), bytes.size())) : 0;
}

int32_t SerialPort::write(uint64_t /*offset*/, std::span<const uint8_t> bytes)
{
    connect();
    return count_or_error(::write(near_end_, bytes.data(), bytes.size()));
}

void SerialPort::flush(int queues)
{
    connect();
    if (queues != TCOFLUSH) tcflush(near_end_, TCIFLUSH);
}

bool SerialPort::readable()
{
    connect();
    return has_input(near_end_);
}

void SerialPort::send(std::string_view text)
{
    connect();
    if (::write(far_end_, text.data(), text.size()) < 0)
        throw std::system_error(errno, std::generic_category());
}

std::string SerialPort::received()
{
    connect();
    std::string text;
    char chunk[256];
    // Polling before each read keeps it from blocking; the loop ends once no input arrives for a
    // millisecond.
    for (ssize_t count = 0; has_input(far_end_) && (count = ::read(far_end_, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, count);
    }
    return text;
}

void SerialPort::hang_up()
{
    if (far_end_ >= 0) ::close(std::exchange(far_end_, -1));
}

SerialPorts::SerialPorts(Board &board)
{
    board.files.add("/dev/ttyS0", console);
    board.files.add("/dev/ttyS1", card_line);
}

}  // namespace sim
