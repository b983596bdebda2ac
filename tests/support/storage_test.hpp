// The fixture of the tests that use flash.
#pragma once

#include <optional>
#include <vector>

#include "bsp/board_config.h"
#include "bsp/crc.h"
#include "bsp/flash.h"
#include "bsp/pieces.h"
#include "sim/core/random.hpp"
#include "sim/devices/flash.hpp"
#include "tests/support/board_test.hpp"

using Bytes = std::vector<uint8_t>;

/// Bytes that differ for each seed.
inline Bytes pattern(size_t count, uint32_t seed)
{
    // The bytes depend on the seed alone, so a test can rebuild the expected data instead of
    // keeping it.
    sim::Random random(seed);
    Bytes bytes(count);
    for (uint8_t &byte : bytes) byte = static_cast<uint8_t>(random.next());
    return bytes;
}

/// Words as they are stored.
inline Bytes stored_words(std::initializer_list<uint32_t> words)
{
    Bytes bytes;
    for (const uint32_t word : words) {
        // The highest byte goes first: 0x12345678 becomes 12 34 56 78.
        for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(word >> shift));
    }
    return bytes;
}

// Helpers that need no member are static, so that a lambda without captures can call them from
// another thread.
class StorageTest : public BoardTest {
protected:
    static constexpr uint32_t kBlock = sim::Flash::kBlockSize;

    static void start_flash()
    {
        BSP_CrcInit();
        BCDB_InitBoardCfg(825);
        // ASSERT_EQ returns from the function it stands in, which is why this one returns void.
        ASSERT_EQ(FLASH_InitFlashModule(BCDB_GetFlashChipConfig()), 0U);
    }

    /// Starts the pieces store where the roots place it on NAND.
    static uint32_t start_pieces()
    {
        start_flash();
        BSP_VfsPicecFlashTypeSet(2);
        // The second figure is the size. Both are set before the init call, which loads the store
        // from them.
        BSP_VfsPiecesConfig(0x300000, 0x100000);
        return BSP_VfsPiecesInit();
    }

    static uint32_t write_piece(const std::string &name, const Bytes &bytes, uint32_t offset = 0)
    {
        uint32_t written = 0;
        // Only the status goes back to the caller; the count in `written` is dropped.
        return BSP_VfsPiecesFileWrite(name.c_str(), offset, bytes.data(), bytes.size(), &written);
    }

    /// Writes nothing into a file, which a new file takes as an allocation of 0.
    static uint32_t write_empty_piece(const std::string &name)
    {
        const uint8_t nothing = 0;
        uint32_t written = 1;
        return BSP_VfsPiecesFileWrite(name.c_str(), 0, &nothing, 0, &written);
    }

    static std::optional<Bytes> read_piece(const std::string &name, uint32_t length)
    {
        Bytes bytes(length);
        uint32_t loaded = 0;
        // A failed read gives no value, whereas a short one fails the expectation below and still
        // returns the whole buffer, with zeros where nothing was loaded.
        if (BSP_VfsPiecesFileRead(name.c_str(), 0, bytes.data(), length, &loaded) != 0) return std::nullopt;
        EXPECT_EQ(loaded, length);
        return bytes;
    }

    void expect_nothing_left_open()
    {
        EXPECT_EQ(board.files.open_descriptors(), 0U);
        EXPECT_EQ(board.time.held_locks(), 0);
    }

    sim::Flash &flash = board.device<sim::Flash>();
    // Refers into `flash`, so it has to be declared after it.
    sim::Flash::Partition &misc = flash[sim::Flash::kMisc];
};
