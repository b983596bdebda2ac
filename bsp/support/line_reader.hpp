#pragma once

#include <cstddef>

#include "bsp/support/file.hpp"

namespace bsp {

/// Reads a kernel text file line by line. False when the file cannot be opened.
class LineReader {
public:
    explicit LineReader(const char *path) : file_(File::open(path, O_RDONLY)) {}

    explicit operator bool() const { return static_cast<bool>(file_); }

    /// The next line, valid until the next call, or nullptr at the end or after a read error. A line of more
    /// than 255 characters comes in pieces.
    const char *next()
    {
        size_t length = 0;
        while (length + 1 < sizeof line_ && refill()) {
            line_[length] = chunk_[used_++];
            if (line_[length++] == '\n') break;
        }
        line_[length] = '\0';
        continues_ = length != 0 && line_[length - 1] != '\n';
        return length == 0 || filled_ < 0 ? nullptr : line_;
    }

    /// True when the last line came without its newline, as a long line does: the next is the rest of it.
    /// The kernel's text may hold NUL bytes, so a line's end is never looked for with strlen.
    [[nodiscard]] bool line_continues() const { return continues_; }

private:
    bool refill()
    {
        if (used_ == filled_) {
            used_ = 0;
            filled_ = file_.read(chunk_, sizeof chunk_);
        }
        return used_ < filled_;
    }

    File file_;
    char chunk_[1024];
    int32_t used_ = 0;
    int32_t filled_ = 0;
    char line_[256];
    bool continues_ = false;
};

}  // namespace bsp
