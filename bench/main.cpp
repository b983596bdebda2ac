// The benchmarks share one virtual board, sim::Board::current(); each starts what it needs.
//
// What the library prints while they run would break up the report, so it goes to a file instead: the one
// named by --bsp_console=FILE, or else an unnamed one that is gone at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <npth.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "sim/core/board.hpp"

namespace {

constexpr std::string_view kConsoleFlag = "--bsp_console=";

/// Takes --bsp_console=FILE out of the arguments and gives FILE, or "" when it is not there.
std::string take_console_path(int &argc, char **argv)
{
    std::string path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kConsoleFlag)) {
            path = argument.substr(kConsoleFlag.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return path;
}

/// A file descriptor, closed at the end of its scope; false for -1.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor &&other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor &operator=(Descriptor &&) = delete;
    ~Descriptor()
    {
        if (descriptor_ >= 0) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    [[nodiscard]] int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// The file for the library's console: `path`, made anew, or an unnamed one when `path` is "".
Descriptor open_console(const std::string &path)
{
    if (!path.empty()) return Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));

    FILE *const unnamed = std::tmpfile();
    if (unnamed == nullptr) return Descriptor(-1);
    Descriptor kept(fcntl(fileno(unnamed), F_DUPFD_CLOEXEC, 0));
    std::fclose(unnamed);
    return kept;
}

/// A stream buffer that writes to a descriptor at once, so that the report shows each line as it is made.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {}

protected:
    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        std::streamsize done = 0;
        while (done < count) {
            const ssize_t written = write(descriptor_, text + done, static_cast<size_t>(count - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            done += written;
        }
        return done;
    }

    int_type overflow(int_type character) override
    {
        if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
        const char byte = traits_type::to_char_type(character);
        return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
    }

private:
    int descriptor_;
};

/// For its scope, descriptor 1 is the console file, so that whatever the library and the host print reaches
/// it, while std::cout, which carries the benchmarks' report, writes to the standard output that was there
/// before.
class ConsoleAside {
public:
    explicit ConsoleAside(const Descriptor &console)
    {
        std::fflush(stdout);  // what is buffered so far belongs to the standard output
        moved_ = terminal_ && dup2(console.get(), STDOUT_FILENO) == STDOUT_FILENO;
        if (moved_) cout_buffer_ = std::cout.rdbuf(&report_);
    }
    ConsoleAside(const ConsoleAside &) = delete;
    ConsoleAside &operator=(const ConsoleAside &) = delete;
    ~ConsoleAside()
    {
        if (!moved_) return;
        std::cout.rdbuf(cout_buffer_);
        std::fflush(stdout);  // the library's last lines belong to the console file
        dup2(terminal_.get(), STDOUT_FILENO);
    }

    explicit operator bool() const { return moved_; }

private:
    Descriptor terminal_{fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0)};
    DescriptorOutput report_{terminal_.get()};
    std::streambuf *cout_buffer_ = nullptr;
    bool moved_ = false;
};

}  // namespace

int main(int argc, char **argv)
{
    const std::string console_path = take_console_path(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const Descriptor console = open_console(console_path);
    if (!console) {
        std::perror(console_path.empty() ? "a file for the library's console" : console_path.c_str());
        return 1;
    }
    {
        const ConsoleAside aside(console);
        if (!aside) {
            std::perror("the standard output");
            return 1;
        }
        npth_init();
        sim::Board board;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (!console_path.empty()) std::printf("The library's console output is in %s\n", console_path.c_str());
    return 0;
}
