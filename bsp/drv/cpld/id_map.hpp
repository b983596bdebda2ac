#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "bsp/support/status.hpp"

namespace bsp::cpld {

/// A copy of one of the board's maps, which says what is connected to each of a run of CPLD bits.
template <size_t kEntries>
class IdMap {
public:
    constexpr IdMap() { ids_.fill(kEmpty); }

    uint32_t load(const uint32_t *ids)
    {
        if (ids == nullptr) return kFailed;
        std::copy_n(ids, kEntries, ids_.begin());
        return kOk;
    }

    /// The first entry that holds an id.
    [[nodiscard]] std::optional<uint32_t> find(uint32_t id) const
    {
        const auto entry = std::ranges::find(ids_, id);
        if (id == kEmpty || entry == ids_.end()) return std::nullopt;
        return static_cast<uint32_t>(entry - ids_.begin());
    }

    uint32_t store_index(uint32_t id, uint32_t *index) const
    {
        const auto found = find(id);
        return found ? deliver(index, *found) : kFailed;
    }

private:
    static constexpr uint32_t kEmpty = 0xFFFFFFFF;

    std::array<uint32_t, kEntries> ids_;
};

}  // namespace bsp::cpld
