#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sim/core/node.hpp"

namespace sim {

/// The board's file system and the process's descriptors. No path leads to the real machine.
class Files {
public:
    /// Puts a node at a path, in place of what was there. The caller keeps it alive.
    void add(const std::string &path, Node &node);
    PlainFile &add_plain(const std::string &path, std::string content);

    /// Later opens fail with ENOENT; open descriptors stay usable.
    void remove(std::string_view path);

    /// The node at a path, which must exist.
    Node &at(std::string_view path);
    PlainFile &plain(std::string_view path);

    [[nodiscard]] std::vector<std::string> paths() const;
    [[nodiscard]] size_t open_descriptors() const;

    /// The node behind a descriptor, or nullptr.
    Node *node_of(int descriptor);

    bool logging = false;
    std::vector<Access> log;

    /// Calls on a descriptor that is not open, such as a request on standard input.
    uint64_t stray_calls = 0;

    // The system calls. Failures are negative error numbers.
    int open(std::string_view path, int flags);
    int close(int descriptor);
    int32_t read(int descriptor, std::span<uint8_t> bytes);
    int32_t write(int descriptor, std::span<const uint8_t> bytes);
    int64_t seek(int descriptor, int64_t offset);
    int request(int descriptor, uint32_t number, void *argument);
    void *map(int descriptor, uint64_t offset, size_t size);
    int64_t size(std::string_view path);
    void sync();

private:
    struct OpenFile {
        Node *node = nullptr;
        std::string_view path;
        int flags = 0;
        uint64_t offset = 0;
    };

    OpenFile *find(int descriptor);
    bool admits(Node &node, const Access &access);

    std::map<std::string, Node *, std::less<>> nodes_;  // a removed path keeps its key, for the log
    std::deque<PlainFile> plain_files_;
    std::deque<OpenFile> open_files_;
};

}  // namespace sim
