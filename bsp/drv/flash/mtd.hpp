// The kernel's MTD interface: its partition list and its requests.
#pragma once

#include <cstdint>

#include "bsp/support/line_reader.hpp"

namespace bsp::mtd {

/// One line of /proc/mtd.
struct Partition {
    char device[33];  ///< "mtd3", without the colon
    uint64_t size;
    uint32_t erase_size;
    char name[33];  ///< the first word only, with its quotes, cut to 31 characters
};

/// Walks /proc/mtd. False when it cannot be opened.
class PartitionList {
public:
    explicit operator bool() const { return static_cast<bool>(lines_); }

    /// The next partition, or nullptr. Lines without four fields, or with a device name of more than 31
    /// characters, are skipped; of a line longer than 255 characters only its start is read.
    const Partition *next();

private:
    LineReader lines_{"/proc/mtd"};
    Partition partition_{};
    bool line_was_cut_ = false;
};

bool erase(int descriptor, uint32_t start, uint32_t length);

/// The board's driver wants one mode before a NOR partition is opened for writing and another afterwards.
/// False when the device cannot be opened.
bool prepare_for_writing(const char *path);
void finish_writing(const File &device);

/// Sets the mode after writing through a read-only descriptor of its own, for a device that
/// prepare_for_writing() made ready but that could not be opened for writing.
void finish_writing(const char *path);

/// The number that a module parameter's text starts with, in the base of its prefix.
struct Parameter {
    bool opened = false;
    int32_t bytes_read = 0;
    bool has_digits = false;
    int32_t value = 0;
};
Parameter read_parameter(const char *path);

}  // namespace bsp::mtd
