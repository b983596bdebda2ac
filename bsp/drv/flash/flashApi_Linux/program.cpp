// Writing to NAND and to NOR. Each step has a failure text of its own, which tells on a console where a
// write stopped.
#include <algorithm>

#include "bsp/debug.h"
#include "bsp/drv/flash/flashApi_Linux/space.hpp"
#include "bsp/drv/flash/mtd.hpp"
#include "bsp/flash.h"
#include "bsp/support/buffer.hpp"
#include "bsp/support/console.hpp"

namespace bsp::flash {
namespace {

using Bytes = std::span<const uint8_t>;

class Writer {
public:
    Writer(const File &device, const Extent &extent, const uint8_t *data)
        : device_(device),
          path_(extent.path),
          data_(data, extent.length),
          start_(extent.offset),
          end_(extent.offset + extent.length)
    {}

    bool run() const
    {
        if (gMtd_Info.enFlashType == FLASH_NAND) return write_as_it_is();
        if (block_size_ == 0) return false;

        const bool aligned = head() == 0 && tail() == 0;
        if (gMtd_Info.enFlashType != FLASH_NOR) return aligned && write_as_it_is();
        if (aligned) return rewrite_changed_blocks();

        const Buffer block(block_size_);
        if (tail() == 0) return check(!!block, "malloc for mtd fail!!!!!!!\r\n") && keep_head(block.span());
        if (!check(!!block, "malloc fail! !!\r\n")) return false;
        return head() == 0 ? keep_tail(block.span()) : keep_both_ends(block.span());
    }

private:
    /// Old bytes before the data in its first block, and data bytes in its last block if that is shared.
    uint32_t head() const { return start_ % block_size_; }
    uint32_t tail() const { return end_ % block_size_; }

    bool write_as_it_is() const
    {
        return seek(start_, "lseek1 %s device failed! !!\r\n") &&
               write(data_, "write1 %s device failed! !!\r\n");
    }

    bool rewrite_changed_blocks() const
    {
        const std::span<uint8_t> stored = g_flash_read_buf;
        for (uint32_t at = start_; at != end_; at += block_size_) {
            const Bytes wanted = data_.subspan(at - start_, block_size_);
            if (!seek(at, "lseek %s device failed! !!\r\n")) return false;
            if (!whole_block(device_.read_yielding(stored.data(), stored.size()))) return false;
            if (std::ranges::equal(stored, wanted)) continue;

            const bool rewritten = check(erase(at, block_size_), "ioctl %s device failed! !!\r\n") &&
                                   seek(at, "lseek %s device failed! !!\r\n") &&
                                   whole_block(device_.write_yielding(wanted.data(), wanted.size()));
            if (!rewritten) return false;
        }
        return true;
    }

    bool keep_head(std::span<uint8_t> block) const
    {
        const uint32_t first = start_ - head();
        const uint32_t merged = block_size_ - head();
        if (!seek(first, "lseek2 %s device failed! !!\r\n") || !read(block, "read mtd fail!!!!!!!\r\n"))
            return false;

        std::ranges::copy(data_.first(merged), &block[head()]);
        return erase(first, end_ - first) && seek(first, "lseek3 %s device failed! !!\n") &&
               write(block, "write2 %s device failed! !!\r\n") &&
               write(data_.subspan(merged), "write3 %s device failed! !!\r\n");
    }

    bool keep_tail(std::span<uint8_t> block) const
    {
        const uint32_t last = end_ - tail();
        if (!seek(last, "lseek1 %s device failed! !!\n") || !read(block, "read %s device failed! !!\r\n"))
            return false;

        std::ranges::copy(data_.last(tail()), block.begin());
        return erase(start_, last + block_size_ - start_) && seek(start_, "lseek2 %s device failed! !!\n") &&
               write(data_.first(last - start_), "write1 %s device failed! !!\n") &&
               write(block, "write2 %s device failed! !!\n");
    }

    bool keep_both_ends(std::span<uint8_t> block) const
    {
        const uint32_t first = start_ - head();
        const uint32_t last = end_ - tail();
        const uint32_t merged = std::min(end_ - start_, block_size_ - head());
        if (!seek(first, "lseek %s device failed! !!\n") || !read(block, "read mtd fail!!\r\n")) return false;

        std::ranges::copy(data_.first(merged), &block[head()]);
        const bool head_written = erase(first, std::max(last - first, block_size_)) &&
                                  seek(first, "lseek2 %s device failed! !!\n") &&
                                  write(block, "write mtd fail!!!!!!!\r\n");
        if (!head_written || first == last) return head_written;

        const Bytes middle = data_.subspan(merged, last - first - block_size_);
        if (!write(middle, "write2 mtd fail!!!!!!!\r\n") || !read(block, "read2 mtd fail!!\r\n"))
            return false;

        std::ranges::copy(data_.last(tail()), block.begin());
        return erase(last, block_size_) && seek(last, "lseek %s device failed! !!\n") &&
               write(block, "write3 mtd fail!!!!!!!\r\n");
    }

    bool check(bool succeeded, const char *failure) const
    {
        if (!succeeded) printf(failure, path_);
        return succeeded;
    }

    bool whole_block(int32_t moved, Place at = Place::here()) const
    {
        if (std::cmp_equal(moved, block_size_)) return true;
        BSP_ErrRecToLog(at.file, static_cast<uint32_t>(at.line), static_cast<uint32_t>(moved));
        return false;
    }

    bool erase(uint32_t offset, uint32_t length) const
    {
        return mtd::erase(device_.descriptor(), offset, length);
    }
    bool seek(uint32_t offset, const char *failure) const { return check(device_.seek(offset), failure); }

    bool read(std::span<uint8_t> bytes, const char *failure) const
    {
        return check(std::cmp_equal(device_.read_yielding(bytes.data(), bytes.size()), bytes.size()),
                     failure);
    }

    bool write(Bytes bytes, const char *failure) const
    {
        return bytes.empty() ||
               check(std::cmp_equal(device_.write_yielding(bytes.data(), bytes.size()), bytes.size()),
                     failure);
    }

    const File &device_;
    const char *path_;
    Bytes data_;
    uint32_t start_;
    uint32_t end_;
    uint32_t block_size_ = gMtd_Info.u32EraseSize;
};

}  // namespace

bool program(const File &device, const Extent &extent, const uint8_t *data)
{
    return Writer(device, extent, data).run();
}

}  // namespace bsp::flash
