/*
 * Checks the ledger of replaceable callbacks that nothing has filled yet. One test samples the
 * ledger directly while it sets and resets two callbacks, which shows that the ledger learns only
 * from what is set at the moment of a sample and remembers it afterwards. The other runs the whole
 * host with a report path and compares the written list with the printed count, then gives it a
 * path that cannot be written.
 */
#include "game/app/SeamLedger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "game/app/HostRun.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/state/owned/BattleSeams.h"
#include "support/EngineTest.h"

namespace {

// Linear search by full name, written as the struct, two colons and the member.
bool Lists(const std::vector<std::string>& open, const std::string& member) {
    return std::find(open.begin(), open.end(), member) != open.end();
}

class SeamLedgerTest : public EngineTest {};

TEST_F(SeamLedgerTest, AMemberFilledOnceCountsAsFilledEvenAfterItsDefaultComesBack) {
    game::SeamLedger ledger;
    // The first sample is taken before the test fills anything, as the baseline for the comparison
    // at the end.
    ledger.Sample();
    const std::vector<std::string> before = ledger.OpenMembers();
    EXPECT_TRUE(std::is_sorted(before.begin(), before.end()));
    ASSERT_TRUE(Lists(before, "BattleSeams::rollBlockChance"));
    ASSERT_TRUE(Lists(before, "FieldObjectSeams::appearanceName"));
    EXPECT_FALSE(Lists(before, "BattleSeams::battleObject"))
        << "its unset path is the variant selector's answer";
    EXPECT_LT(before.size(), game::SeamLedger::MemberCount());

    // An unset member filled, and a member with a default of its own replaced and then reset.
    game::BattleSeams::Current().rollBlockChance = [](game::BattleUnit&, const game::MasterRecord*) {
        return false;
    };
    // Has to come while the callback is still set; the reset on the next line would otherwise hide
    // it.
    ledger.Sample();
    game::BattleSeams::Current() = game::BattleSeams{};
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t) {
        return std::optional<std::string>{};
    };
    // No sample is taken between the filling and this reset, so the ledger has no chance to notice
    // it.
    game::FieldObjectSeams::Current() = game::FieldObjectSeams{};
    ledger.Sample();

    const std::vector<std::string> after = ledger.OpenMembers();
    EXPECT_FALSE(Lists(after, "BattleSeams::rollBlockChance")) << "filled in one sample is enough";
    EXPECT_TRUE(Lists(after, "FieldObjectSeams::appearanceName"))
        << "filled and reset between samples: never seen";
    // Two members were touched but only one was seen, so the list shrinks by exactly one.
    EXPECT_EQ(after.size(), before.size() - 1);
}

TEST(SeamLedgerHostTest, TheHostWritesTheOpenMembersAndFailsWhenItCannot) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-seam-ledger-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so the folder path can be taken from
    // it only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path report = folder / "open.txt";
    // Both runs use the same settings and saves folder and differ only in the report path and the
    // streams that catch their output.
    const auto run = [&](const std::filesystem::path& file, std::ostringstream& out,
                         std::ostringstream& err) {
        return game::HostRun::Main(
            {"--data", testing_support::SampleDataRoot().string(), "--saves", (folder / "saves").string(),
             "--frames", "400", "--save-slot", "0", "--seams", file.string()},
            out, err, testing_support::SourceRoot());
    };

    std::ostringstream out, err;
    ASSERT_EQ(run(report, out, err), game::HostRun::kSucceeded) << out.str() << err.str();
    std::ifstream in(report);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), game::SeamLedger::MemberCount()) << "start-up fills some members";
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    // The printed count must equal the number of lines in the file.
    EXPECT_NE(out.str().find("kestrel: seams: " + std::to_string(lines.size()) + " of "), std::string::npos);

    // Fresh streams keep the first run's output out of the check on the error text.
    std::ostringstream out2, err2;
    // The parent folder "missing" is never created, so the report cannot be opened and the run
    // must fail.
    EXPECT_EQ(run(folder / "missing" / "open.txt", out2, err2), game::HostRun::kFailed);
    EXPECT_NE(err2.str().find("kestrel: cannot write the seam report"), std::string::npos) << err2.str();
    std::filesystem::remove_all(folder);
}

}  // namespace
