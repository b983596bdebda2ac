// The host's read-out of the engine's records, word by word.
#include <cstddef>
#include <cstring>
#include <iterator>

#include "bsp/clk/acr.h"
#include "bsp/clk/dfx.h"
#include "bsp/clk/old_osc.h"
#include "bsp/clk/readout.h"
#include "bsp/clk/records.h"
#include "bsp/drv/tk3904/CLKCBB_CPU/frame/operation.hpp"
#include "bsp/support/bits.hpp"
#include "bsp/support/wrapping.hpp"

using namespace bsp;
using namespace bsp::clk;

namespace {

constexpr size_t kWordBytes = sizeof(uint32_t);

class RawRecord {
public:
    /// The members from byte `halves_from` on are 16 bits wide.
    template <typename Record>
    constexpr explicit RawRecord(const Record &record, size_t halves_from = sizeof(Record))
        : start_(&record), words_(sizeof(Record) / kWordBytes), first_pair_(halves_from / kWordBytes)
    {}

    [[nodiscard]] bool contains(uint32_t first, uint32_t count) const
    {
        return uint64_t{first} + count <= words_;
    }

    [[nodiscard]] uint32_t word(size_t index) const
    {
        const size_t at = index * kWordBytes;
        if (index < first_pair_) return load<uint32_t>(at);
        return join_halves(load<uint16_t>(at), load<uint16_t>(at + sizeof(uint16_t)));
    }

private:
    template <typename Member>
    [[nodiscard]] Member load(size_t at) const
    {
        Member value;
        std::memcpy(&value, static_cast<const std::byte *>(start_) + at, sizeof value);
        return value;
    }

    const void *start_;
    size_t words_;
    size_t first_pair_;
};

/// By VARIABLE_INDEX.
constexpr RawRecord kRecords[] = {
    RawRecord(g_stState),
    RawRecord(g_st3eAcrState),
    RawRecord(g_stData),
    RawRecord(g_stOldOsc),
    RawRecord(g_stSecondInfoToDsp),
    RawRecord(g_stSecondInfoFromDsp, offsetof(CLK_SECOND_INFO_FROMDSP_STRUCT_S, usAlarmPpsClass)),
    RawRecord(g_DFxInfo),
    RawRecord(g_DFxStateOld),
    RawRecord(g_strDFxData),
};

}  // namespace

uint32_t CLK_AUX_GetClkCbbData(uint32_t ulVariableIndex, uint32_t ulStartAddr, uint32_t ulDataNum,
                               int32_t *pslData)
{
    constexpr const char *kParameterLine = "CLK AUX GetClkCbbData: CLKCBB ERR PARA\n";
    if (ulVariableIndex > VARIABLE_NUM || ulDataNum == 0 || pslData == nullptr)
        return bad_argument(kParameterLine);

    return with_engine_locked("CLK AUX GetClkCbbData: CLKCBB SEM DRV NOT INSTALL \n", [&] {
        if (ulVariableIndex >= std::size(kRecords)) return kOk;
        const RawRecord &record = kRecords[ulVariableIndex];
        if (!record.contains(ulStartAddr, ulDataNum)) return bad_argument(kParameterLine);
        for (uint32_t i = 0; i < ulDataNum; ++i) pslData[i] = as_signed(record.word(ulStartAddr + i));
        return kOk;
    });
}
