// What every forwarder does.
#pragma once

#include <type_traits>

#include "bsp/api.h"
#include "bsp/debug.h"
#include "bsp/host_tables.h"
#include "bsp/support/console.hpp"

namespace bsp {

/// How a forwarder answers when there is nothing to call.
struct IfEmpty {
    uint32_t result = BSP_API_NO_FUNCTION;
    bool recorded = true;
};

constexpr IfEmpty kUnrecorded{.recorded = false};
constexpr IfEmpty kOptional{.result = 0, .recorded = false};

template <typename Table>
const Table *host_table()
{
    if constexpr (std::is_same_v<Table, API_FUNC_S>) {
        return g_pstBspApi;
    } else if constexpr (std::is_same_v<Table, CPU_FUNC_S>) {
        return g_pstCpuApiFunc;
    } else {
        return g_pstCommonFunc;
    }
}

/// A slot of a host table, as it stands at this moment. A missing table has only empty slots.
template <typename Table, typename Result, typename... Parameters>
class Slot {
public:
    explicit Slot(Result (*Table::*member)(Parameters...), IfEmpty if_empty = {}, Place at = Place::here())
        : if_empty_(if_empty), at_(at)
    {
        if (const auto *table = host_table<Table>()) function_ = table->*member;
    }

    [[nodiscard]] bool empty() const { return function_ == nullptr; }

    Result operator()(Parameters... arguments) const
    {
        if (!empty()) return function_(arguments...);
        if (if_empty_.recorded) BSP_ApiErrRec(at_.file, static_cast<uint32_t>(at_.line), BSP_API_NO_FUNCTION);
        return static_cast<Result>(if_empty_.result);
    }

private:
    Result (*function_)(Parameters...) = nullptr;
    IfEmpty if_empty_;
    Place at_;
};

}  // namespace bsp
