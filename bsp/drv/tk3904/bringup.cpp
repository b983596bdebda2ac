#include "bsp/tk3904/bringup.h"

#include "bsp/drv/tk3904/engine_binding.hpp"
#include "bsp/drv/tk3904/fields.hpp"
#include "bsp/host.h"
#include "bsp/support/file.hpp"
#include "bsp/tk3904/commands.h"
#include "bsp/tk3904/dsp.h"
#include "bsp/tk3904/pll.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr char kProgramImage[] = "/mnt/squash/file/zsp_i.bin";
constexpr char kDataImage[] = "/mnt/squash/file/zsp_d.bin";

/// A firmware file, mapped until the end of its scope.
class Image {
public:
    Image(const char *path, uint32_t size)
        : file_(File::open(path, O_RDONLY)),
          size_(size),
          bytes_(file_ ? platform::map_read_only(file_.descriptor(), size) : nullptr)
    {}
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    ~Image()
    {
        if (bytes_ != nullptr) platform::unmap(bytes_, size_);
    }

    [[nodiscard]] bool opened() const { return static_cast<bool>(file_); }

    /// nullptr when the file could not be mapped.
    [[nodiscard]] const uint8_t *bytes() const { return static_cast<const uint8_t *>(bytes_); }

private:
    File file_;
    uint32_t size_;
    void *bytes_;
};

uint32_t give_up(const char *message)
{
    DRV_Printf("%s", message);
    return kFailed;
}

void start_clocks(uint32_t chip_type)
{
    TK3904_OSC_SrcSet(chip_type);
    TK3904_PLLXO_Init(PLLXO_F_38M, chip_type);
    TK3904_T4_PreInit(chip_type);
}

}  // namespace

uint32_t TK3904_Init_OneStep(uint32_t u32tk3904type)
{
    TK3904_Reset(u32tk3904type);
    uint16_t identity = 0;
    if (TK3904_GetId(&identity) != kOk || TK3904_SelfTest(identity) != kOk)
        return give_up("Self test fail\r\n");

    const uint32_t program_size = TK3904_File_GetSize(kProgramImage);
    const uint32_t data_size = TK3904_File_GetSize(kDataImage);
    if (program_size == 0 || data_size == 0) return give_up("Get file len fail\r\n");

    uint32_t result = kOk;
    {  // the images are needed only for the load
        const Image program(kProgramImage, program_size);
        if (!program.opened()) return give_up("Open file imem fail\r\n");
        if (program.bytes() == nullptr) return give_up("Mmap file imem fail\r\n");
        const Image data(kDataImage, data_size);
        if (!data.opened()) return give_up("Open file dmem fail\r\n");
        if (data.bytes() == nullptr) return give_up("Mmap file dmem fail\r\n");

        result = TK3904_SOC_Init(program.bytes(), program_size, data.bytes(), data_size, 0, kThisBoard,
                                 TK3904_TYPEA);
    }
    TK3904CMD_Init();
    return result;
}

uint32_t TK3904_SOC_Init(const uint8_t *pu8IFileAddr, uint32_t u32IFileLen, const uint8_t *pu8DFileAddr,
                         uint32_t u32DFileLen, uint32_t ulBrdMSState, uint16_t usBoardType,
                         uint32_t ulTk3904Type)
{
    start_clocks(ulTk3904Type);
    if (TK3904_ZSP_SocLoad(pu8IFileAddr, u32IFileLen, pu8DFileAddr, u32DFileLen, ulTk3904Type) != kOk)
        return kSequenceFailed;
    TK3904_ZSP_RwSelfTest(ulTk3904Type);
    if (!start_engine(ulTk3904Type)) return kSequenceFailed;
    TK3904_HW_Init(ulBrdMSState, usBoardType, ulTk3904Type);
    if (!apply_engine_settings()) return kSequenceFailed;
    TK3904_ALM_RegClean(ulTk3904Type);
    return kOk;
}

uint32_t TK3904_SOC_InitTest(uint32_t ulBrdMSState, uint16_t usBoardType, uint32_t ulTk3904Type)
{
    start_clocks(ulTk3904Type);
    TK3904_HW_Init(ulBrdMSState, usBoardType, ulTk3904Type);
    TK3904_ALM_RegClean(ulTk3904Type);
    return kOk;
}
