/*
 * Implements the functions through which the library prints, registers commands and reports
 * results, and keeps the last two kinds in process-wide lists for the host to read.
 */
#include "sim/host/imports.hpp"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr size_t kKeptJudgements = 256;

std::vector<cmdline_t> registered_commands;
std::vector<sim::host::Judgement> latest_judgements;

}  // namespace

// This is the live list: a later registration can invalidate iterators into it.
const std::vector<cmdline_t> &sim::host::commands()
{
    return registered_commands;
}

const std::vector<sim::host::Judgement> &sim::host::judgements()
{
    return latest_judgements;
}

int DRV_Printf(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int printed = std::vprintf(format, arguments);
    va_end(arguments);
    return printed;
}

uint32_t DRV_RegCmdList(const cmdline_t *pstCmdList, uint32_t ulCount)
{
    if (pstCmdList == nullptr) return 1;
    // Copies the entries, so the caller's array itself need not last.
    registered_commands.insert(registered_commands.end(), pstCmdList, pstCmdList + ulCount);
    return 0;
}

void DRV_SecJudge(int result, const char *function, const char *file, uint32_t line)
{
    // At 256 reports the oldest makes way, which bounds the list.
    if (latest_judgements.size() == kKeptJudgements) latest_judgements.erase(latest_judgements.begin());
    latest_judgements.push_back({result, function});
    if (result != 0) std::fprintf(stderr, "%s:%u: %s failed with %d\n", file, line, function, result);
}
