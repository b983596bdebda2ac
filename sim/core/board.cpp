/*
 * Creates and tears down the virtual board, looks up its devices by type and makes it reachable
 * through one process-wide pointer. The constructor prepares the state directory and publishes the
 * pointer before it fits the devices, so their constructors can already use both.
 */
#include "sim/core/board.hpp"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace sim {
namespace {

Board *current_board = nullptr;

}  // namespace

Board::Board(std::string state_directory) : state_directory_(std::move(state_directory))
{
    if (!state_directory_.empty()) std::filesystem::create_directories(state_directory_);
    current_board = this;
    fit_standard_devices(*this);
}

Board::~Board()
{
    while (!devices_.empty()) devices_.pop_back();  // a device may use those that were built before it
    current_board = nullptr;
}

Board &Board::current()
{
    if (current_board == nullptr) throw std::logic_error("this process has no virtual board");
    return *current_board;
}

void *Board::find_device(std::type_index type) const
{
    for (const auto &[built_type, built] : devices_) {
        if (built_type == type) return built.get();
    }
    // Null tells device() to build the model.
    return nullptr;
}

Memory Board::persistent_memory(const std::string &name, size_t size) const
{
    return Memory::persistent(size, state_directory_.empty() ? "" : state_directory_ + "/" + name);
}

void Board::cut_power()
{
    // Skips destructors, exit handlers and the flushing of stdio buffers, which a real power cut
    // would not run either.
    _exit(kPowerCutStatus);
}

}  // namespace sim
