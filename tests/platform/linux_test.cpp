// The Linux platform layer against real files, mappings, clocks and threads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <npth.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "bsp/support/file.hpp"
#include "bsp/support/window.hpp"

namespace {

using namespace bsp;
using namespace std::chrono_literals;

class LinuxPlatform : public testing::Test {
protected:
    // nPth lets one thread run at a time and must be initialised before any other of its calls;
    // the thread that does so holds the turn from then on.
    static void SetUpTestSuite() { npth_init(); }

    LinuxPlatform()
    {
        // mkstemp replaces the X characters in place, so it needs the string's own buffer. The
        // file gets two pages of zeros, the second of which is mapped at offset 4096 below.
        const int descriptor = mkstemp(path.data());
        EXPECT_EQ(ftruncate(descriptor, 8192), 0);
        close(descriptor);
    }
    ~LinuxPlatform() override { unlink(path.c_str()); }

    template <typename Action>
    static std::chrono::nanoseconds time_of(Action action)
    {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::steady_clock::now() - start;
    }

    std::string path = testing::TempDir() + "bsp-platform-XXXXXX";
};

TEST_F(LinuxPlatform, SetsUpFlushesAndWatchesATerminal)
{
    const File far_end = File::open("/dev/ptmx", O_RDWR | O_NOCTTY);
    // The terminal side of the pair can only be opened once it has been unlocked. O_NOCTTY keeps
    // either end from becoming the controlling terminal of the test.
    ASSERT_EQ(unlockpt(far_end.descriptor()), 0);
    const File port = File::open(ptsname(far_end.descriptor()), O_RDWR | O_NOCTTY);

    termios settings{};
    ASSERT_EQ(platform::get_terminal(port.descriptor(), settings), 0);
    // Raw mode is needed for the rest of the test: in line mode "stale" would not be readable
    // without a newline, and its echo would make the far end readable too.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B2400);
    ASSERT_EQ(platform::set_terminal(port.descriptor(), settings), 0);
    termios applied{};
    tcgetattr(port.descriptor(), &applied);
    EXPECT_EQ(cfgetospeed(&applied), speed_t{B2400});

    far_end.write("stale", 5);
    platform::Watch watches[] = {{far_end.descriptor()}, {port.descriptor()}};
    ASSERT_TRUE(platform::wait_for_input(watches));
    EXPECT_FALSE(watches[0].readable);
    EXPECT_TRUE(watches[1].readable);
    EXPECT_FALSE(watches[1].exception);

    // The discarded bytes were already waiting, so the read below must return the later "x" alone.
    EXPECT_EQ(platform::flush_terminal(port.descriptor(), TCIFLUSH), 0);
    far_end.write("x", 1);
    char text[8] = {};
    port.read(text, sizeof text - 1);
    EXPECT_STREQ(text, "x");

    // Neither value fits into an fd_set, where it would touch memory outside the set; the wait has
    // to refuse both.
    for (const int unusable : {-1, FD_SETSIZE}) {
        watches[0].descriptor = unusable;
        EXPECT_FALSE(platform::wait_for_input(watches));
    }
}

TEST_F(LinuxPlatform, TasksRunWhileTheCallerWaitsForInput)
{
    // The pipe is static because a lambda without captures is needed for the thread's function
    // pointer.
    static int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const auto task = [](void *) -> void * {
        platform::write(ends[1], "x", 1);
        return nullptr;
    };
    pthread_t thread{};
    ASSERT_TRUE(platform::start_detached_thread(thread, 0x20000, task, nullptr));

    // SIGALRM ends the process by default, so a wait that blocks the task fails the run instead of
    // hanging it.
    alarm(10);  // a wait that keeps the turn never ends
    platform::Watch watches[] = {{ends[0]}};
    EXPECT_TRUE(platform::wait_for_input(watches));
    alarm(0);
    for (const int end : ends) close(end);
}

TEST_F(LinuxPlatform, MovesBytesAtOffsetsBeyondFourGibibytes)
{
    // The offset is 16 bytes beyond 2^32, so a 32-bit truncation would land at 16. The file stays
    // sparse and takes hardly any space.
    constexpr int64_t kFar = 0x1'0000'0010;
    const File file = File::open(path.c_str(), O_RDWR);
    ASSERT_TRUE(file.seek(kFar));
    EXPECT_EQ(file.write("ab", 2), 2);
    EXPECT_EQ(file.write_yielding("cd", 2), 2);
    EXPECT_EQ(platform::file_size(path.c_str()), kFar + 4);

    char text[8] = {};
    ASSERT_TRUE(file.seek(kFar + 1));
    EXPECT_EQ(file.read(text, 1), 1);
    // Six bytes are asked for but only two remain before the end of the file, so a short count is
    // expected and is no error.
    EXPECT_EQ(file.read_yielding(text + 1, 6), 2);
    EXPECT_STREQ(text, "bcd");
}

TEST_F(LinuxPlatform, PassesRequestsAndFailuresThrough)
{
    const File file = File::open(path.c_str(), O_RDONLY);
    int unread = 0;
    EXPECT_EQ(file.ioctl(FIONREAD, &unread), 0);
    // For a regular file the request gives the bytes from the position to the end, here the whole
    // file.
    EXPECT_EQ(unread, 8192);

    EXPECT_EQ(file.write_yielding("x", 1), -1);
    // Taking the turn back after the write must not disturb errno.
    EXPECT_EQ(errno, EBADF);
    // A writable shared mapping needs a descriptor opened for writing, and the failure arrives as
    // a null pointer instead of MAP_FAILED.
    EXPECT_EQ(platform::map(file.descriptor(), 4096, 0), nullptr);
    EXPECT_FALSE(File::open((path + ".missing").c_str(), O_RDONLY));
    EXPECT_EQ(platform::file_size((path + ".missing").c_str()), -1);
}

TEST_F(LinuxPlatform, StoresReachTheMappedPageInTheChosenByteOrder)
{
    const File file = File::open(path.c_str(), O_RDWR);
    const Window window(platform::map(file.descriptor(), 4096, 4096));
    ASSERT_TRUE(window);
    window.store_be32(0, 0x01020304);
    window.store_le32(4, 0x01020304);
    // Both bytes are equal, so the check holds whichever byte order the 16-bit access has.
    window.store16(8, 0x5555);
    window.store8(10, 0x77);

    uint8_t bytes[12] = {};
    ASSERT_TRUE(file.seek(4096));
    ASSERT_EQ(file.read(bytes, sizeof bytes), 12);
    EXPECT_THAT(bytes, testing::ElementsAre(1, 2, 3, 4, 4, 3, 2, 1, 0x55, 0x55, 0x77, 0));
    // The word was stored in little-endian order, so reading it as big-endian shows it reversed.
    EXPECT_EQ(window.load_be32(4), 0x04030201U);
    EXPECT_EQ(window.load16(8), 0x5555);
    EXPECT_EQ(window.load8(10), 0x77);
}

TEST_F(LinuxPlatform, WaitsLastAtLeastAsLongAsAsked)
{
    // Only lower bounds are checked, as a busy machine may stretch any wait.
    EXPECT_GE(time_of([] { platform::sleep_us(20'000); }), 20ms);
    EXPECT_GE(time_of([] { platform::spin_us(20'000); }), 20ms);
#ifndef __powerpc__  // the emulator has no alternate time base
    // This holds as long as the counter advances at most once per nanosecond.
    EXPECT_GE(time_of([] { platform::spin_cycles(20'000'000); }), 20ms);
#endif
}

TEST_F(LinuxPlatform, ATaskRunsOnlyWhileTheCallerWaitsAndThenContendsForMutexes)
{
    static pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    // A plain variable is enough, since the two threads never run at the same time and change over
    // inside the library.
    static enum { kCreated, kHolding, kAskedToLeave } stage = kCreated;
    const auto task = [](void *) -> void * {
        platform::name_this_thread("a name that is too long");
        platform::lock(mutex);
        for (stage = kHolding; stage == kHolding;) platform::sleep_us(1000);
        platform::unlock(mutex);
        return nullptr;
    };

    pthread_t thread{};
    ASSERT_TRUE(platform::start_detached_thread(thread, 0x20000, task, nullptr));
    // Spinning keeps the turn, so even after 20 ms the new thread has not begun; the sleep in the
    // next loop gives the turn away.
    platform::spin_us(20'000);
    EXPECT_EQ(stage, kCreated);
    while (stage == kCreated) platform::sleep_us(1000);

    char name[32] = {};
    pthread_getname_np(thread, name, sizeof name);
    // Linux keeps 15 characters of a thread name and a terminator, so the longer name has to be
    // cut instead of refused.
    EXPECT_STREQ(name, "a name that is ");
    EXPECT_EQ(platform::lock_within(mutex, 0), ETIMEDOUT);
    // The 10 ms of tolerance allow for a deadline and a measurement taken from different clocks.
    EXPECT_GE(time_of([] { EXPECT_EQ(platform::lock_within(mutex, 1), ETIMEDOUT); }), 990ms);

    stage = kAskedToLeave;
    // The largest timeout must not overflow into a deadline in the past, which would give
    // ETIMEDOUT while the task is still leaving.
    EXPECT_EQ(platform::lock_within(mutex, INT32_MAX), 0);
    EXPECT_EQ(platform::unlock(mutex), 0);
}

}  // namespace

int main(int argc, char **argv)
{
    // This also initialises GoogleTest and removes the flags of both from the arguments.
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
