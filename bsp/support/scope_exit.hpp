#pragma once

#include <utility>

namespace bsp {

/// Runs an action at the end of its scope, on every path.
template <typename Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit &) = delete;
    ScopeExit &operator=(const ScopeExit &) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

}  // namespace bsp
