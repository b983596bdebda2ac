// The link table, the operations by link and the workaround passes.
#include "bsp/cpld_mdio.h"
#include "bsp/phy/88e1548_object.h"
#include "tests/phy1548_ptp/fixture.hpp"
#include "tests/support/start.hpp"

namespace {

/// Eight chip-driver links whose port operations the test plays itself.
class PtpLinks : public PtpTest {
protected:
    // Registers eight lines with the chip driver, all sharing one operation table. Both entries
    // are filled in again for each test, so a null left by one test does not reach the next. The
    // line result and the speed are not reset here, and a test that changes them has to take care
    // of that.
    PtpLinks()
    {
        std::array<PHY1548_CBB_LINK_S, 8> lines{};
        for (uint32_t i = 0; i < 8; ++i) {
            lines.at(i) = {1, i, 0xFFFFFFFF, table_of, [](PHY1548_CBB_HANDLE) { return 0U; }};
        }
        PHY1548_CBB_PARA_S chips{para.pfCalloc, para.pfFree,           para.pfMemset,
                                 para.pfMemcpy, para.PHY1548_DbgPrint, 8};
        PHY88E1548_CBBInit(&chips, lines.data());
        operations.PHY1548_1588FunctionEnable = [](PHY1548_HANDLE, uint32_t line, uint32_t enable) {
            line_enabled.at(line) = enable;
            return line_result;
        };
        operations.PHY1548_QryLinkStatus = [](PHY1548_HANDLE, uint32_t, PHY1548_LINKSTATUS_S *status) {
            status->ulSpeedStatus = speed;
            return line_result;
        };
    }

    static uint32_t table_of(PHY1548_CBB_HANDLE, uint32_t, PHY1548_FUNC_S **table)
    {
        *table = &operations;
        return 0;
    }

    uint32_t install(std::vector<PHY1548_PTP_LINK_CFG_S> links)
    {
        // The list ends with this function, so the pointer is good only during the call.
        // PHY88E1548_PTP_Del is what a later installation uses to delete these objects.
        PHY1548_PTP_CFG_S config{static_cast<uint32_t>(links.size()), PHY88E1548_PTP_Del, links.data()};
        return PHY88E1548_PhyPtpInit(&para, &config);
    }

    /// Links 0-3 on chip 0 and 4-7 on chip 1.
    void install_all()
    {
        const PHY1548_PTP_HANDLE objects[] = {ptp, create(1)};
        std::vector<PHY1548_PTP_LINK_CFG_S> links;
        // Link 6, for example, becomes port 2 of the second object. The third field is the enable
        // flag and the fourth the clock type, so all links start disabled.
        for (uint32_t i = 0; i < 8; ++i) links.push_back({objects[i / 4], i % 4, 0, 0, 1});
        ASSERT_EQ(install(links), 0U);
    }

    static PHY1548_PTP_LINK_CFG_S &link(int number) { return g_stETH1548PTP.st1548PtpCfg.pstLinkCfg[number]; }
    // These are port 0's words, so the tests that use them install their link on port 0.
    static std::array<uint32_t, 3> timing() { return {word(0x305B), word(0x3085), word(0x3086)}; }

    static inline PHY1548_FUNC_S operations{};
    static inline std::array<uint32_t, 8> line_enabled{};
    static inline uint32_t line_result = 0;
    static inline PHY1548_SPEED_E speed = PHY1548_SPEED_1000;

