// The fixture of the tests whose host threads run side by side rather than taking turns.
#pragma once

#include "tests/support/storage_test.hpp"

class SideBySideTest : public StorageTest {
protected:
    /// Only the library's own locks order the threads in the thread sanitizer's eyes.
    SideBySideTest() { board.time.hide_turns(); }
};
