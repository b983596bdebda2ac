#include "bsp/uio.h"

#include <fcntl.h>

#include "bsp/board_config.h"
#include "sim/devices/uio.hpp"
#include "tests/support/board_test.hpp"

namespace {

class Windows : public BoardTest {
protected:
    Windows() { BCDB_InitBoardCfg(825); }

    sim::Uio &uio = board.device<sim::Uio>();
};

TEST_F(Windows, EachNameFindsItsOwnMap)
{
    board.files.logging = true;
    UIO_UsrInit();
    EXPECT_EQ(UIO_GetAddrbyDevName("ccsbar"), uio.ccsbar.bytes().data());
    EXPECT_EQ(UIO_GetAddrbyDevName("tk3904"), uio.tk3904.bytes().data());
    EXPECT_EQ(UIO_GetAddrbyDevName("cpld"), nullptr);
    EXPECT_EQ(UIO_GetAddrbyDevName(nullptr), nullptr);
    EXPECT_EQ(board.files.log.at(0).value, uint64_t{O_RDWR | O_SYNC});
    EXPECT_EQ(board.files.open_descriptors(), 0U);
}

TEST_F(Windows, AFailedMapCostsOnlyThatWindow)
{
    uio.fault_on(sim::Operation::kMap).fail_after(1);
    UIO_UsrInit();
    EXPECT_EQ(console(), "\r\nUIO_UsrInit(1) mmap error\r\n");
    EXPECT_EQ(UIO_GetAddrbyDevName("cpld0"), nullptr);
    EXPECT_EQ(UIO_GetAddrbyDevName("bsp_para"), uio.bsp_para.bytes().data());
}

TEST_F(Windows, AMissingDeviceLeavesAllUnmapped)
{
    board.files.remove("/dev/uio0");
    UIO_UsrInit();
    EXPECT_EQ(console(), "\r\nUIO_UsrInit open uio_dev[0] error\r\n");
    EXPECT_EQ(UIO_GetAddrbyDevName("ccsbar"), nullptr);
}

TEST_F(Windows, TheEleventhWindowGoesToTheNextDevice)
{
    struct TenMaps : sim::Node {
        void *map(uint64_t offset, size_t /*size*/) override { return &maps.at(offset / 4096); }
        std::array<uint8_t, 10> maps{};
    } first, second;
    board.files.add("/dev/uio0", first);
    board.files.add("/dev/uio1", second);

    const char *names[] = {"Uio0", nullptr, nullptr};
    std::array<UIO_DEV_S, 13> windows{};
    std::fill_n(windows.begin(), 12, UIO_DEV_S{.pcUioDevName = "window", .ulSize = 1});
    pBoardConfig->pUioName = names;
    pBoardConfig->pUioDevData = windows.data();

    UIO_UsrInit();
    EXPECT_EQ(windows[9].pUserMapAddr, &first.maps[9]);
    EXPECT_EQ(windows[10].pUserMapAddr, nullptr);

    names[1] = "Uio1";
    UIO_UsrInit();
    EXPECT_EQ(windows[10].pUserMapAddr, &second.maps[0]);
    EXPECT_EQ(windows[11].pUserMapAddr, &second.maps[1]);
}

}  // namespace
