/*
 * Pins down the order of callbacks and the key bookkeeping of a keyed state machine. Most tests
 * register states through a recorder that turns each callback into a log line, change state, and
 * compare the whole log, so a missing, extra or misplaced callback shows up. A change runs the old
 * state's exit, then moves the keys, then runs the new state's enter, and the tests for nested
 * changes, throwing exits and clearing depend on that order. Failed calls are checked for leaving
 * the machine as it was.
 */
#include "game/core/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace {

// Boot is 0, the same value as a default key, which lets the tests tell "in state 0" from "in no
// state". The gaps make sure error messages show the enumerator's value and not its position.
enum class MachineMode { Boot = 0, Title = 3, Field = 7 };

// Records every callback as "<what>:<key>" and what PreviousKey read inside enter.
class Recorder {
public:
    // The callbacks keep references to the recorder and the machine, so both must outlive every
    // callback that runs. The label is copied. The previous key is read when enter runs, not at
    // registration, which is how a line such as "enter:field<0" shows where the change came from.
    template <class K>
    void Add(game::StateMachine<K>& machine, K key, const std::string& label) {
        machine.AddState(
            key,
            [this, label, &machine] { log.push_back("enter:" + label + "<" + Text(machine.PreviousKey())); },
            [this, label] { log.push_back("update:" + label); },
            [this, label] { log.push_back("exit:" + label); });
    }
    // Hands over the log and leaves it empty, so the next comparison covers only what happened
    // since.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;

private:
    static std::string Text(MachineMode m) { return std::to_string(static_cast<int>(m)); }
    static std::string Text(int k) { return std::to_string(k); }
    // An empty string is the default key and would be invisible in a log line, so it is written as
    // a dash.
    static std::string Text(const std::string& k) { return k.empty() ? "-" : k; }
};

using MachineLog = std::vector<std::string>;

