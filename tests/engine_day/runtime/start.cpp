// The entry point and the two system calls, for x86-64 and 32-bit PowerPC Linux.
#include <cstddef>
#include <cstdint>

#include "tests/engine_day/runtime/system.hpp"

namespace {

enum class Call { kWrite, kExitGroup };

#if defined(__x86_64__)

constexpr long number_of(Call call)
{
    return call == Call::kWrite ? 1 : 231;
}

/// The kernel's result, or -errno.
long system_call(Call call, long first, long second = 0, long third = 0)
{
    long result = number_of(call);
    asm volatile("syscall" : "+a"(result) : "D"(first), "S"(second), "d"(third) : "rcx", "r11", "memory");
    return result;
}

// The kernel leaves the stack pointer on the argument count, 16-byte aligned; the call pushes the return
// address that a function expects to find there.
asm(".text\n"
    ".globl _start\n"
    ".type _start, @function\n"
    "_start:\n"
    "    xor %ebp, %ebp\n"
    "    and $-16, %rsp\n"
    "    call start_program\n"
    "    hlt\n");

#elif defined(__powerpc__) && !defined(__powerpc64__)

constexpr long number_of(Call call)
{
    return call == Call::kWrite ? 4 : 234;
}

/// The kernel's result, or -errno: it flags an error in cr0's summary-overflow bit.
long system_call(Call call, long first, long second = 0, long third = 0)
{
    register long r0 asm("r0") = number_of(call);
    register long r3 asm("r3") = first;
    register long r4 asm("r4") = second;
    register long r5 asm("r5") = third;
    asm volatile(
        "sc\n"
        "bns+ 1f\n"
        "neg %1, %1\n"
        "1:"
        : "+r"(r0), "+r"(r3), "+r"(r4), "+r"(r5)
        :
        : "r6", "r7", "r8", "r9", "r10", "r11", "r12", "cr0", "ctr", "xer", "memory");
    return r3;
}

// The stack pointer is 16-byte aligned for the first frame, whose back chain of 0 ends a walk of the stack.
asm(".text\n"
    ".globl _start\n"
    ".type _start, @function\n"
    "_start:\n"
    "    clrrwi 1, 1, 4\n"
    "    li 0, 0\n"
    "    stwu 1, -16(1)\n"
    "    stw 0, 0(1)\n"
    "    mtlr 0\n"
    "    bl start_program\n"
    "    trap\n");

#else
#error "The engine program knows the system calls of x86-64 and 32-bit PowerPC Linux only"
#endif

using Constructor = void (*)();

}  // namespace

// Provided by the linker around the static constructors of a static program.
extern "C" Constructor __init_array_start[];  // NOLINT(bugprone-reserved-identifier)
extern "C" Constructor __init_array_end[];    // NOLINT(bugprone-reserved-identifier)

extern "C" [[noreturn, gnu::used]] void start_program()
{
    for (Constructor *constructor = __init_array_start; constructor != __init_array_end; ++constructor) {
        (*constructor)();
    }
    day::exit_process(day::run());
}

bool day::write_all(int descriptor, const char *bytes, size_t count)
{
    while (count != 0) {
        const long written =
            system_call(Call::kWrite, descriptor, reinterpret_cast<long>(bytes), static_cast<long>(count));
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

void day::exit_process(int status)
{
    for (;;) system_call(Call::kExitGroup, status);
}
