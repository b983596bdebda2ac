#include "sim/host/shell.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/host/imports.hpp"

namespace sim::host {
namespace {

using Words = std::vector<std::string>;

Words split(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The registered command with the longest text that the line starts with.
const cmdline_t *match(const Words &line)
{
    const cmdline_t *best = nullptr;
    size_t best_length = 0;
    for (const cmdline_t &command : commands()) {
        const Words words = split(command.command);
        if (words.size() > best_length && words.size() <= line.size() &&
            std::equal(words.begin(), words.end(), line.begin())) {
            best = &command;
            best_length = words.size();
        }
    }
    return best;
}

std::string_view usage_of(const cmdline_t &command)
{
    return command.usage == nullptr ? "" : command.usage;
}

size_t argument_count(const cmdline_t &command)
{
    size_t count = 0;
    std::sscanf(std::string(usage_of(command)).c_str(), "[argcnt=%zu]", &count);
    return count;
}

/// The command as it is typed: its text, then "<name>" for each argument that its usage names after the
/// count, or "N" for one that it leaves unnamed. The names are separated by spaces, commas or colons, and
/// "NULL" names none.
std::string typed_form(const cmdline_t &command)
{
    const std::string_view usage = usage_of(command);
    const size_t names_start = usage.find(']');
    std::string names =
        names_start == std::string_view::npos ? "" : std::string(usage.substr(names_start + 1));
    std::replace_if(
        names.begin(), names.end(), [](char c) { return c == ',' || c == ':'; }, ' ');
    Words named = split(names);
    if (named == Words{"NULL"}) named.clear();

    std::string form = command.command;
    for (size_t i = 0; i < argument_count(command); ++i)
        form += i < named.size() ? " <" + named[i] + ">" : " N";
    return form;
}

/// Decimal, or hexadecimal after 0x.
std::optional<uint32_t> parse_number(const std::string &word)
{
    char *end = nullptr;
    const bool hexadecimal = word.starts_with("0x") || word.starts_with("0X");
    const int64_t value = std::strtoll(word.c_str(), &end, hexadecimal ? 16 : 10);
    if (*end != '\0' || value < INT32_MIN || value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

template <typename... Arguments>
bool call_with(const cmdline_t &command, Arguments... arguments)
{
    reinterpret_cast<void (*)(Arguments...)>(command.func)(arguments...);
    return true;
}

bool call(const cmdline_t &command, const std::vector<uint32_t> &n)
{
    switch (n.size()) {
        case 0: return call_with(command);
        case 1: return call_with(command, n[0]);
        case 2: return call_with(command, n[0], n[1]);
        case 3: return call_with(command, n[0], n[1], n[2]);
        case 4: return call_with(command, n[0], n[1], n[2], n[3]);
        default: std::puts("error: this shell passes at most 4 arguments"); return false;
    }
}

/// One line for each command, with its help text unless that only repeats the command.
void print_help()
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const cmdline_t &command : commands()) {
        const std::string help = command.help == nullptr ? "" : command.help;
        rows.emplace_back(typed_form(command), help == command.command ? "" : help);
    }
    rows.emplace_back("help", "this list");
    rows.emplace_back("quit", "leave the shell");

    size_t width = 0;
    for (const auto &[form, help] : rows) width = std::max(width, form.size());
    for (const auto &[form, help] : rows) {
        if (help.empty()) {
            std::printf("  %s\n", form.c_str());
        } else {
            std::printf("  %-*s  %s\n", static_cast<int>(width), form.c_str(), help.c_str());
        }
    }
    std::puts("Each argument of a command is a number, decimal or 0x...");
    std::puts("What each command does, and the limits of its arguments: docs/SHELL.md");
}

bool run_registered(const Words &line)
{
    const cmdline_t *command = match(line);
    if (command == nullptr) {
        std::puts("error: unknown command; try \"help\"");
        return false;
    }

    std::vector<uint32_t> arguments;
    for (size_t i = split(command->command).size(); i < line.size(); ++i) {
        const std::optional<uint32_t> number = parse_number(line[i]);
        if (!number) {
            std::printf("error: \"%s\" is not a 32-bit number\n", line[i].c_str());
            return false;
        }
        arguments.push_back(*number);
    }
    if (arguments.size() != argument_count(*command)) {
        std::printf("error: \"%s\" takes %zu argument(s)\n", command->command, argument_count(*command));
        return false;
    }
    return call(*command, arguments);
}

}  // namespace

Outcome run_command(std::string_view line)
{
    const Words words = split(line);
    if (words.empty()) return Outcome::kDone;
    if (words == Words{"quit"}) return Outcome::kQuit;
    if (words == Words{"help"}) {
        print_help();
        return Outcome::kDone;
    }
    return run_registered(words) ? Outcome::kDone : Outcome::kRefused;
}

}  // namespace sim::host
