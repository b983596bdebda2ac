// The fixture, and the main() that gives each test a fresh process.
#include "tests/support/board_test.hpp"

#include <fcntl.h>
#include <fnmatch.h>
#include <npth.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <vector>

// A sanitizer's verdict must not pass for an exit status of the library's.
extern "C" const char *__asan_default_options()
{
    return "abort_on_error=1:allocator_may_return_null=1";
}

extern "C" const char *__ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

// The library's tasks never end, and at each exit the thread sanitizer would give them a second to finish.
// They wait for a turn that never comes, so the wait only takes time. TSAN_OPTIONS still overrides this.
extern "C" const char *__tsan_default_options()
{
    return "atexit_sleep_ms=0";
}

namespace {

// While a test runs, descriptor 1 is the console file: what the library prints reaches it, from this process
// and from its children, whose descriptors are copies. The failures that the test reports go to the standard
// output that was there before, which stays open as `real_stdout`.
const int real_stdout = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
int console_file = -1;
off_t console_position = 0;

/// Failed expectations of this process and its children.
int &failure_count()
{
    static const Shared<int> count;
    return *count;
}

/// The two stand around the default printer, so that failures reach the real output.
class BeforePrinting : public EmptyTestEventListener {
    void OnTestPartResult(const TestPartResult &result) override
    {
        if (result.failed()) ++failure_count();
        if (console_file >= 0) dup2(real_stdout, STDOUT_FILENO);
    }
};

class AfterPrinting : public EmptyTestEventListener {
    void OnTestPartResult(const TestPartResult & /*result*/) override
    {
        if (console_file >= 0) dup2(console_file, STDOUT_FILENO);
    }
};

int wait_status_of(const std::function<int()> &child_main)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) _exit(child_main());

    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status;
}

bool matches_any(const std::string &patterns, const std::string &name)
{
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> selected_tests()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t minus = filter.find('-');
    const std::string wanted = minus == 0 ? "*" : filter.substr(0, minus);
    const std::string unwanted = minus == std::string::npos ? "" : filter.substr(minus + 1);

    std::vector<std::string> names;
    const UnitTest &all = *UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const TestSuite &suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
            if (matches_any(wanted, name) && !matches_any(unwanted, name)) names.push_back(name);
        }
    }
    return names;
}

int run_tests_here()
{
    TestEventListeners &listeners = UnitTest::GetInstance()->listeners();
    TestEventListener *printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new BeforePrinting);
    listeners.Append(printer);
    listeners.Append(new AfterPrinting);

    npth_init();
    const int result = RUN_ALL_TESTS();
    std::fflush(nullptr);
    return result;
}

}  // namespace

BoardTest::BoardTest()
{
    console_file = memfd_create("console", MFD_CLOEXEC);
    dup2(console_file, STDOUT_FILENO);
}

BoardTest::~BoardTest()
{
    dup2(real_stdout, STDOUT_FILENO);
    close(std::exchange(console_file, -1));
}

std::string BoardTest::console()
{
    std::string text;
    char chunk[4096];
    for (ssize_t count = 0; (count = pread(console_file, chunk, sizeof chunk, console_position)) > 0;) {
        text.append(chunk, count);
        console_position += count;
    }
    return text;
}

int BoardTest::in_own_process(const std::function<void()> &life)
{
    const int failures_before = failure_count();
    const int status = wait_status_of([&]() noexcept {
        sim::Board::current().time.forget_other_threads();
        life();
        return 0;
    });
    EXPECT_EQ(failure_count(), failures_before) << "an expectation failed in the child process";
    EXPECT_TRUE(WIFEXITED(status)) << "the child process died of signal " << WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int main(int argc, char **argv)
{
    // Unbuffered, the console file gets each line as it is printed, also from a child that dies.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    InitGoogleMock(&argc, argv);
    const std::vector<std::string> tests = selected_tests();
    if (tests.size() <= 1 || GTEST_FLAG_GET(list_tests)) return run_tests_here();

    size_t failed = 0;
    for (const std::string &name : tests) {
        GTEST_FLAG_SET(filter, name);
        if (wait_status_of(run_tests_here) == 0) continue;
        std::printf("FAILED: %s\n", name.c_str());
        ++failed;
    }
    std::printf("%zu passed, %zu failed\n", tests.size() - failed, failed);
    return failed == 0 ? 0 : 1;
}
