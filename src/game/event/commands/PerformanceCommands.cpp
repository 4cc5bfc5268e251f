/*
 * Registers script commands that start, stop and prepare character performances and spotlights.
 * The handlers that start a performance or prepare a service answer 1 to be run again in a later
 * frame and 0 once the script may go on. Performances go through provider B on one of two channels
 * and switch a screen band on; spotlights go through provider A and never wait for their turn. The
 * prepare commands set a service up and wait until it is ready, and the per-character starts throw
 * if that has not happened, so a script has to prepare first.
 */
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/core/ScreenEffect.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/script/ScriptException.h"
#include "game/system/providers/ProviderFacadeA.h"
#include "game/system/providers/ProviderFacadeB.h"
#include "game/system/providers/ProviderHolderA.h"
#include "game/system/providers/ProviderHolderB.h"

namespace game {

namespace {

// The screen band while a performance runs.
constexpr float kPerformanceBandPosition = 0.5f;
constexpr float kPerformanceBandWidth = 0.4f;
constexpr float kPerformanceBandStrength = 0.05f;
// Characters 6 and 7 perform on channel 2, everyone else on channel 1.
constexpr std::int32_t kFirstChannel = 1;
constexpr std::int32_t kSecondChannel = 2;

// The performance service (provider B): a start is its submit (kind, character id, channel), a channel is
// busy while its first query of the channel answers non-zero, and a stop is its two-value call (channel, 0).
bool PerformanceChannelBusy(std::int32_t channel) {
    return ProviderFacadeB::QueryA(channel) != 0;
}

void StopPerformanceChannel(std::int32_t channel) {
    ProviderHolderB::Instance()->CallWithTwo(channel, 0);
}

// The two channels are tested apart, so character 6 can start while character 3 still performs,
// but character 5 has to wait for character 3: both map to channel 1.
constexpr std::int32_t ChannelOf(std::int32_t number) {
    return number == 6 || number == 7 ? kSecondChannel : kFirstChannel;
}

// Kind and number are template arguments because a table entry is a plain function that receives
// only the context; each pair therefore needs its own instantiation.
template <std::int32_t Kind, std::int32_t Number>
std::int32_t Perform(ScriptContext& context) {
    return EventCommands::StartPerformanceWhenFree(context.IsFirstFrame(), Number, Kind, ChannelOf(Number));
}

template <std::int32_t Number>
std::int32_t Spotlight(ScriptContext& /*context*/) {
    return EventCommands::StartSpotlightForNumber(Number);
}

constexpr std::int32_t kPerformanceCharacters = 14;

// The fourteen commands the scripts keep beside kind 0's members, one a character number: each does nothing
// and answers 0, so the script goes on with its next instruction in the same frame.
std::int32_t SkipPerformance(ScriptContext& /*context*/) {
    return 0;
}

// The pack counts from 0 and characters from 1, hence the + 1 in both places. For kind 2 the first
// entry is StartPerformance2Character01 bound to Perform<2, 1>, the last
// StartPerformance2Character14 bound to Perform<2, 14>.
template <std::int32_t Kind, std::int32_t... Numbers>
void RegisterKind(EventCommands::CommandTable& table, std::integer_sequence<std::int32_t, Numbers...>) {
    (EventCommands::Register(table, fmt::format("StartPerformance{}Character{:02}", Kind, Numbers + 1),
                             &Perform<Kind, Numbers + 1>),
     ...);
}

}  // namespace

std::int32_t EventCommands::StartPerformanceWhenFree(bool firstFrame, std::int32_t number, std::int32_t kind,
                                                     std::int32_t channel) {
    // Readiness is tested in the first frame only; the frames spent waiting for the channel do not
    // repeat it. HasInstance comes first because Instance() is dereferenced right after it.
    if (firstFrame && !(ProviderHolderB::HasInstance() && ProviderHolderB::Instance()->IsReady()))
        throw ScriptException(fmt::format(
            "The character performance service is not ready: performance {} of character {} cannot start",
            kind, number));
    // Nothing has been submitted yet at this point, so the retry in the next frame starts from the
    // same state. The character id is looked up only in the frame that finds the channel free.
    if (PerformanceChannelBusy(channel))
        return 1;
    const std::int32_t id = ResolveSnapshotIdOrThrow(number);
    ProviderFacadeB::Submit(kind, id, channel);
    // The band goes on after the submit, so a start that still waits or throws leaves the screen
    // as it was.
    ScreenEffect::EnableBand(kPerformanceBandPosition, kPerformanceBandWidth, kPerformanceBandStrength);
    return 0;
}

// Unlike a performance start this never answers 1: the script goes on in the same frame whether
// the spotlight was requested or dropped.
std::int32_t EventCommands::StartSpotlightForNumber(std::int32_t number) {
    if (!(ProviderHolderA::HasInstance() && ProviderFacadeA::IsReady()))
        throw ScriptException(fmt::format(
            "The character spotlight service is not ready: character {} cannot be featured", number));
    // Resolved ahead of the busy test, so a number that cannot be resolved throws even when the
    // start would have been dropped.
    const std::int32_t id = ResolveSnapshotIdOrThrow(number);
    // A busy spotlight drops the start.
    if (!ProviderFacadeA::IsBusy())
        ProviderFacadeA::Request(id);
    return 0;
}

std::int32_t EventCommands::PrepareCharacterPerformance(ScriptContext& context) {
    ProviderHolderB* service = ProviderHolderB::HasInstance() ? ProviderHolderB::Instance().get() : nullptr;
    // Setup runs once, in the first frame, and before the provider test below, which therefore
    // already sees what Setup put in place.
    if (context.IsFirstFrame() && service != nullptr)
        service->Setup();
    // With no provider the service can never be ready: the script stops instead of waiting for ever.
    if (service == nullptr || !service->HasImplementation())
        throw ScriptException(
            "PrepareCharacterPerformance: the character performance service has no provider");
    // While this is 1 the command runs again each frame, and the provider test above is repeated
    // with it.
    return service->IsReady() ? 0 : 1;
}

std::int32_t EventCommands::PrepareCharacterSpotlight(ScriptContext& context) {
    ProviderHolderA* service = ProviderHolderA::HasInstance() ? ProviderHolderA::Instance().get() : nullptr;
    if (context.IsFirstFrame() && service != nullptr)
        service->Setup();
    // A missing holder and a holder without an implementation end the same way, since neither
    // could ever become ready.
    if (service == nullptr || !service->HasImplementation())
        throw ScriptException("PrepareCharacterSpotlight: the character spotlight service has no provider");
    return service->IsReady() ? 0 : 1;
}

std::int32_t EventCommands::EndCharacterSpotlight(ScriptContext& /*context*/) {
    if (ProviderHolderA::HasInstance())
        ProviderHolderA::Instance()->CallWithTwo(0, 0);
    return 0;
}

// Both channels are stopped without asking whether they are busy. The instance test guards the
// helper, which dereferences the holder; the band is switched off even when there is no service.
std::int32_t EventCommands::StopCharacterPerformances(ScriptContext& /*context*/) {
    if (ProviderHolderB::HasInstance()) {
        StopPerformanceChannel(kFirstChannel);
        StopPerformanceChannel(kSecondChannel);
    }
    ScreenEffect::DisableBand();
    return 0;
}

// Takes only the band away; performances that are running keep their channels.
std::int32_t EventCommands::DisableScreenEffect(ScriptContext& /*context*/) {
    ScreenEffect::DisableBand();
    return 0;
}

std::int32_t EventCommands::EnsureCharacters13And14(ScriptContext& /*context*/) {
    EnsureCharacterOwned(14);
    EnsureCharacterOwned(13);
    // Taken last, after both characters have been ensured, so that the snapshot is made with them
    // in place.
    CharacterScriptHelper::TakeSnapshot();
    return 0;
}

std::int32_t EventCommands::ClearCharacterSnapshot(ScriptContext& /*context*/) {
    CharacterScriptHelper::ClearSnapshot();
    return 0;
}

// Has no character: kind 4 goes to channel 1 with id 0, with no number to resolve and no wait for
// the channel.
std::int32_t EventCommands::StartPerformance4(ScriptContext& /*context*/) {
    ProviderFacadeB::Submit(4, 0, kFirstChannel);
    ScreenEffect::EnableBand(kPerformanceBandPosition, kPerformanceBandWidth, kPerformanceBandStrength);
    return 0;
}

void EventCommands::RegisterPerformanceCommands(CommandTable& table) {
    Register(table, "PrepareCharacterSpotlight", &PrepareCharacterSpotlight);
    Register(table, "EndCharacterSpotlight", &EndCharacterSpotlight);
    Register(table, "StartSpotlight03", &Spotlight<3>);
    Register(table, "StartSpotlight11", &Spotlight<11>);
    Register(table, "StartSpotlight14", &Spotlight<14>);
    Register(table, "StartSpotlight13", &Spotlight<13>);
    Register(table, "StartSpotlight12", &Spotlight<12>);
    Register(table, "StartSpotlight09", &Spotlight<9>);
    Register(table, "StartSpotlight04", &Spotlight<4>);
    Register(table, "StartSpotlight08", &Spotlight<8>);
    Register(table, "PrepareCharacterPerformance", &PrepareCharacterPerformance);
    Register(table, "StopCharacterPerformances", &StopCharacterPerformances);
    Register(table, "DisableScreenEffect", &DisableScreenEffect);
    Register(table, "EnsureCharacters13And14", &EnsureCharacters13And14);
    Register(table, "ClearCharacterSnapshot", &ClearCharacterSnapshot);
    Register(table, "StartPerformance4", &StartPerformance4);
    // The sequence length 14 here and kPerformanceCharacters below have to stay equal, or kind 0
    // would have starts without a matching skip command, or the reverse.
    RegisterKind<0>(table, std::make_integer_sequence<std::int32_t, 14>{});
    for (std::int32_t number = 1; number <= kPerformanceCharacters; ++number)
        Register(table, fmt::format("SkipPerformance0Character{:02}", number), &SkipPerformance);
    RegisterKind<2>(table, std::make_integer_sequence<std::int32_t, 14>{});
    RegisterKind<3>(table, std::make_integer_sequence<std::int32_t, 14>{});
    // Kind 1 exists for characters 2 and 5 alone, so these two are registered by hand instead of
    // through RegisterKind.
    Register(table, "StartPerformance1Character02", &Perform<1, 2>);
    Register(table, "StartPerformance1Character05", &Perform<1, 5>);
}

}  // namespace game
