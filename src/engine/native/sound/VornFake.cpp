/*
 * Keeps the state of a simulated sound engine and moves its sounds on with time. Each clock phase
 * the hook set up in the constructor passes the frame's unscaled time to World::Advance, which
 * walks the running list, counts down fades and ends or suspends sounds. Record fills the call log
 * that the VornFake queries read back, and ToString renders one entry as text.
 */
#include "engine/native/sound/VornFake.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng::vorn {

namespace {

std::string FormatNumber(double value) {
    // The size limit keeps the cast to long long in range; infinities and NaN skip it too.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return fmt::format("{}", static_cast<long long>(value));
    // Arguments that began as floats are widened to double in the log. Printing them as float
    // again gives 0.1 instead of 0.10000000149011612.
    const auto single = static_cast<float>(value);
    if (static_cast<double>(single) == value)
        return fmt::format("{}", single);
    return fmt::format("{}", value);
}

// Play lengths come from frame times summed in double; a length reached within this much counts as reached.
constexpr double kTimeSlack = 1e-9;

}  // namespace

std::string VornCall::ToString() const {
    std::string out = function + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += FormatNumber(args[i]);
    }
    if (!text.empty())
        out += fmt::format("{}\"{}\"", args.empty() ? "" : ", ", text);
    out += ")";
    if (created != 0)
        out += fmt::format(" -> {}", created);
    return out;
}

namespace detail {

Sound* World::FindSound(VornHandle handle) {
    auto it = sounds.find(handle);
    return it == sounds.end() ? nullptr : &it->second;
}

Bank* World::FindBank(VornHandle handle) {
    auto it = banks.find(handle);
    return it == banks.end() ? nullptr : &it->second;
}

Category* World::FindCategory(VornHandle handle) {
    auto it = categories.find(handle);
    return it == categories.end() ? nullptr : &it->second;
}

Effect* World::FindEffect(VornHandle handle) {
    auto it = effects.find(handle);
    return it == effects.end() ? nullptr : &it->second;
}

// The reference points into the log vector, so it holds only until the next Record or a clearing
// of the log.
VornCall& World::Record(std::string_view function, std::vector<double> args, std::string text) {
    calls.push_back(VornCall{std::string(function), std::move(args), std::move(text), 0});
    return calls.back();
}

// A handle may stand in the list only once, as Advance would otherwise move that sound on twice
// per frame.
void World::MarkRunning(VornHandle sound) {
    for (VornHandle h : running)
        if (h == sound)
            return;
    running.push_back(sound);
}

// Leaves the handle in the running list; the next Advance that walks the list drops it, because
// the state is no longer playing.
void World::End(Sound& sound) {
    sound.state = kVornStateEnded;
    sound.stopIn = -1.0;
    sound.suspendIn = -1.0;
}

void World::Advance(double seconds) {
    if (!IsActive() || suspended || seconds <= 0.0 || running.empty())
        return;
    std::vector<VornHandle> still;
    for (VornHandle h : running) {
        Sound* s = FindSound(h);
        if (s == nullptr || s->state != kVornStatePlaying)
            continue;
        // The suspend fade is checked before the stop fade, so when both run out in the same step
        // the sound is suspended, not ended.
        if (s->suspendIn >= 0.0) {
            s->suspendIn -= seconds;
            if (s->suspendIn <= kTimeSlack) {
                s->suspendIn = -1.0;
                s->state = kVornStateSuspended;
                continue;
            }
        }
        if (s->stopIn >= 0.0) {
            s->stopIn -= seconds;
            if (s->stopIn <= kTimeSlack) {
                End(*s);
                continue;
            }
        }
        s->elapsed += seconds;
        if (s->item.loop) {
            // Keeps the overshoot, so a loop does not drift: with a 2.5 second item, 2.4 + 0.3
            // wraps to about 0.2.
            s->elapsed = std::fmod(s->elapsed, s->item.seconds);
        } else if (s->elapsed + kTimeSlack >= s->item.seconds) {
            s->elapsed = s->item.seconds;
            End(*s);
            continue;
        }
        still.push_back(h);
    }
    running = std::move(still);
}

// nextHandle is not reset, so handles from before a Clear do not match objects created after it.
// The call log, device flag and master values also stay.
void World::Clear() {
    initialized = false;
    suspended = false;
    layerActive = false;
    effectPreset = -1;
    config = {};
    banks.clear();
    sounds.clear();
    running.clear();
    categories.clear();
    buses.clear();
    busOrder.clear();
    effects.clear();
}

}  // namespace detail

VornFake::VornFake() {
    Engine::Current().AddPhaseHook(Engine::Phase::Clocks,
                                   [this] { world_.Advance(Engine::Current().time().unscaledDeltaTime); });
}

VornFake& VornFake::Current() {
    return Engine::Current().Service<VornFake>();
}

std::vector<VornCall> VornFake::Calls(std::string_view function) const {
    std::vector<VornCall> out;
    for (const VornCall& c : world_.calls)
        if (c.function == function)
            out.push_back(c);
    return out;
}

std::size_t VornFake::CountCalls(std::string_view function) const {
    std::size_t n = 0;
    for (const VornCall& c : world_.calls)
        if (c.function == function)
            ++n;
    return n;
}

// Searches from the newest entry back; the pointer is valid only until the log next changes.
const VornCall* VornFake::LastCall(std::string_view function) const {
    for (auto it = world_.calls.rbegin(); it != world_.calls.rend(); ++it)
        if (it->function == function)
            return &*it;
    return nullptr;
}

const detail::Sound* VornFake::FindSound(VornHandle sound) const {
    auto it = world_.sounds.find(sound);
    return it == world_.sounds.end() ? nullptr : &it->second;
}

const detail::Bank* VornFake::FindBank(VornHandle bank) const {
    auto it = world_.banks.find(bank);
    return it == world_.banks.end() ? nullptr : &it->second;
}

const detail::Category* VornFake::FindCategory(std::string_view name) const {
    for (const auto& [handle, category] : world_.categories)
        if (category.info.name == name)
            return &category;
    return nullptr;
}

// Counts by state over all sounds, since the running list can still hold sounds that have already
// ended.
std::size_t VornFake::PlayingCount() const {
    std::size_t n = 0;
    for (const auto& [handle, sound] : world_.sounds)
        if (sound.state == kVornStatePlaying)
            ++n;
    return n;
}

}  // namespace eng::vorn
