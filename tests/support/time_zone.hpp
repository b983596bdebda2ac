// The time zone that a test needs.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the process in `zone`, a value of TZ, for its scope, and then back in the zone that it was in, so
/// that the tests after it in the same program run as they would alone.
class TimeZone {
public:
    explicit TimeZone(const char *zone)
    {
        if (const char *before = std::getenv("TZ")) before_ = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;
    ~TimeZone()
    {
        if (before_) {
            setenv("TZ", before_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> before_;
};
