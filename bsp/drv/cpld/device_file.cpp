/*
 * Reaches the CPLD registers through a device file, where a register's address is its file offset.
 * The epld functions seek and then move one byte on a descriptor that the caller holds open.
 * read_byte and write_byte wrap them, turn the byte count into a bool and print the caller's place
 * on failure. The CPLDDEBUG functions open the device anew for each access.
 */
#include "bsp/drv/cpld/device_file.hpp"

#include "bsp/cpld.h"

using namespace bsp;
using namespace bsp::cpld;

namespace {

bool seek_register(int fid, uint32_t reg)
{
    // Descriptor 0 is refused as well as negative ones.
    if (fid <= 0) {
        printf("fid=%x\n", static_cast<unsigned>(fid));
        return false;
    }
    return platform::seek(fid, reg) >= 0;
}

}  // namespace

namespace bsp::cpld {

File open_device()
{
    File device = File::open(kDevicePath, O_RDWR);
    // The File is returned even when opening failed, so callers have to test it before use.
    if (!device) printf("Open cpld error iFd=%d\n", device.descriptor());
    return device;
}

bool read_byte(const File &device, uint32_t reg, uint8_t *value, Place caller)
{
    if (epld_get_byfid(device.descriptor(), reg, value) == 1) return true;
    printf("read cpld reg fail FUNCTION[%s] LINE[%d]\n", caller.function, caller.line);
    return false;
}

bool write_byte(const File &device, uint32_t reg, uint8_t value, Place caller)
{
    if (epld_set_byfid(device.descriptor(), reg, &value) == 1) return true;
    printf("write cpld reg fail FUNCTION[%s] LINE[%d]\n", caller.function, caller.line);
    return false;
}

int read_once(uint32_t reg, uint8_t *value, Place caller)
{
    const File device = open_device();
    return device && read_byte(device, reg, value, caller) ? kDone : kError;
}

}  // namespace bsp::cpld

// Success is the byte count 1 and not kDone, which is why read_byte compares with 1. A null buffer
// is noticed only after the seek has moved the file position.
int epld_get_byfid(int fid, uint32_t addr, uint8_t *buf)
{
    return seek_register(fid, addr) && buf != nullptr ? platform::read(fid, buf, 1) : kError;
}

int epld_set_byfid(int fid, uint32_t addr, uint8_t *buf)
{
    return seek_register(fid, addr) && buf != nullptr ? platform::write(fid, buf, 1) : kError;
}

int CPLDDEBUG_ReadReg(uint32_t /*ulNum*/, uint32_t ulRegOffset, uint8_t *pucOut)
{
    return read_once(ulRegOffset, pucOut);
}

int CPLDDEBUG_WriteReg(uint32_t /*ulNum*/, uint32_t ulRegOffset, uint8_t ucData)
{
    const File device = open_device();
    return device && write_byte(device, ulRegOffset, ucData, Place::here()) ? kDone : kError;
}
