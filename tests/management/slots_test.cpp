#include "bsp/api.h"
#include "bsp/board_config.h"
#include "bsp/host_tables.h"
#include "bsp/sms/card.h"
#include "bsp/start.h"
#include "sim/devices/lm75.hpp"
#include "tests/support/chassis_test.hpp"

namespace {

using Slots = ChassisTest;
using SlotsAtStart = BoardTest;
using sim::I2cTransfer;

int64_t rounded_ms(sim::Duration time)
{
    return std::chrono::round<std::chrono::milliseconds>(time).count();
}

TEST_F(Slots, MapTakesTheFirstRowAndPassesUnknownNumbers)
{
    EXPECT_EQ(BSPSMS_GetPhySlotNum(201), 201U);
    EXPECT_EQ(BSPSMS_GetLogicSlotNum(201), 201U);
    EXPECT_EQ(BSPSMS_SetSlotNum(17, 3), 0U);
    BSPSMS_SetSlotNum(3, 1);
    EXPECT_EQ(BSPSMS_GetPhySlotNum(1), 1U);
    BSPSMS_SetSlotNum(1, 9);
    EXPECT_EQ(BSPSMS_GetPhySlotNum(1), 3U);
    EXPECT_EQ(BSPSMS_GetLogicSlotNum(1), 9U);
    BSPSMS_PrintSlotNum();
    EXPECT_THAT(console(),
                AllOf(StartsWith("physlot:1 logicslot:9\r\nphyslot:2 "), EndsWith(":16 logicslot:16\r\n")));
}

TEST_F(Slots, CardIsDetectedAndTypedThroughTheMap)
{
    swap_slots(1, 3);
    chassis.card(3).expander.outside = 0xFA34;
    uint32_t value = 9;
    EXPECT_EQ(BSPSMS_GetBoardType(1, &value), 0U);
    EXPECT_EQ(value, 0x234U);
    for (const uint32_t slot : {1, 3}) {
        EXPECT_EQ(BSPSMS_IsBoardInsertOK(slot, &value), 0U);
        EXPECT_EQ(value, slot == 3 ? 1U : 0U);
    }

    cpld[kAbsent] = 0x24;  // physical slot 3 and the second power module
    std::vector<uint8_t> absent(6, 9);
    for (uint32_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(BSPSMS_GetCardOnline(slot, &absent[slot - 1]), 0U);
    EXPECT_THAT(absent, ElementsAre(1, 0, 0, 0, 1, 0));
    for (const uint32_t slot : {0, 7, 210}) EXPECT_EQ(BSPSMS_GetCardOnline(slot, absent.data()), 1U);
}

TEST_F(Slots, EachOperationMovesOnlyItsOwnPinAndSetsItsDirectionFirst)
{
    const struct {
        uint32_t (*set)(uint32_t, uint32_t);
        uint32_t argument;
        uint8_t mask;
        bool high;
    } cases[] = {
        {BSPSMS_SetBoardPowerOn, 1, 0x10, true},
        {BSPSMS_SetBoardPowerOn, 2, 0x10, false},
        {BSPSMS_SetE2promWriteProtect, 1, 0x20, true},
        {BSPSMS_SetE2promWriteProtect, 2, 0x20, false},
        {BSPSMS_SetSelectSOL, 1, 0x40, false},
        {BSPSMS_SetSelectSOL, 2, 0x40, true},
        {BSP_CtrlHeatResis, 2, 0x01, true},
        {BSP_CtrlHeatResis, 0, 0x01, false},
    };
    for (const auto &[set, argument, mask, high] : cases) {
        const bool heater = set == BSP_CtrlHeatResis;
        const uint32_t address = heater ? 0x26 : 0x22;
        sim::Pca9555 &chip = heater ? chassis.card(2).heater_expander : chassis.card(2).expander;
        const uint8_t before = high ? 0x8A : 0xF5;
        chip.output = before << 8;
        chip.is_input = 0x77FF;
        card_bus.log.clear();

        EXPECT_EQ(set(2, argument), 0U);
        EXPECT_THAT(card_bus.log,
                    ElementsAre(I2cTransfer{I2cTransfer::kRead, address, 7, {0x77}},
                                I2cTransfer{I2cTransfer::kWrite, address, 7, {uint8_t(0x77 ^ mask)}},
                                I2cTransfer{I2cTransfer::kRead, address, 3, {before}},
                                I2cTransfer{I2cTransfer::kWrite, address, 3, {uint8_t(before ^ mask)}}));
    }
}

TEST_F(Slots, ReadsAreRepeatedOnceAndAFailedStepEndsTheSequence)
{
    const struct {
        unsigned good, bad, result, acknowledged;
    } cases[] = {{0, 1, 0, 4}, {0, 2, 1, 0}, {1, 1, 1, 1}, {2, 1, 0, 4}, {2, 2, 1, 2}, {3, 1, 1, 3}};
    for (const auto set : {BSPSMS_SetBoardPowerOn, BSP_CtrlHeatResis}) {
        for (const auto &[good, bad, result, acknowledged] : cases) {
            card_bus.log.clear();
            card_bus.transfer_fault.fail_after(good, bad);
            EXPECT_EQ(set(1, 1), result) << good << "," << bad;
            EXPECT_EQ(card_bus.log.size(), acknowledged) << good << "," << bad;
        }
    }
}

TEST_F(Slots, PowerReadsBackUntilTheChargeReadingTakesThePin)
{
    EXPECT_EQ(BSPSMS_GetBoardPowerOn(4), 0U);
    const auto start = board.time.now();
    BSPSMS_SetBoardPowerOn(4, 1);
    EXPECT_EQ(rounded_ms(board.time.now() - start), 2);
    EXPECT_EQ(BSPSMS_GetBoardPowerOn(4), 1U);
    card_bus.transfer_fault.fail_after(1);
    EXPECT_EQ(BSPSMS_GetBoardPowerOn(4), 0U);

    uint8_t charging = 9;
    EXPECT_EQ(BSPSMS_GetCapChargingStatus(4, &charging), 0U);
    EXPECT_EQ(charging, 0);
    EXPECT_FALSE(chassis.card(4).expander.drives(Card::kPower));
    chassis.card(4).expander.outside |= 1 << Card::kPower;
    BSPSMS_GetCapChargingStatus(4, &charging);
    EXPECT_EQ(charging, 1);
}

TEST_F(Slots, ResetPulsesEveryPresentCard)
{
    std::vector<std::pair<unsigned, int64_t>> edges;
    const auto start = board.time.now();
    for (unsigned slot = 1; slot <= 4; ++slot) {
        sim::Pca9555 &chip = chassis.card(slot).expander;
        chip.on_change = [&, slot, others = chip.levels() & 0x7FFF](uint16_t levels) {
            EXPECT_EQ(levels & 0x7FFF, others);
            edges.emplace_back(slot, rounded_ms(board.time.now() - start));
        };
    }
    swap_slots(1, 2);
    cpld[kAbsent] = 0x06;
    EXPECT_EQ(BSPSMS_ResetOnlineBoardAll(), 0U);
    EXPECT_THAT(edges, ElementsAre(Pair(1, 2), Pair(1, 4), Pair(4, 6), Pair(4, 8)));
    EXPECT_EQ(chassis.card(4).expander.output, 0xFFFF);

    card_bus.transfer_fault.fail_after(4);
    EXPECT_EQ(BSPSMS_ResetBoard(1), 1U);
}

TEST_F(Slots, FurtherSlotsNeedTheBoardRecordAndADevice)
{
    BSPSMS_SetDbgPrint(1);
    EXPECT_EQ(BSPSMS_ResetBoard(13), 1U);
    EXPECT_EQ(console(), "Get sms cfg failed! Slot Num = 0xd invalid!\r\n");

    sim::Pca9555 fifth;
    card_bus.attach(0x30, fifth);
    add_i2c_device("9555Slot5", 9, 0x30);
    BSPSMS_FrameInit();
    EXPECT_EQ(BSPSMS_SetBoardPowerOn(5, 1), 1U);
    EXPECT_EQ(BSPSMS_IsCardSupport(), 0U);

    BCDB_GetCpldBitMap()->u32SlotNum = 5;
    BCDB_GetCpldBitMap()->pSlotMap[31] = 201;
    BSPSMS_FrameInit();
    EXPECT_EQ(BSPSMS_SetBoardPowerOn(5, 1), 0U);
    EXPECT_TRUE(fifth.drives(Card::kPower));
    EXPECT_EQ(BSPSMS_IsCardSupport(), 1U);
}

TEST_F(Slots, HeaterAndTemperatureIgnoreTheMapAndReachNoOtherDevice)
{
    swap_slots(1, 3);
    uint32_t heating = 9;
    for (const uint32_t slot : {0U, 5U, 7U, 17U, 0x80000001U}) {
        EXPECT_EQ(BSP_CtrlHeatResis(slot, 1), 1U);
        EXPECT_EQ(BSP_GetHeatResisCtrl(slot, &heating), 1U);
    }
    EXPECT_THAT(card_bus.log, IsEmpty());

    BSP_CtrlHeatResis(3, 1);
    EXPECT_TRUE(chassis.card(3).heater_expander.level(Card::kHeater));
    for (const uint32_t slot : {1, 3}) {
        EXPECT_EQ(BSP_GetHeatResisCtrl(slot, &heating), 0U);
        EXPECT_EQ(heating, slot == 3 ? 1U : 0U);
    }

    int degrees = 0;
    board.device<sim::SlotSensors>().slots[2].set_eighths_of_a_degree(-47);
    EXPECT_EQ(BSP_GetTempera(3, &degrees), 0U);
    EXPECT_EQ(BSP_GetTempera(5, &degrees), 1U);
    EXPECT_EQ(degrees, -5);
}

TEST_F(Slots, DyingGaspHasOneBitForEachSlot)
{
    cpld[0xB7] = 0xA1;
    EXPECT_EQ(BSPSMS_EnableDyingGasp(4), 0U);
    EXPECT_EQ(BSPSMS_DisableDyingGasp(1), 0U);
    EXPECT_EQ(BSPSMS_GetSupportDyingGasp(4), 1U);
    EXPECT_EQ(BSPSMS_GetSupportDyingGasp(1), 0U);
    EXPECT_EQ(BSPSMS_EnableDyingGasp(5), 1U);
    EXPECT_EQ(BSPSMS_GetSupportDyingGasp(0), 1U);
    EXPECT_EQ(console(), "the slot(5) is invlaid\r\nthe slot(0) is invlaid\r\n");
    EXPECT_EQ(cpld[0xB7], 0xA8);
}

TEST_F(SlotsAtStart, EveryRootWithI2cFindsTheExpanders)
{
    for (const auto root : {BSP_SoRoot, BSP_SoMonitorRoot, +[] { socpldi2c_configinit(); }}) {
        in_own_process([&] {
            root();
            uint32_t type = 0;
            EXPECT_EQ(BSPSMS_GetBoardType(4, &type), 0U);
            EXPECT_EQ(type, sim::InterfaceCard::kType);
        });
    }
}

TEST_F(SlotsAtStart, HostTableAnswersForCardsAndForThisBoard)
{
    constexpr uint32_t kThisBoard = 0xFFFFFFFF;
    BSP_SoMonitorRoot();
    board.device<sim::Cpld>()[0x60] = 0x02;

    uint32_t words[5] = {9, 9, 9, 9, 9};
    uint8_t absent = 9;
    EXPECT_EQ(BSP_ApiBoardTypeGet(kThisBoard, &words[0]) | BSP_ApiBoardTypeGet(1, &words[1]) |
                  BSP_ApiSubBoardTypeGet(1, &words[2]) | BSP_ApiSlotOnlineStatusGet(kThisBoard, &words[3]) |
                  BSP_ApiSlotOnlineStatusGet(2, &words[4]) | BSP_ApiSubBoardOnlineStatusGet(2, &absent),
              0U);
    EXPECT_THAT(words, ElementsAre(825, 0x134, 0x134, 0, 1));
    EXPECT_EQ(absent, 1);

    uint8_t byte = 0x5A;
    EXPECT_EQ(BSP_ApiE2promWrite(1, 7, &byte, 1, words), 0U);
    EXPECT_EQ(BSP_ApiE2promRead(1, 7, &absent, 1, words), 0U);
    EXPECT_EQ(absent, 0x5A);

    board.files.remove("/proc/bdinfo");
    EXPECT_EQ(BSP_ApiSlotOnlineStatusGet(kThisBoard, &words[1]), 1U);
    EXPECT_EQ(words[1], 0x134U);
    EXPECT_EQ(g_pstBspApi->pFuncBoardTypeGet(kThisBoard, nullptr), 1U);
}

}  // namespace
