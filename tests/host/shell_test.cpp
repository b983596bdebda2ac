#include "sim/host/shell.hpp"

#include "bsp/support/command.hpp"
#include "tests/support/board_test.hpp"

namespace {

using Shell = BoardTest;
using sim::host::Outcome;

void show()
{
    printf("show");
}

void show_pair(uint32_t first, uint32_t second)
{
    printf("%x %x", first, second);
}

TEST_F(Shell, RunsTheLongestMatchAndExplainsBadInput)
{
    const cmdline_t table[] = {{"show", BSP_COMMAND(show), "shows", "[argcnt=0]NULL"},
                               {"show pair", BSP_COMMAND(show_pair), "shows two", "[argcnt=2]a b"}};
    ASSERT_EQ(DRV_RegCmdList(table, 2), 0U);

    const std::tuple<const char *, Outcome, const char *> cases[] = {
        {"show", Outcome::kDone, "show"},
        {"  show   pair 0x1F 010\r", Outcome::kDone, "1f a"},
        {"show pair -1 4294967295", Outcome::kDone, "ffffffff ffffffff"},
        {"show pair 1", Outcome::kRefused, "takes 2 argument"},
        {"show pair 1 2x", Outcome::kRefused, "\"2x\" is not"},
        {"show pair 1 4294967296", Outcome::kRefused, "is not a 32-bit number"},
        {"shows", Outcome::kRefused, "unknown command"},
        {"help", Outcome::kDone, "show pair <a> <b>"},
        {"quit", Outcome::kQuit, ""},
    };
    for (const auto &[line, outcome, text] : cases) {
        EXPECT_EQ(sim::host::run_command(line), outcome) << line;
        EXPECT_THAT(console(), HasSubstr(text)) << line;
    }
}

TEST_F(Shell, HelpShowsTheArgumentNamesThatACommandRegistersAndNamesTheDocument)
{
    const cmdline_t table[] = {
        {"info", BSP_COMMAND(show), "info", "[argcnt=1]infoid:\r\n"},
        {"set", BSP_COMMAND(show_pair), "set", "[argcnt=2]regaddr, regvalue"},
        {"get", BSP_COMMAND(show_pair), "get", "[argcnt=2]NULL"},
        {"dump", BSP_COMMAND(show_pair), "dump a page", "[argcnt=2]page"},
        {"version", BSP_COMMAND(show), "version", "[argcnt=0]NULL"},
    };
    ASSERT_EQ(DRV_RegCmdList(table, std::size(table)), 0U);

    ASSERT_EQ(sim::host::run_command("help"), Outcome::kDone);
    const std::string help = "\n" + console();
    for (const char *line : {"\n  info <infoid>\n", "\n  set <regaddr> <regvalue>\n", "\n  get N N\n",
                             "\n  dump <page> N  ", "\n  version\n", "docs/SHELL.md"}) {
        EXPECT_THAT(help, HasSubstr(line));
    }
    EXPECT_THAT(help, HasSubstr("dump a page"));
    EXPECT_THAT(help, Not(HasSubstr("NULL")));
}

}  // namespace
