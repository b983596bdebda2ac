/*
 * Tests the console bridge between the terminal on /dev/ttyS0 and the card line on /dev/ttyS1,
 * along with the functions that set the format and speed of a line. Once its card line is open,
 * sol_boardclient() ends the process instead of returning, so bridge() runs it in a child where a
 * helper thread plays the user. The tests then compare the exit status, the bytes that reached the
 * far ends and the console text.
 */
#include "bsp/sol.h"
#include "sim/devices/serial.hpp"
#include "tests/support/board_test.hpp"

namespace {

class Serial : public BoardTest {
protected:
    /// Runs the bridge in a child, with `user` at the far ends once it is up. Returns the exit status.
    int bridge(const std::function<void()> &user = [] {})
    {
        // Two guards keep a broken bridge from passing or hanging. If the child still lives 10 ms
        // after `user` is done, the helper reports it and cuts the power; if sol_boardclient()
        // returns, that is reported too.
        return in_own_process([&] {
            board.time.start([&] {
                user();
                let_bridge_run();
                ADD_FAILURE() << "the bridge did not end";
                sim::Board::cut_power();
            });
            sol_boardclient(1);
            ADD_FAILURE() << "the bridge returned";
        });
    }

    void let_bridge_run() { board.time.sleep(10ms); }

    sim::SerialPort &terminal = board.device<sim::SerialPorts>().console;
    sim::SerialPort &card = board.device<sim::SerialPorts>().card_line;
};

TEST_F(Serial, FormatsBecomeTerminalFlags)
{
    // 's' adds no parity bit, so it leaves just CS7 | CSTOPB. 'n' and 'N' give the same control
    // flags, but only the lower-case letter leaves INPCK off.
    const struct {
        int data_bits, stop_bits, parity;
        tcflag_t control, input;
    } cases[] = {
        {7, 2, 'o', CS7 | CSTOPB | PARENB | PARODD, INPCK},
        {8, 1, 'E', CS8 | PARENB, INPCK},
        {8, 1, 'n', CS8, 0},
        {8, 1, 'N', CS8, INPCK},
        {7, 2, 's', CS7 | CSTOPB, INPCK},
    };
    const int port = OpenDev("/dev/ttyS1");
    for (const auto &[data_bits, stop_bits, parity, control, input] : cases) {
        EXPECT_EQ(set_Parity(port, data_bits, stop_bits, parity), 1);
        EXPECT_EQ(card.settings.c_cflag & (CSIZE | CSTOPB | PARENB | PARODD), control) << char(parity);
        EXPECT_EQ(card.settings.c_iflag, input) << char(parity);
    }
    // VTIME counts tenths of a second, so 150 is a read timeout of 15 seconds.
    EXPECT_EQ(card.settings.c_cc[VTIME], 150);

    // Failure is 0 here and success 1. The last message goes on with the system's own error text,
    // so only its beginning is compared.
    internal::CaptureStderr();
    EXPECT_EQ(set_Parity(port, 6, 1, 'n'), 0);
    EXPECT_EQ(set_Parity(port, 8, 1, 'x'), 0);
    EXPECT_EQ(set_Parity(port, 8, 3, 'n'), 0);
    EXPECT_EQ(set_Parity(-1, 8, 1, 'n'), 0);
    EXPECT_THAT(
        internal::GetCapturedStderr(),
        StartsWith("Unsupported data size\nUnsupported parity\nUnsupported stop bits\nSetupSerial 1: "));

    set_speed(port, 300);
    // This speed is not supported, and the line keeps the 300 set before.
    set_speed(port, 115200);
    EXPECT_EQ(cfgetospeed(&card.settings), speed_t{B300});
}

TEST_F(Serial, BridgeCarriesBytesBothWaysUntilCtrlD)
{
    // Bytes that wait on the line before the bridge starts are dropped: they are missing from what
    // the terminal receives.
    card.send("left over");
    ASSERT_TRUE(card.readable());
    terminal.readable();  // the child shares the lines that exist

    EXPECT_EQ(bridge([&] {
                  EXPECT_EQ(cfgetospeed(&terminal.settings), speed_t{B9600});
                  EXPECT_EQ(cfgetispeed(&card.settings), speed_t{B9600});
                  // One transfer is cut short, yet "show\r" has to arrive whole.
                  card.short_transfers.fail_next();
                  terminal.send("show\r");
                  let_bridge_run();
                  // Ctrl+D from the card is ordinary data and is passed on.
                  card.send("ok\x04\xFF");
                  let_bridge_run();
                  // Ctrl+D from the terminal ends the bridge, and the "ab" read together with it
                  // never reaches the card.
                  terminal.send("ab\x04");
              }),
              0);
    EXPECT_EQ(card.received(), "show\r");
    EXPECT_EQ(terminal.received(), "ok\x04\xFF");
    EXPECT_EQ(console(), "Press Ctrl+D to EXIT\n");
}

TEST_F(Serial, BridgeEndsWhenALineFails)
{
    EXPECT_EQ(bridge([&] { terminal.hang_up(); }), 0);
    EXPECT_EQ(bridge([&] { card.hang_up(); }), 0);
    EXPECT_EQ(bridge([&] { card.exception = true; }), 0);
    EXPECT_EQ(bridge([&] {  // a read of 0 bytes
                  // The input vanishes just before the bridge accesses it, so a line reported as
                  // readable yields 0 bytes, which also ends the bridge.
                  terminal.before_access = [&](const sim::Access &) { terminal.flush(TCIFLUSH); };
                  terminal.send("x");
              }),
              0);
}

TEST_F(Serial, FailedSetUpEndsTheProcessWithStatus1)
{
    // The faults pile up from the last set-up step back to the first, so each run stops one step
    // earlier than the run before. The failed allocation prints nothing, hence three messages for
    // four runs.
    board.allocations.fail_next();
    EXPECT_EQ(bridge(), 1);
    card.settings_fault.fail_always();
    EXPECT_EQ(bridge(), 1);
    terminal.settings_fault.fail_always();
    EXPECT_EQ(bridge(), 1);
    board.files.remove("/dev/ttyS0");
    EXPECT_EQ(bridge(), 1);
    EXPECT_EQ(console(),
              "Set Parity Error for ttySn!\nSet Parity Error for ttyS0!\nCan't Open Serial Port ttyS0!\n");

    // Without the card line the function returns to its caller, so no child is needed.
    board.files.remove("/dev/ttyS1");
    sol_boardclient(1);
    EXPECT_EQ(console(), "\r\nCan't Open Serial Port!\r\n");
}

}  // namespace
