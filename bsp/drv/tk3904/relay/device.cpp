// The records that pass through /dev/cpldtk3904.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "bsp/support/bits.hpp"
#include "bsp/support/bus_file.hpp"
#include "bsp/support/mutex_guard.hpp"
#include "bsp/tk3904/relay.h"

using namespace bsp;

// The records cross to the driver as raw bytes, so a change of layout must stop the build.
static_assert(sizeof(CPLDTK3904_TOD_S) == 12 && sizeof(TIMESTAMP_S) == 60 && sizeof(Tk3904_DATA_S) == 16);

CPLDTK3904_FUNC_S g_stCpldTk3904Func{CPLDTK3904Usr_Init,  CPLDTK3904Usr_GetTod, CPLDTK3904Usr_UpdateT1T2,
                                     CPLDTK3904Usr_SetTS, CPLDTK3904Usr_Lock,   CPLDTK3904Usr_Unlock};
// The descriptor starts closed at -1; CPLDTK3904Usr_Init opens it and sets the pointer below, and
// until then transfers fail.
CPLDTK3904_DRV_S g_stCpldTk3904{&g_stCpldTk3904Func, -1, "/dev/cpldtk3904"};
CPLDTK3904_DRV_S *g_pstCpldTk3904;
CPLDTK3904_StatsData_S g_stCpldTK3904StatsData;
// Held around each transfer. It is a default mutex, so a thread that took it with
// CPLDTK3904Usr_Lock must release it before calling CPLDTK3904Usr_GetTod or CPLDTK3904Usr_SetTS,
// which lock it themselves.
pthread_mutex_t g_semUploadTS = PTHREAD_MUTEX_INITIALIZER;

CPLDTK3904_TOD_S g_stCpldTK3904TodBuffer;
CPLDTK3904_TOD_S g_stCpldTK3904TOD;
uint32_t g_ulCpldTK3904TODSize;
uint32_t g_ulTodCrcCount;

TIMESTAMP_S g_st1588TimeStampUsr;
TIMESTAMP_S *g_pst1588TimpStampUsr;
uint8_t g_u81588StampIndex;
uint8_t g_u81588StampMax = sizeof(TIMESTAMP_S);

namespace {

constexpr uint32_t kReadTimeOfDay = 0x80105304;
constexpr uint32_t kWriteStamps = 0x80105305;

constexpr uint32_t kStampsNotWritten = 0xFFFFFFFC;

bool transfer(uint32_t request, const uint8_t *bytes, uint32_t length)
{
    // The pointer is widened as a signed number: on a 32-bit target 0x80000000 becomes
    // 0xFFFFFFFF80000000 in the record's 64-bit field.
    const int64_t address = reinterpret_cast<intptr_t>(bytes);
    Tk3904_DATA_S record{static_cast<uint64_t>(address), length, 0};
    // The driver gets the record, and through it the buffer's address, so a read request fills the
    // caller's bytes despite the const pointer.
    return g_pstCpldTk3904 != nullptr && bus_request(g_pstCpldTk3904->CpldTk3904_Fd, request, &record);
}

/// Ends one half of the time-stamp record with its CRC.
void seal_half(uint8_t *half)
{
    // Measured from the record's start but applied from aucT1 and from aucT3, so aucT1 must stay
    // first and both halves must keep the same layout.
    constexpr uint32_t kCovered = offsetof(TIMESTAMP_S, aucT1_T2_CRC);
    const uint16_t crc = CPLDTK3904Usr_Crc16Cal(half, kCovered);
    half[kCovered] = high_byte(crc);
    half[kCovered + 1] = low_byte(crc);
}

/// The caller's stamp may lie in the record itself.
void place(uint8_t (&field)[10], const uint8_t *stamp)
{
    std::memmove(field, stamp, sizeof field);
}

uint32_t send_stamps()
{
    auto *record = reinterpret_cast<uint8_t *>(&g_st1588TimeStampUsr);
    // Both halves are sealed and sent each time, so an update of T1 and T2 alone repeats the T3
    // and T4 stored earlier.
    seal_half(record + offsetof(TIMESTAMP_S, aucT1));
    seal_half(record + offsetof(TIMESTAMP_S, aucT3));
    return CPLDTK3904Usr_SetTS(record, g_u81588StampMax);
}

}  // namespace

