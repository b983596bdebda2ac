/*
 * Implements the virtual board's system calls on nodes registered by path. A call first finds its
 * node by path or descriptor, then passes admits(), which logs it, runs the node's hook and lets
 * faults strike, and only then reaches the node. Each open has its own offset, so two descriptors
 * on one path move independently.
 */
#include "sim/core/files.hpp"

#include <fcntl.h>

#include <algorithm>
#include <stdexcept>

namespace sim {
namespace {

// Leaves 0 to 2 to the standard streams; calls on them count as stray.
constexpr int kFirstDescriptor = 3;

template <typename Byte>
std::span<Byte> transferred_part(Node &node, std::span<Byte> bytes)
{
    // A struck transfer is halved and rounded down: 7 bytes become 3, and 1 becomes none.
    return node.short_transfers.strikes() ? bytes.first(bytes.size() / 2) : bytes;
}

}  // namespace

void Files::add(const std::string &path, Node &node)
{
    nodes_[path] = &node;
}

PlainFile &Files::add_plain(const std::string &path, std::string content)
{
    // A deque does not move its elements when it grows at the end, so the node pointers taken
    // earlier stay valid.
    PlainFile &file = plain_files_.emplace_back(std::move(content));
    add(path, file);
    return file;
}

void Files::remove(std::string_view path)
{
    at(path);  // a misspelt path must not pass for a removed one
    // The entry is blanked, not erased, because open files hold a view of the key's text.
    nodes_.find(path)->second = nullptr;
}

Node &Files::at(std::string_view path)
{
    const auto found = nodes_.find(path);
    if (found == nodes_.end() || found->second == nullptr) {
        throw std::out_of_range("the virtual board has no " + std::string(path));
    }
    return *found->second;
}

PlainFile &Files::plain(std::string_view path)
{
    // Throws std::bad_cast if the node is of another kind.
    return dynamic_cast<PlainFile &>(at(path));
}

std::vector<std::string> Files::paths() const
{
    std::vector<std::string> present;
    for (const auto &[path, node] : nodes_) {
        if (node != nullptr) present.push_back(path);
    }
    return present;
}

size_t Files::open_descriptors() const
{
    return std::ranges::count_if(open_files_, [](const OpenFile &file) { return file.node != nullptr; });
}

Node *Files::node_of(int descriptor)
{
    const OpenFile *file = find(descriptor);
    return file == nullptr ? nullptr : file->node;
}

Files::OpenFile *Files::find(int descriptor)
{
    // The subtraction is unsigned, so descriptors below 3 and negative ones wrap to huge values
    // and fail the one range check: 0 does not become slot -3.
    const size_t index = static_cast<size_t>(descriptor) - kFirstDescriptor;
    if (index < open_files_.size() && open_files_[index].node != nullptr) return &open_files_[index];
    ++stray_calls;
    return nullptr;
}

// Logging comes first, so refused calls are in the log too. The hook runs before the faults are
// asked and can still set them for this very call. A close is never refused.
bool Files::admits(Node &node, const Access &access)
{
    if (logging) log.push_back(access);
    if (node.before_access) node.before_access(access);
    if (access.operation == Operation::kClose) return true;

    // Both faults must count each operation. Asking this one ahead of the && keeps a strike of the
    // general fault from skipping it.
    const bool kind_fails = node.fault_on(access.operation).strikes();
    return !node.fault.strikes() && !kind_fails;
}

int Files::open(std::string_view path, int flags)
{
    const auto found = nodes_.find(path);
    // A missing path returns before admits(), so it is neither logged nor counted by a fault.
    if (found == nodes_.end() || found->second == nullptr) return -ENOENT;

    Node &node = *found->second;
    if (!admits(node, {found->first, Operation::kOpen, static_cast<uint64_t>(flags)})) return -EIO;
    if (const int error = node.open(flags); error < 0) return error;

    size_t index = 0;
    while (index < open_files_.size() && open_files_[index].node != nullptr) ++index;
    // The lowest free slot is reused, as POSIX does: with 3, 4 and 5 open, closing 4 makes the
    // next open return 4.
    if (index == open_files_.size()) open_files_.emplace_back();
    open_files_[index] = {&node, found->first, flags};
    return kFirstDescriptor + static_cast<int>(index);
}

int Files::close(int descriptor)
{
    OpenFile *file = find(descriptor);
    if (file == nullptr) return -EBADF;

    admits(*file->node, {file->path, Operation::kClose});
    // The slot is freed before the node's close() runs, so the descriptor is already invalid by
    // then.
    std::exchange(file->node, nullptr)->close();
    return 0;
}

int32_t Files::read(int descriptor, std::span<uint8_t> bytes)
{
    OpenFile *file = find(descriptor);
    if (file == nullptr || (file->flags & O_ACCMODE) == O_WRONLY) return -EBADF;
    if (!admits(*file->node, {file->path, Operation::kRead, file->offset, bytes.size()})) return -EIO;
    // Checked after admits(), so a call with a null buffer is still logged and counted. An empty
    // transfer may have one.
    if (bytes.data() == nullptr && !bytes.empty()) return -EFAULT;

    const int32_t count = file->node->read(file->offset, transferred_part(*file->node, bytes));
    // An error is negative and must not move the offset; a short read moves it only by what
    // arrived, so 4 of 8 bytes at 100 lead to 104.
    file->offset += std::max(count, 0);
    return count;
}

int32_t Files::write(int descriptor, std::span<const uint8_t> bytes)
{
    OpenFile *file = find(descriptor);
    if (file == nullptr || (file->flags & O_ACCMODE) == O_RDONLY) return -EBADF;
    if (!admits(*file->node, {file->path, Operation::kWrite, file->offset, bytes.size()})) return -EIO;
    if (bytes.data() == nullptr && !bytes.empty()) return -EFAULT;

    const int32_t count = file->node->write(file->offset, transferred_part(*file->node, bytes));
    file->offset += std::max(count, 0);
    return count;
}

int64_t Files::seek(int descriptor, int64_t offset)
{
    OpenFile *file = find(descriptor);
    if (file == nullptr) return -EBADF;
    // The log stores the offset unsigned, so -1 appears as the largest 64-bit value before it is
    // rejected below.
    if (!admits(*file->node, {file->path, Operation::kSeek, static_cast<uint64_t>(offset)})) return -EIO;
    if (offset < 0) return -EINVAL;

    file->offset = offset;
    return offset;
}

int Files::request(int descriptor, uint32_t number, void *argument)
{
    const OpenFile *file = find(descriptor);
    if (file == nullptr) return -EBADF;
    if (!admits(*file->node, {file->path, Operation::kRequest, number})) return -EIO;
    return file->node->request(number, argument);
}

void *Files::map(int descriptor, uint64_t offset, size_t size)
{
    const OpenFile *file = find(descriptor);
    // There is no error number here: a bad descriptor and a struck fault both give null.
    if (file == nullptr || !admits(*file->node, {file->path, Operation::kMap, offset, size})) return nullptr;
    return file->node->map(offset, size);
}

int64_t Files::size(std::string_view path)
{
    const auto found = nodes_.find(path);
    if (found == nodes_.end() || found->second == nullptr) return -ENOENT;
    if (!admits(*found->second, {found->first, Operation::kStat})) return -EIO;
    return static_cast<int64_t>(found->second->size());
}

void Files::sync()
{
    // Belongs to no node, so no hook or fault applies and only the log shows it.
    if (logging) log.push_back({{}, Operation::kSync});
}

}  // namespace sim
