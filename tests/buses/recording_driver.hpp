#pragma once

#include <cstring>
#include <vector>

#include "sim/core/node.hpp"

/// A kernel driver that accepts every request and keeps it, with the bytes that the kernel would copy.
template <typename Record>
class RecordingDriver : public sim::Node {
public:
    int request(uint32_t number, void *argument) override
    {
        Record record;
        std::memcpy(&record, argument, sizeof record);
        requests.emplace_back(number, record);
        return 0;
    }

    std::vector<std::pair<uint32_t, Record>> requests;
};
