// The fixture of every test. Each test runs in a process of its own, with the library freshly loaded.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <new>
#include <string>
#include <type_traits>

#include "sim/core/board.hpp"

// Tests read better without these prefixes, and nothing else includes this header.
using namespace std::chrono_literals;
using namespace testing;

/// A powered virtual board on which no start-up step has run yet.
class BoardTest : public Test {
protected:
    BoardTest();
    ~BoardTest() override;

    /// What was printed on standard output since the last call, by this process and by its children.
    std::string console();

    /// Runs one life of the board in a child process, from the state that this process is in. Flash and the
    /// parameter window keep what the child wrote, so a test that leaves the library untouched and calls
    /// this twice has restarted the board. Failed expectations and crashes in `life` fail the test.
    /// Returns the child's exit status: 0, sim::Board::kPowerCutStatus, or what the library exited with.
    static int in_own_process(const std::function<void()> &life);

    sim::Board board;
};

/// A value that in_own_process() children can hand back to the test.
template <typename T>
class Shared {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    T &operator*() const { return *value_; }
    T *operator->() const { return value_; }

private:
    sim::Memory memory_ = sim::Memory::persistent(sizeof(T));
    T *value_ = new (memory_.bytes().data()) T{};
};