void CPLDTK3904Usr_Init(void)
{
    g_stCpldTK3904StatsData = {};
    g_stCpldTK3904TOD = {};
    g_ulCpldTK3904TODSize = sizeof(CPLDTK3904_TOD_S);
    g_u81588StampIndex = 0;
    g_u81588StampMax = sizeof(TIMESTAMP_S);
    g_pst1588TimpStampUsr = &g_st1588TimeStampUsr;

    // A driver record installed before this call is kept; the built-in one is only the default.
    if (g_pstCpldTk3904 == nullptr) g_pstCpldTk3904 = &g_stCpldTk3904;
    if (!open_bus_file(g_pstCpldTk3904->CpldTk3904_Fd, g_pstCpldTk3904->pCpldTk3904_DevName)) {
        puts("\r\nerror open device\r");
    }
}

int CPLDTK3904Usr_Initlock(void)
{
    // The mutex is initialised statically, so there is nothing to do.
    return 0;
}

int CPLDTK3904Usr_Lock(void)
{
    return platform::lock(g_semUploadTS);
}

int CPLDTK3904Usr_Unlock(void)
{
    return platform::unlock(g_semUploadTS);
}

// CRC-16 with polynomial 0x1021, start value 0xFFFF and inverted result, highest bit first. The
// nine ASCII digits 123456789 give 0xD64E; a null pointer or zero length gives 0.
uint16_t CPLDTK3904Usr_Crc16Cal(const uint8_t *ptr, uint32_t ulLen)
{
    constexpr uint32_t kPolynomial = 0x1021;
    uint32_t crc = 0xFFFF;
    for (uint32_t i = 0; ptr != nullptr && i < ulLen; ++i) {
        crc ^= join_bytes(ptr[i], 0);
        // Bits shifted above bit 15 stay in the 32-bit variable but are never tested, and low_half
        // drops them at the end.
        for (int shift = 0; shift < 8; ++shift) crc = crc << 1 ^ (has_bit(crc, 15) ? kPolynomial : 0);
    }
    return low_half(~crc);
}

uint32_t CPLDTK3904Usr_GetTod(uint8_t *pucTODData)
{
    if (pucTODData == nullptr) return CPLDTK3904_RET_PARANULL;

    const MutexGuard lock(g_semUploadTS);
    if (!lock || !transfer(kReadTimeOfDay, pucTODData, sizeof(CPLDTK3904_TOD_S))) return CPLDTK3904_RET_FAIL;

    constexpr uint32_t kCovered = offsetof(CPLDTK3904_TOD_S, CRC);
    // The CRC travels high byte first, as seal_half writes it. After a mismatch the received bytes
    // remain in the caller's buffer.
    const uint16_t received = join_bytes(pucTODData[kCovered], pucTODData[kCovered + 1]);
    if (received == CPLDTK3904Usr_Crc16Cal(pucTODData, kCovered)) return CPLDTK3904_RET_OK;
    ++g_ulTodCrcCount;
    return CPLDTK3904_RET_CRCERR;
}

uint8_t *CPLDTK3904Usr_ApiGetTodBuffer(void)
{
    return reinterpret_cast<uint8_t *>(&g_stCpldTK3904TodBuffer);
}

uint32_t CPLDTK3904Usr_ApiGetTodSize(void)
{
    // Is 0 until CPLDTK3904Usr_Init has run, then 12.
    return g_ulCpldTK3904TODSize;
}

uint32_t CPLDTK3904Usr_SetTS(const uint8_t *pData, uint32_t ulLen)
{
    if (pData == nullptr) return CPLDTK3904_RET_PARANULL;

    const MutexGuard lock(g_semUploadTS);
    if (lock && transfer(kWriteStamps, pData, ulLen)) return CPLDTK3904_RET_OK;
    puts("Write TS calling ioctl error \r");
    return kStampsNotWritten;
}

uint32_t CPLDTK3904Usr_UpdateT1T2(const uint8_t *pT1, const uint8_t *pT2)
{
    if (pT1 == nullptr || pT2 == nullptr) return CPLDTK3904_RET_PARANULL;
    place(g_st1588TimeStampUsr.aucT1, pT1);
    place(g_st1588TimeStampUsr.aucT2, pT2);
    return send_stamps();
}

uint32_t CPLDTK3904Usr_UpdateTS(const uint8_t *pT1, const uint8_t *pT2, const uint8_t *pT3,
                                const uint8_t *pT4)
{
    if (pT1 == nullptr || pT2 == nullptr || pT3 == nullptr || pT4 == nullptr) return CPLDTK3904_RET_PARANULL;
    // T3 and T4 are stored before the call below because that call sends the record; the four
    // stamps thus leave in one transfer.
    place(g_st1588TimeStampUsr.aucT3, pT3);
    place(g_st1588TimeStampUsr.aucT4, pT4);
    return CPLDTK3904Usr_UpdateT1T2(pT1, pT2);
}
