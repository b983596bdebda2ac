// Loading and checking the parser and update programs.
#include "bsp/drv/phy/88e1548/ptp/firmware.hpp"
#include "bsp/drv/phy/88e1548/ptp/unit.hpp"

using namespace bsp;
using namespace bsp::phy1548;
using namespace bsp::phy1548::ptp;

namespace {

constexpr int kLoadTries = 3;

// Both return the first failed access; words that differ are only printed.

uint32_t load(const Unit &unit, const uint32_t *program, uint16_t address)
{
    FirstFailure failure;
    for (; *program != kEndOfProgram; ++program, ++address) {
        for (int attempt = 1; attempt <= kLoadTries; ++attempt) {
            uint32_t read_back = 0;
            failure.add(unit.write(address, *program));
            failure.add(unit.read(address, read_back));
            if (read_back == *program) break;
            printf("ERROR: found %d mismatches in ptp_set_udata. Addr[0x%x] PreWdata[0x%x] Rdata[0x%x]\n",
                   attempt, address, *program, read_back);
        }
    }
    return failure.result();
}

uint32_t compare(const Unit &unit, const uint32_t *program, uint16_t address, int &mismatches)
{
    FirstFailure failure;
    for (; *program != kEndOfProgram; ++program, ++address) {
        uint32_t word = 0;
        failure.add(unit.read(address, word));
        if (word != *program) ++mismatches;
    }
    if (mismatches != 0) printf("ERROR: found %d mismatches in PHY88E1548_PTP_CheckUdata\n", mismatches);
    return failure.result();
}

uint32_t check(const Unit &unit, const uint32_t *program, uint16_t address)
{
    int mismatches = 0;
    return compare(unit, program, address, mismatches);
}

using ProgramStep = uint32_t (*)(const Unit &unit, const uint32_t *program, uint16_t address);

uint32_t in_both_blocks(const Unit &unit, ProgramStep step, uint16_t offset, const uint32_t *egress_program,
                        const uint32_t *ingress_program)
{
    if (const uint32_t refused = unit.refusal()) return refused;
    return first_failure(
        {step(unit, egress_program, block_base(unit.port(), PHY1548_PTP_BLK_EGR) + offset),
         step(unit, ingress_program, block_base(unit.port(), PHY1548_PTP_BLK_IGR) + offset)});
}

}  // namespace

uint32_t PHY88E1548_PTP_SetUdata(PHY1548_PTP_HANDLE handle, uint32_t port, const uint32_t *filedata,
                                 uint16_t baseaddr)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    if (filedata == nullptr) return PHY1548_PTP_RET_PARANULL;
    return load(unit, filedata, baseaddr);
}

uint32_t PHY88E1548_PTP_CheckUdata(PHY1548_PTP_HANDLE handle, uint32_t port, const uint32_t *filedata,
                                   uint16_t baseaddr)
{
    const Unit unit(handle, port);
    if (const uint32_t refused = unit.refusal()) return refused;
    if (filedata == nullptr) return PHY1548_PTP_RET_PARANULL;
    int mismatches = 0;
    const uint32_t result = compare(unit, filedata, baseaddr, mismatches);
    return status_of(result == kOk && mismatches == 0);
}

uint32_t PHY88E1548_PTP_UpdateSetUdata(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return in_both_blocks(Unit(handle, port), load, kUpdateProgram, ut_init_data, ur_init_data);
}

uint32_t PHY88E1548_PTP_UpdateCheckUdata(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return in_both_blocks(Unit(handle, port), check, kUpdateProgram, ut_init_data, ur_init_data);
}

uint32_t PHY88E1548_PTP_ParserSetUdata(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return in_both_blocks(Unit(handle, port), load, kParserProgram, pt_init_data, pr_init_data);
}

uint32_t PHY88E1548_PTP__ParserCheckUdata(PHY1548_PTP_HANDLE handle, uint32_t port)
{
    return in_both_blocks(Unit(handle, port), check, kParserProgram, pt_init_data, pr_init_data);
}