// The message of the E that fn throws; a test failure when it throws none.
template <class E, class F>
std::string ThrownMessage(F&& fn) {
    // Only an E is caught here. An exception of another type passes through and fails the calling
    // test, so a successful return also proves the type.
    try {
        fn();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

TEST(StateMachineTest, BeforeAnyChangeNothingRunsAndKeysAreDefault) {
    game::StateMachine<MachineMode> machine;
    Recorder rec;
    rec.Add(machine, MachineMode::Title, "title");
    machine.Update();
    machine.Stop();
    EXPECT_TRUE(rec.log.empty());
    EXPECT_FALSE(machine.HasCurrentState());
    EXPECT_EQ(machine.CurrentKey(), MachineMode::Boot);
    EXPECT_EQ(machine.PreviousKey(), MachineMode::Boot);
}

TEST(StateMachineTest, ChangesRunExitThenEnterAndTrackPrevious) {
    game::StateMachine<MachineMode> machine;
    Recorder rec;
    rec.Add(machine, MachineMode::Boot, "boot");
    rec.Add(machine, MachineMode::Title, "title");
    rec.Add(machine, MachineMode::Field, "field");

    machine.ChangeState(MachineMode::Boot);
    EXPECT_EQ(rec.Take(), (MachineLog{"enter:boot<0"})) << "first change: no exit";
    EXPECT_TRUE(machine.HasCurrentState()) << "state 0 is a state, not \"none\"";
    EXPECT_EQ(machine.CurrentKey(), MachineMode::Boot);

    machine.Update();
    machine.Update();
    EXPECT_EQ(rec.Take(), (MachineLog{"update:boot", "update:boot"}));

    machine.ChangeState(MachineMode::Field);
    machine.ChangeState(MachineMode::Title);
    // Field's enter still reads 0, since Boot was left for it, and Title's reads 7. The keys have
    // therefore moved on before enter is called.
    EXPECT_EQ(rec.Take(), (MachineLog{"exit:boot", "enter:field<0", "exit:field", "enter:title<7"}));
    EXPECT_EQ(machine.CurrentKey(), MachineMode::Title);
    EXPECT_EQ(machine.PreviousKey(), MachineMode::Field);

    // Changing to the current key is not a no-op: both callbacks run and the previous key becomes
    // the current one, hence the 3 in the log.
    machine.ChangeState(MachineMode::Title);
    EXPECT_EQ(rec.Take(), (MachineLog{"exit:title", "enter:title<3"}))
        << "the current key leaves and re-enters";
    EXPECT_EQ(machine.PreviousKey(), MachineMode::Title);

    machine.Stop();
    EXPECT_EQ(rec.Take(), (MachineLog{"exit:title"}));
    EXPECT_FALSE(machine.HasCurrentState());
    // Stop puts the keys back to their default, so the previous key is Boot again and not Title,
    // the state just left.
    EXPECT_EQ(machine.PreviousKey(), MachineMode::Boot);
    machine.Update();
    EXPECT_TRUE(rec.log.empty());
}

TEST(StateMachineTest, UnknownKeyThrowsNamingItAndChangesNothing) {
    game::StateMachine<MachineMode> machine;
    Recorder rec;
    rec.Add(machine, MachineMode::Boot, "boot");
    rec.Add(machine, MachineMode::Title, "title");
    machine.ChangeState(MachineMode::Boot);
    machine.ChangeState(MachineMode::Title);
    rec.Take();

    // The key is looked up before the current state's exit runs. Otherwise a bad key would leave
    // the machine with a state already exited but still current.
    EXPECT_TRUE(ThrownMessage<eng::KeyNotFoundException>([&] {
                    machine.ChangeState(MachineMode::Field);
                }).ends_with(" 7"))
        << "enumerations print as their number";
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(machine.CurrentKey(), MachineMode::Title);
    EXPECT_EQ(machine.PreviousKey(), MachineMode::Boot);
}

TEST(StateMachineTest, KeysOfEveryKindFormatInErrors) {
    game::StateMachine<int> byInt;
    game::StateMachine<std::string> byText;
    byInt.AddState(1);
    byText.AddState("menu");
    EXPECT_TRUE(ThrownMessage<eng::KeyNotFoundException>([&] { byInt.ChangeState(-42); }).ends_with(" -42"));
    EXPECT_TRUE(
        ThrownMessage<eng::KeyNotFoundException>([&] { byText.ChangeState("battle"); }).ends_with(" battle"));
    byText.ChangeState("menu");
    EXPECT_EQ(byText.CurrentKey(), "menu");
    // The first change has no state to come from, so the previous key is a default-constructed
    // string.
    EXPECT_EQ(byText.PreviousKey(), "");
}

TEST(StateMachineTest, RegisteringAKeyTwiceThrowsAndKeepsTheFirst) {
    game::StateMachine<MachineMode> machine;
    int firstEnters = 0;
    machine.AddState(MachineMode::Title, [&] { ++firstEnters; });
    EXPECT_TRUE(
        ThrownMessage<eng::ArgumentException>([&] { machine.AddState(MachineMode::Title); }).ends_with(" 3"));
    // The rejected second registration had no enter callback. If it had replaced the first, the
    // counter would stay at 0.
    machine.ChangeState(MachineMode::Title);
    EXPECT_EQ(firstEnters, 1);
}

TEST(StateMachineTest, StateWithoutCallbacksRunsNothing) {
    game::StateMachine<int> machine;
    Recorder rec;
    // Null callbacks are accepted and skipped, but the state still counts: state 2 reports that it
    // was entered from 1.
    machine.AddState(1, nullptr, nullptr, nullptr);
    rec.Add(machine, 2, "two");
    EXPECT_NO_THROW({
        machine.ChangeState(1);
        machine.Update();
        machine.ChangeState(2);
        machine.ChangeState(1);
        machine.Stop();
    });
    EXPECT_EQ(rec.log, (MachineLog{"enter:two<1", "exit:two"}));
}

TEST(StateMachineTest, EnterMayChangeStateAgainAndSeesWhereItCameFrom) {
    game::StateMachine<int> machine;
    Recorder rec;
    rec.Add(machine, 1, "one");
    rec.Add(machine, 3, "three");
    // State 2 passes straight on to 3; the inner change completes before the outer one returns.
    machine.AddState(
        2,
        [&] {
            rec.log.push_back("enter:two<" + std::to_string(machine.PreviousKey()));
            // By now 2 is the current key, so the inner change exits 2 and enters 3 from 2. The
            // outer change must not write its own keys after enter returns, or the machine would
            // end up in 2 while 3 had been entered.
            machine.ChangeState(3);
        },
        nullptr, [&] { rec.log.push_back("exit:two"); });

    machine.ChangeState(1);
    machine.ChangeState(2);
    EXPECT_EQ(rec.Take(),
              (MachineLog{"enter:one<0", "exit:one", "enter:two<1", "exit:two", "enter:three<2"}));
    EXPECT_EQ(machine.CurrentKey(), 3);
    EXPECT_EQ(machine.PreviousKey(), 2);
}

TEST(StateMachineTest, ExitThatThrowsLeavesTheOldStateCurrent) {
    game::StateMachine<int> machine;
    int enters = 0;
    // The exception reaches the caller before the keys move and before the next enter, so state 1
    // stays current.
    machine.AddState(1, nullptr, nullptr, [] { throw std::runtime_error("exit failed"); });
    machine.AddState(2, [&] { ++enters; });
    machine.ChangeState(1);
    EXPECT_THROW(machine.ChangeState(2), std::runtime_error);
    EXPECT_EQ(machine.CurrentKey(), 1);
    EXPECT_EQ(enters, 0);
}

TEST(StateMachineTest, ClearStatesReleasesCapturesKeepsKeysAndRunsNothing) {
    game::StateMachine<int> machine;
    auto owner = std::make_shared<int>(0);
    // Observes the shared counter without owning it, so it shows whether the callbacks still hold
    // their copies.
    std::weak_ptr<int> watch = owner;
    machine.AddState(1, nullptr, [owner] { ++*owner; });
    machine.AddState(
        2, [owner] { ++*owner; }, [owner] { ++*owner; }, [owner] { ++*owner; });
    machine.ChangeState(2);
    machine.ChangeState(1);
    // The value is 2 here: one from entering state 2 and one from leaving it. State 1 has only an
    // update callback, which has not run.
    const int before = *owner;

    machine.ClearStates();
    machine.ClearStates();  // a second release does nothing

    EXPECT_EQ(*owner, before) << "no exit runs";
    EXPECT_EQ(machine.CurrentKey(), 1);
    EXPECT_EQ(machine.PreviousKey(), 2);
    machine.Update();
    machine.Stop();
    EXPECT_EQ(*owner, before) << "cleared states run nothing";
    // Even a key that was registered is refused now, and with a different error than an unknown
    // key: a cleared machine accepts neither changes nor new states.
    EXPECT_THROW(machine.ChangeState(1), eng::InvalidOperationException);
    EXPECT_THROW(machine.AddState(5), eng::InvalidOperationException);

    // Drops the test's own share, so only the captures inside the machine's callbacks can keep the
    // counter alive.
    owner.reset();
    EXPECT_FALSE(watch.expired()) << "captures live until the machine goes";
}

// An owner destroyed from inside its own update callback releases the machine while that callback runs:
// the running closure must stay intact (run under AddressSanitizer to see a fault here).
TEST(StateMachineTest, ClearStatesFromInsideTheRunningCallbackIsSafe) {
    auto machine = std::make_unique<game::StateMachine<int>>();
    std::string trace = "payload that lives in the closure";
    std::string seen;
    // trace is captured by value and read after ClearStates, so the read touches memory owned by
    // the closure itself. If clearing destroyed the callbacks at once, that string would be gone
    // while the closure was still running.
    machine->AddState(1, nullptr, [m = machine.get(), trace, &seen] {
        m->ClearStates();
        seen = trace;
    });

    machine->ChangeState(1);
    machine->Update();
    EXPECT_EQ(seen, trace);

    bool exitRan = false;
    auto second = std::make_unique<game::StateMachine<int>>();
    second->AddState(2, nullptr, nullptr, [m = second.get(), &exitRan] {
        exitRan = true;
        m->ClearStates();
    });
    second->AddState(3, [] { FAIL() << "a released machine must not enter"; });
    second->ChangeState(2);
    // The machine is cleared between the exit and the enter of this change. The change then ends
    // quietly: it does not throw, state 3 is not entered and the key stays 2.
    second->ChangeState(3);
    EXPECT_TRUE(exitRan);
    EXPECT_EQ(second->CurrentKey(), 2);
}

}  // namespace
