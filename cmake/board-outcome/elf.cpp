#include "elf.hpp"

#include <cstdint>
#include <fstream>
#include <utility>

namespace outcome {

namespace {

// Where the fields on the way to the dynamic section lie, by the file's class: in the file's header, in a
// section's header and in the dynamic section's entries, each a tag and a value. An address, an offset, a
// size, a tag and a value take WORD bytes.
struct Layout {
    std::size_t word;
    std::size_t section_headers;      // e_shoff
    std::size_t section_header_size;  // e_shentsize, 2 bytes
    std::size_t section_count;        // e_shnum, 2 bytes
    std::size_t section_offset;       // sh_offset
    std::size_t section_size;         // sh_size
    std::size_t section_link;         // sh_link, 4 bytes: the section of the strings
};
constexpr Layout kElf32{4, 32, 46, 48, 16, 20, 24};
constexpr Layout kElf64{8, 40, 58, 60, 24, 32, 40};
constexpr std::size_t kHeaderSize = 64;  // the larger class's
constexpr std::size_t kClass = 4;        // EI_CLASS: 1 for 32 bits, 2 for 64
constexpr std::size_t kByteOrder = 5;    // EI_DATA: 1 for the least significant byte first, 2 for the most
constexpr std::size_t kSectionType = 4;  // sh_type, 4 bytes in either class
constexpr std::uint64_t kDynamicSection = 6;
constexpr std::uint64_t kEnd = 0;
constexpr std::uint64_t kRpath = 15;
constexpr std::uint64_t kRunpath = 29;

// Bytes of a file, read in its byte order.
class Bytes {
public:
    Bytes(std::string bytes, bool big_endian) : bytes_(std::move(bytes)), big_endian_(big_endian) {}

    std::uint64_t size() const { return bytes_.size(); }

    // The unsigned number of SIZE bytes at OFFSET, or 0 where they do not lie within.
    std::uint64_t number(std::uint64_t offset, std::size_t size) const
    {
        if (offset > bytes_.size() || size > bytes_.size() - offset) return 0;
        std::uint64_t number = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t at = static_cast<std::size_t>(offset) + (big_endian_ ? i : size - 1 - i);
            number = number << 8 | static_cast<unsigned char>(bytes_[at]);
        }
        return number;
    }

    // The text at OFFSET, up to the zero that ends it.
    std::string text(std::uint64_t offset) const
    {
        return offset < bytes_.size() ? std::string(bytes_.c_str() + offset) : std::string();
    }

private:
    std::string bytes_;
    bool big_endian_;
};

}  // namespace

bool search_paths_of(const std::string &path, std::vector<SearchPath> &paths)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff end = file.tellg();
    const std::uint64_t length = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    // SIZE bytes from OFFSET; READABLE turns false where they do not lie within the file.
    bool readable = static_cast<bool>(file);
    const auto read = [&](std::uint64_t offset, std::uint64_t size) {
        std::string bytes;
        if (offset > length || size > length - offset) {
            readable = false;
            return bytes;
        }
        bytes.resize(static_cast<std::size_t>(size));
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(bytes.data(), static_cast<std::streamsize>(size));
        readable = readable && static_cast<bool>(file);
        return bytes;
    };
    const std::string header = read(0, kHeaderSize);
    if (!readable || header.compare(0, 4, "\177ELF") != 0) return false;
    if ((header[kClass] != 1 && header[kClass] != 2) || (header[kByteOrder] != 1 && header[kByteOrder] != 2))
        return false;
    const Layout &layout = header[kClass] == 2 ? kElf64 : kElf32;
    const bool big_endian = header[kByteOrder] == 2;
    const Bytes head(header, big_endian);
    const std::uint64_t entry = head.number(layout.section_header_size, 2);
    const std::uint64_t count = head.number(layout.section_count, 2);
    // What a linker makes has section headers: without them, the dynamic section cannot be found.
    if (entry == 0 || count == 0) return false;
    const Bytes sections(read(head.number(layout.section_headers, layout.word), entry * count), big_endian);
    const auto contents = [&](std::uint64_t section) {
        return Bytes(read(sections.number(section + layout.section_offset, layout.word),
                          sections.number(section + layout.section_size, layout.word)),
                     big_endian);
    };
    paths.clear();
    for (std::uint64_t section = 0; readable && section < sections.size(); section += entry) {
        if (sections.number(section + kSectionType, 4) != kDynamicSection) continue;
        const std::uint64_t strings_section = sections.number(section + layout.section_link, 4);
        if (strings_section >= count) return false;
        const Bytes dynamic = contents(section);
        const Bytes strings = contents(strings_section * entry);
        for (std::uint64_t at = 0; at + 2 * layout.word <= dynamic.size(); at += 2 * layout.word) {
            const std::uint64_t tag = dynamic.number(at, layout.word);
            if (tag == kEnd) break;
            if (tag == kRpath || tag == kRunpath)
                paths.push_back({tag == kRpath ? "RPATH" : "RUNPATH",
                                 strings.text(dynamic.number(at + layout.word, layout.word))});
        }
    }
    return readable;
}

}  // namespace outcome
