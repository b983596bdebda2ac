#pragma once

#include <cstring>
#include <vector>

#include "sim/core/board.hpp"

namespace sim {

/// The SD card's disk and first partition, and the control device /dev/dev_virtual_sd.
class SdCard : public Node {
public:
    explicit SdCard(Board &board) : files_(board.files)
    {
        files_.add("/dev/dev_virtual_sd", *this);
        files_.add(kDisk, disk_);
        files_.add(kPartition, partition_);
    }

    /// The disk stays, but its partition is gone until card 0 is reset.
    void hang() { files_.remove(kPartition); }

    void pull_out()
    {
        inserted_ = false;
        files_.remove(kDisk);
        files_.remove(kPartition);
    }

    int request(uint32_t number, void *argument) override
    {
        if (number != kReset) return -ENOTTY;
        uint32_t card = 0;
        std::memcpy(&card, argument, sizeof card);
        resets.push_back(card);
        if (card == 0 && inserted_) files_.add(kPartition, partition_);
        return 0;
    }

    std::vector<uint32_t> resets;  ///< the card numbers

private:
    static constexpr uint32_t kReset = 0;
    static constexpr const char *kDisk = "/dev/sdcard0";
    static constexpr const char *kPartition = "/dev/sdcard0p1";

    Files &files_;
    Node disk_;
    Node partition_;
    bool inserted_ = true;
};

}  // namespace sim
