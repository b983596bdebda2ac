#include "bsp/drv/tk3904/dsp_memory.hpp"
#include "bsp/drv/tk3904/registers.hpp"
#include "bsp/tk3904/dsp.h"

using namespace bsp;
using namespace bsp::tk3904;

namespace {

constexpr Field kDspReset{4, 0, 1};
constexpr Field kDspHeld = flag(4, 0);
constexpr FieldWrite kBeforeMemoryAccess[] = {{{9, 0, 2}, 1}, {flag(10, 0), 1}};

constexpr uint32_t kLivenessWord = 0x2BD00;
constexpr uint16_t kDspMark = 0xAA55;
constexpr uint16_t kProcessorMark = 0x55AA;

constexpr uint32_t kParityError = 10;

bool write_verified(uint32_t address, uint16_t word, uint32_t chip_type)
{
    uint16_t stored = 0;
    return TK3904_ZSP_SocWrite(address, word, chip_type) == kOk &&
           TK3904_ZSP_SocRead(address, &stored, chip_type) == kOk && stored == word;
}

uint32_t clear(DspMemory memory, uint32_t chip_type)
{
    return TK3904_ZSP_XmemInit(memory.first, memory.last(), chip_type);
}

uint32_t load(DspMemory memory, const uint8_t *image, uint32_t length, uint32_t chip_type)
{
    if (length > 2 * memory.words || (image == nullptr && length != 0)) return kSequenceFailed;
    for (uint32_t at = 0; at < length; at += 2) {
        const uint8_t high = at + 1 < length ? image[at + 1] : 0;
        if (!write_verified(memory.first + at / 2, join_bytes(high, image[at]), chip_type))
            return kSequenceFailed;
    }
    return kOk;
}

}  // namespace

uint32_t TK3904_ZSP_XmemInit(uint32_t ulAddrStart, uint32_t ulAddrEnd, uint32_t ulTk3904Type)
{
    for (uint64_t address = ulAddrStart; address <= ulAddrEnd; ++address) {
        if (!write_verified(static_cast<uint32_t>(address), 0, ulTk3904Type)) return kSequenceFailed;
    }
    return kOk;
}

uint32_t TK3904_ZSP_MemLoad(const uint8_t *pucFileAddr, uint32_t ulFileLen, uint32_t ulZSPMemStartAddr,
                            uint32_t ulTk3904Type)
{
    for (const DspMemory memory : {kProgramMemory, kDataMemory}) {
        if (memory.first == ulZSPMemStartAddr) return load(memory, pucFileAddr, ulFileLen, ulTk3904Type);
    }
    return kSequenceFailed;
}

uint32_t TK3904_ZSP_RamParityCheck(uint16_t *pusPtyImemHis, uint16_t *pusPtyDmemHis)
{
    if (pusPtyImemHis == nullptr || pusPtyDmemHis == nullptr) return kNullPointer;
    Sequence chip;
    const uint16_t history = chip.read(kParityHistory);
    if (chip.failed()) return chip.code();
    *pusPtyImemHis = has_bit(history, 0);
    *pusPtyDmemHis = has_bit(history, 1);
    return kOk;
}

uint32_t TK3904_ZSP_SocLoad(const uint8_t *pucIFileAddr, uint32_t ulIFileLen, const uint8_t *pucDFileAddr,
                            uint32_t ulDFileLen, uint32_t ulTk3904Type)
{
    Sequence(ulTk3904Type).write(kDspReset, 3).write(kDspReset, 1);
    Sequence chip(ulTk3904Type);
    for (const auto &[field, value] : kBeforeMemoryAccess) {
        if (chip.write(field, value).failed()) return kSequenceFailed;
    }
    chip.note(clear(kProgramMemory, ulTk3904Type)).note(clear(kDataMemory, ulTk3904Type));
    if (chip.failed()) return kSequenceFailed;

    // The first look only drops the errors of memory that had never been written.
    uint16_t program_error = 0;
    uint16_t data_error = 0;
    if (const uint32_t code = TK3904_ZSP_RamParityCheck(&program_error, &data_error)) return code;

    if (load(kProgramMemory, pucIFileAddr, ulIFileLen, ulTk3904Type) != kOk ||
        load(kDataMemory, pucDFileAddr, ulDFileLen, ulTk3904Type) != kOk) {
        return kSequenceFailed;
    }
    if (const uint32_t code = TK3904_ZSP_RamParityCheck(&program_error, &data_error)) return code;
    if (program_error != 0 || data_error != 0) return kParityError;

    return chip.write(kDspHeld, 0).result();
}

uint32_t TK3904_ZSP_RwSelfTest(uint32_t ulTk3904Type)
{
    uint16_t mark = 0;
    if (TK3904_ZSP_SocRead(kLivenessWord, &mark, ulTk3904Type) != kOk || mark != kDspMark)
        return kSequenceFailed;
    return sequence_result(TK3904_ZSP_SocWrite(kLivenessWord, kProcessorMark, ulTk3904Type));
}

uint32_t TK3904_ZSP_SocReset(uint32_t ulTk3904Type)
{
    Sequence chip(ulTk3904Type);
    chip.write(kDspReset, 3);
    TK3904_Delay_1ns(250);
    chip.write(kDspReset, 2);
    TK3904_Delay_1ns(80);
    return chip.write(kDspReset, 0).result();
}