    PHY1548_PTP_PARA_S para{PHY88E1548_Calloc, PHY88E1548_Free, PHY88E1548_Memset, PHY88E1548_Memcpy,
                            PHY88E1548_DbgPrintOnBrd};
};

TEST_F(PtpLinks, TheBoardComesUpDisabledAndTakesATimeIntoBothChips)
{
    start_buses();
    epld_phy_parameter_init();
    g_usPhy2Addr = 28;
    // Without installed links there is no chip to load, and the call must say so instead of
    // failing later.
    EXPECT_EQ(PHY88E1548_PTP_SetTaiTodLoadOnetime(1, 2, 3), 3U);
    ASSERT_EQ(PHY88E1548_1588Init(), 0U);
    // Links 4 and 5 share chip 1's object, which differs from the one of link 3. Link 5 is that
    // chip's port 1.
    EXPECT_THAT(link(5), FieldsAre(AllOf(link(4).hdM1548PTPObj, Ne(link(3).hdM1548PTPObj)), 1, 0, 0, 1));
    // Bit 0 of this word is the enable, so 8 is the configured but disabled state. An enabled port
    // reads 9.
    EXPECT_EQ(word(0x3880, 1), 8U);
    EXPECT_EQ(word(0x3B00, 1), 0x8100U);
    EXPECT_EQ(word(0x0850, 1) & 0xFFFC, 0x9600U);

    ASSERT_EQ(PHY88E1548_PTP_SetTaiTodLoadOnetime(0x123, 5, 1), 0U);
    for (const uint32_t number : {0, 1}) {
        unit(number).pulse();
        EXPECT_EQ(unit(number).time_of_day(), (sim::Ptp1588Unit::Time{0x1'0000'0005, 0x123}));
    }

    unit(0).pulse();
    unit(1).pulse();
    // Link 6 is on chip 1, so only the PHY1 load line below shows 0xf. That proves the two chips
    // are read separately.
    EXPECT_EQ(PHY88E1548_PTP_SetReg(6, 0x2315, 0xF), 0U);
    console();
    PHY88E1548_PTP_GetLoadAndCapture();
    EXPECT_EQ(console(),
              "PHY0 load FraNs=0x0 NS=0x123 SLo=0x5 SHi=0x1 \r\n"
              "PHY0 capture FraNS=0x0 NS=0x123 SLo=0x5 SHi=0x1 \r\n"
              "PHY1 load FraNs=0xf NS=0x123 SLo=0x5 SHi=0x1 \r\n"
              "PHY1 capture FraNS=0x0 NS=0x123 SLo=0x5 SHi=0x1 \r\n");
}

TEST_F(PtpLinks, AFailureOnOneChipStillLoadsTheOther)
{
    install_all();
    // The third access fails, which is still on chip 0. The error is returned, but chip 1 must
    // have got its low seconds word, 2.
    fail_access(2);
    EXPECT_EQ(PHY88E1548_PTP_SetTaiTodLoadOnetime(1, 2, 3), 7U);
    EXPECT_EQ(word(0x2317, 1), 2U);
    fail_access(0);
    EXPECT_EQ(PHY88E1548_PTP_SetReg(0, 0x2315, 1), 7U);
}

TEST_F(PtpLinks, AStampIsFoundByLogicalPort)
{
    install_all();
    // One stamp of each type waits on chip 1's port 3, which is logical port 0. Identifier, type
    // and nanoseconds are equal, so the result shows which one was found.
    for (uint8_t type = 1; type <= 3; ++type) unit(1).push({.port = 3}, {type, type, {0x2'0000'0009, type}});
    std::array<uint32_t, 3> time{};
    const auto fetch = [&](auto operation, uint32_t port, uint16_t id) {
        return operation(port, PHY1548_PTP_1STEP_QUEUE_TYPE_LOW, id, &time[0], &time[1], &time[2]);
    };
    EXPECT_EQ(fetch(PHY88E1548_PTP_GetDelayreqTsTsqApi, 8, 1), 1U);
    EXPECT_EQ(fetch(PHY88E1548_PTP_GetDelayreqTsTsqApi, 0, 1), 0U);
    EXPECT_EQ(fetch(PHY88E1548_PTP_GetPathDelayRespTxTsqApi, 0, 3), 0U);
    // Seconds 0x2'0000'0009 come back as low word 9 and high word 2, after the nanoseconds.
    EXPECT_THAT(time, ElementsAre(3, 9, 2));

    unit(1).push({.port = 3}, {4, 2, {1, 1}});
    // The fault falls in the middle of the third access, after 2 * 6 + 3 = 15 good transfers.
    mdio.fail_after(2 * kTransfersPerAccess + 3);
    EXPECT_EQ(fetch(PHY88E1548_PTP_GetPathDelayreqTsTsqApi, 0, 4), 1U);
    // The previous result is still there, because a failed lookup writes none of the three
    // outputs.
    EXPECT_THAT(time, ElementsAre(3, 9, 2));
}

TEST_F(PtpLinks, MissingLinksAreRefused)
{
    EXPECT_EQ(PHY88E1548_PTP_SetReg(0, 1, 1), 3U);
    // A missing link also reads as 0, so only the message tells it from a register that holds 0.
    EXPECT_EQ(PHY88E1548_PTP_GetReg(0, 1), 0U);
    EXPECT_EQ(console(),
              "PHY88E1548_PTP_SetReg: LinkObj is null \r\nPHY88E1548_PTP_GetReg: LinkObj is null \r\n");

    ASSERT_EQ(install({{ptp, 0, 0, 0, 1}}), 0U);
    // One link on chip 0 is not enough: loading the time needs a link on the second chip too.
    EXPECT_EQ(PHY88E1548_PTP_SetTaiTodLoadOnetime(1, 2, 3), 3U);
    EXPECT_EQ(PHY88E1548_PTP_FucEnable(1, 1), 3U);
    EXPECT_EQ(PHY88E1548_PTP_FucEnable(0, 2), 3U);
    // The pass goes through all eight link numbers even though one is installed, and the last
    // complaint is about link 7.
    PHY88E1548_PTP_ErrataSecondTask();
    EXPECT_THAT(console(), EndsWith(":PHY88E1548_PTP_ErrataFuc ,the para is wrong\n"
                                    "PHY88E1548_PTP_ErrataFuc(7) failed,the return code is 3\n"));
}

TEST_F(PtpLinks, AFailingLinkStopsTheBringUpAndANewInstallationDeletesTheOldObjects)
{
    // The master type of the first link is refused, so the second link on port 1 is never
    // configured and its word stays 0. The table itself has been stored by then and still counts
    // two links.
    EXPECT_EQ(install({{ptp, 0, 0, PHY1548_PTP_1588OCMASTER, 1}, {ptp, 1, 0, 0, 1}}), 3U);
    EXPECT_THAT(console(), HasSubstr(":PHY88E1548_PTP_Init1588Config ,the para is wrong\n"));
    EXPECT_EQ(word(0x3880), 0U);
    EXPECT_EQ(g_stETH1548PTP.st1548PtpCfg.ulLinkNum, 2U);

    // The new object is created before the old one is deleted, so it cannot take over the old
    // address. The check of the old handle below then really asks about the deleted object.
    EXPECT_EQ(install({{create(0), 1, 1, PHY1548_PTP_1588P2PTC, 1}}), 0U);
    // Both old records held the same handle, and removing them must not produce a message about an
    // object that is already gone.
    EXPECT_EQ(console(), "");
    EXPECT_EQ(PHY88E1548_PTP_Verify(ptp), 0U);
    // The enable flag in the record is 1, which adds bit 0 to the configured value 8.
    EXPECT_EQ(word(0x3880), 9U);
    EXPECT_EQ(word(0x3F00), 0x1027U);
}

TEST_F(PtpLinks, LackOfMemoryLeavesNoLinks)
{
    // Installing takes at least two allocations. Whichever of the first two fails, the link count
    // must be 0, so that no later call walks a table that is not there.
    for (const uint64_t good : {0, 1}) {
        board.allocations.fail_after(good);
        EXPECT_EQ(install({{ptp, 0, 0, 0, 1}}), 4U);
        EXPECT_EQ(g_stETH1548PTP.st1548PtpCfg.ulLinkNum, 0U);
    }
    board.allocations.fail_next();
    EXPECT_EQ(PHY88E1548_1588Init(), 1U);
    EXPECT_EQ(console(), "Index = 0 PHY88E1548_PTP_Create faile\n");
}

TEST_F(PtpLinks, TheEnableFlagIsRecordedOnlyAfterBothSwitches)
{
    // Link 0 sits on chip port 3 here, so that mixing up link number and port number would be
    // noticed.
    ASSERT_EQ(install({{ptp, 3, 0, 0, 1}}), 0U);
    line_result = 10;
    EXPECT_EQ(PHY88E1548_PTP_FucEnable(0, 1), 10U);
    EXPECT_EQ(link(0).ulPtpEnableFlag, 0U);

    line_result = 0;
    EXPECT_EQ(PHY88E1548_PTP_FucEnable(0, 1), 0U);
    // The chip words are those of port 3, 0x3080 + 3 * 0x800 = 0x4880 and the same offset from
    // 0x3480, while the line is switched by link number 0.
    EXPECT_THAT((std::array{word(0x4880), word(0x4C80), line_enabled[0], link(0).ulPtpEnableFlag}),
                ElementsAre(9, 9, 1, 1));

    operations.PHY1548_1588FunctionEnable = nullptr;
    EXPECT_EQ(PHY88E1548_PTP_FucEnable(0, 0), 4U);
    EXPECT_THAT(console(), HasSubstr(":PHY88E1548_1588FunctionEnableAPI ,the func is NULL\n"));
}

TEST_F(PtpLinks, TheWorkaroundFollowsTheSpeedOfAnEnabledLink)
{
    ASSERT_EQ(install({{ptp, 0, 0, PHY1548_PTP_1588OCSLAVE, 1}}), 0U);
    // Makes one pass at the given speed. The records are cleared first, so that writes holds this
    // pass alone.
    const auto step_at = [](PHY1548_SPEED_E new_speed) {
        speed = new_speed;
        writes.clear();
        EXPECT_EQ(PHY88E1548_PTP_ErrataFuc(0), 0U);
        return timing();
    };
    // The speed has changed, but a disabled link keeps its starting values.
    EXPECT_THAT(step_at(PHY1548_SPEED_100), ElementsAre(6264, 768, 768)) << "disabled";
    ASSERT_EQ(PHY88E1548_PTP_FucEnable(0, 1), 0U);
    EXPECT_THAT(step_at(PHY1548_SPEED_1000), ElementsAre(6264, 768, 768));

    speed = PHY1548_SPEED_100;
    fail_access(3);
    EXPECT_EQ(PHY88E1548_PTP_ErrataFuc(0), 7U);
    // The speed is the same as in the failed pass. The values can only appear if that pass did not
    // record the speed as done.
    EXPECT_THAT(step_at(PHY1548_SPEED_100), ElementsAre(25584, 2975, 2975)) << "tried again";
    step_at(PHY1548_SPEED_100);
    // Once a pass has succeeded, the same speed causes no further writes.
    EXPECT_THAT(writes, IsEmpty());
    // Going back to gigabit does not bring back the starting 6264, but values of its own for this
    // clock type.
    EXPECT_THAT(step_at(PHY1548_SPEED_1000), ElementsAre(10016, 1235, 1235));

    link(0).ul1588Type = PHY1548_PTP_1588E2ETC;
    g_latTime1000M = 7000;
    // At 10 Mbit/s the timing stays as it was. The following passes then use the values of the new
    // clock type, with the gigabit latency taken from the variable set above.
    EXPECT_THAT(step_at(PHY1548_SPEED_10), ElementsAre(10016, 1235, 1235));
    EXPECT_THAT(step_at(PHY1548_SPEED_1000), ElementsAre(7000, 768, 768));
    EXPECT_THAT(step_at(PHY1548_SPEED_100), ElementsAre(24176, 2760, 2760));
}

TEST_F(PtpLinks, TheWorkaroundThreadMakesAPassEveryTwoSeconds)
{
    // The record is installed with its enable flag set, so the workaround applies without a call
    // to enable the link.
    ASSERT_EQ(install({{ptp, 0, 1, 0, 1}}), 0U);
    speed = PHY1548_SPEED_100;
    board.time.start([] { PHY88E1548_PTP_ErrataTask(nullptr); });
    // At 1999 ms the first pass is still to come, and 2 ms later, at 2001 ms, it has been made.
    board.time.sleep(1999ms);
    EXPECT_EQ(timing()[0], 6264U);
    board.time.sleep(2ms);
    EXPECT_EQ(timing()[0], 25584U);
}

}  // namespace
