// The scripted flights: a mount flies a fixed route of rounded key curves while the map view turns and
// tilts under it; two routes with a timed decision between them; descents that fade the screen out and
// put the view's values back once it is black.
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/core/curves/CurveError.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/FlightPathMover.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/UiFader.h"
#include "game/system/measure/MeasureFacade.h"

namespace game {

namespace {

// Seconds by which the leading curves run ahead of the following ones. The mover takes the heading
// and the climb from the gap between the two, so without a lead there would be no direction to
// read.
constexpr float kLeadTime = 0.016f;
// In degrees of heading change from one update to the next; the mover treats anything smaller as
// flying straight.
constexpr float kHeadingDeadZone = 0.1f;
// How long the player's input is measured in the choice flights, counted from the frame on which
// the measurement begins.
constexpr double kMeasureSeconds = 3.0;
// Counted from the start of the following curves, which place the mount, and not from the first
// frame of the command.
constexpr float kFlight26FadeAfter = 11.2f;
constexpr float kFlight26FadeSeconds = 0.4f;
constexpr float kDescentFadeSeconds = 0.5f;
// The stage and the time both use index 0, one through the int accessors and the other through the
// float accessors. FlyWithChoice uses both at once and depends on the two not overwriting each
// other.
constexpr std::int32_t kStageRegister = 0;
constexpr std::int32_t kTimeRegister = 0;
// Set by the descent's wait once its fade has started.
constexpr std::int32_t kDescentFadeRegister = 1;
// The VMapInt script variable that receives the result of the measurement in a choice flight.
constexpr std::int32_t kDecisionIndex = 0;

enum class Mount { Player, Entity0 };

using MoverPtr = std::shared_ptr<FlightPathMover>;

// Gives null for an empty slot and for one that holds another type, since the pointer form of
// any_cast does not throw. The slots hold shared pointers because std::any takes only copyable
// values. The returned pointer is borrowed from the slot and must not be used after the slot is
// reset or refilled.
FlightPathMover* Held(const std::any& slot) {
    const auto* held = std::any_cast<MoverPtr>(&slot);
    return held != nullptr ? held->get() : nullptr;
}

IEventScriptProvider& RequireView(const char* command) {
    IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
    if (view == nullptr)
        throw ScriptException(std::string(command) +
                              ": the flights need the field's map view, and there is none");
    return *view;
}

// The mount's component the mover moves: its field actor (so that a tilting actor is seen), else its
// transform.
eng::Component* MountOf(const char* command, Mount mount) {
    // A missing object provider and a missing object end in the same error, because object stays
    // null in both cases.
    IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
    eng::GameObject* object = nullptr;
    if (objects != nullptr)
        object = mount == Mount::Player ? objects->GetPlayerObject() : objects->GetObject(0);
    if (object == nullptr)
        throw ScriptException(std::string(command) +
                              (mount == Mount::Player
                                   ? ": the flight's mount, the player's actor, is not on the map"
                                   : ": the flight's mount, map object 0, is not on the map"));
    if (auto* actor = object->GetComponent<FieldActor>())
        return actor;
    return object->transform();
}

MoverPtr MakeFlight(const char* command, const std::string& route, bool withAltitude, double smoothing,
                    float bankLimit, Mount mount) {
    // A route is up to three key tables named by the route and an axis: route "05" reads "05X",
    // "05Y" and "05Z". An unknown name makes FlightRoute throw before the mount is looked up.
    const std::vector<ValueRange>& x = EventCommands::FlightRoute(route + "X");
    const std::vector<ValueRange>& y = EventCommands::FlightRoute(route + "Y");
    // A null pointer tells the mover to fly without altitude, so a flat route needs no Z table at
    // all.
    const std::vector<ValueRange>* z = withAltitude ? &EventCommands::FlightRoute(route + "Z") : nullptr;
    eng::Component* target = MountOf(command, mount);
    try {
        // Only the building of the curves is inside the try block: a CurveError becomes a
        // ScriptException that names the command and the route, while the errors of the lookups
        // above pass through unchanged.
        return std::make_shared<FlightPathMover>(x, y, z, smoothing, kLeadTime, bankLimit, target,
                                                 kHeadingDeadZone);
    } catch (const CurveError& error) {
        throw ScriptException(std::string(command) + ": the key tables of route " + route +
                              " break the curves' rules: " + error.message());
    }
}

// One row of the table below. The slot is a pointer to a member of EventCommandState, so the row
// decides where its mover lives: flights with the same slot replace each other, flights with
// different slots can be in progress together.
struct OneRoute {
    const char* command;
    const char* route;
    bool withAltitude;
    double smoothing;
    Mount mount;
    float bankLimit;
    std::any EventCommandState::*slot;
};

// Runs the frame's update; FlyPath23 logs a script error of its mover and goes on.
void UpdateFlight(FlightPathMover& mover, bool logScriptErrors) {
    // An error such as a lost mount normally leaves the command. When it is logged instead, the
    // flight still comes to its end, because the mover advances its curves before it touches the
    // mount.
    if (!logScriptErrors) {
        mover.Update();
        return;
    }
    try {
        mover.Update();
    } catch (const ScriptException& error) {
        eng::Debug::LogError(std::string("FlyPath23: ") + error.what());
    }
}

// Runs once per frame: 1 keeps the command waiting, 0 lets the script go on. The first frame
// builds and starts the mover and then falls through to the update, so no frame is lost.
std::int32_t FlyOneRoute(ScriptContext& context, const OneRoute& flight, bool logScriptErrors = false) {
    std::any& slot = EventCommands::State().*flight.slot;
    if (context.IsFirstFrame()) {
        slot = MakeFlight(flight.command, flight.route, flight.withAltitude, flight.smoothing,
                          flight.bankLimit, flight.mount);
        Held(slot)->Start();
    }
    FlightPathMover* mover = Held(slot);
    // A later flight in the same slot replaced this one: it has nothing left to fly.
    if (mover == nullptr)
        return 0;
    UpdateFlight(*mover, logScriptErrors);
    // With following curves that started at 20 seconds, the fade is due at about 31.2 seconds. The
    // command is recognised by its name, so renaming its table row without this text would drop
    // the fade without any error.
    if (std::string_view(flight.command) == "FlyPath26WithFade" && mover->IsFollowerStarted() &&
        eng::Time::time() - mover->FollowerStartTime() >= kFlight26FadeAfter) {
        if (!UiFader::HasInstance())
            throw ScriptException("FlyPath26WithFade: there is no screen fader to fade out with");
        UiFader::Instance()->CrossFadeToColor(kFlight26FadeSeconds);
    }
    // Checked after the update, so the command ends on the same frame on which the curves finish.
    if (!mover->IsFinished())
        return 1;
    // Releases the slot's hold on the mover; the local pointer must not be used after this.
    slot.reset();
    return 0;
}

// Keeps the rounding of the float when a smoothing value is passed as a double. The two differ
// slightly: 0.1f widens to about 0.1000000015, not to 0.1.
constexpr double Widened(float value) {
    return static_cast<double>(value);
}

// The FlyPath commands pick their row by position, so a new row belongs at the end; one put in the
// middle would shift every command after it to the wrong route. The columns are the command, the
// route, whether it has altitude, the smoothing, the mount, the bank limit in the view's bank
// units and the slot. A limit of 0 keeps the view from banking in turns, and only route 25 flies
// without altitude.
const OneRoute kOneRoutes[] = {
    {"FlyPath01", "01", true, 0.1, Mount::Player, 30.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath02", "02", true, 0.3, Mount::Entity0, 0.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath05", "05", true, 0.4, Mount::Entity0, 0.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath06", "06", true, 0.3, Mount::Entity0, 0.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath11", "11", true, 0.1, Mount::Entity0, 0.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath12", "12", true, 0.1, Mount::Entity0, 0.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath13", "13", true, 0.1, Mount::Entity0, 0.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath14", "14", true, 0.1, Mount::Entity0, 0.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath22", "22", true, Widened(0.4999f), Mount::Player, 5.0f, &EventCommandState::FlightPathSlot1},
    {"FlyPath23", "23", true, 0.45, Mount::Entity0, 5.0f, &EventCommandState::FlightPathSlot2},
    {"FlyPath24", "24", true, Widened(0.499f), Mount::Entity0, 5.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath25", "25", false, Widened(0.499f), Mount::Player, 5.0f, &EventCommandState::ActiveFlightPath},
    {"FlyPath26WithFade", "26", true, 0.4, Mount::Player, 5.0f, &EventCommandState::FlightPathSlot3},
    {"FlyPath27", "27", true, 0.4, Mount::Player, 5.0f, &EventCommandState::FlightPathSlot4},
    {"FlyPath28", "28", true, 0.4, Mount::Player, 5.0f, &EventCommandState::FlightPathSlot5},
    {"FlyPath29", "29", true, Widened(0.499f), Mount::Player, 5.0f, &EventCommandState::ActiveFlightPath},
};

std::int32_t FlyTable(ScriptContext& context, std::size_t index) {
    const OneRoute& flight = kOneRoutes[index];
    // FlyPath23 is the one row whose script errors are logged rather than thrown, again chosen by
    // its name.
    return FlyOneRoute(context, flight, std::string_view(flight.command) == "FlyPath23");
}

// Flies two routes side by side, with only the first moving the mount. After the window a
// measurement runs for three seconds, and its result decides whether the second route takes over.
// The stage register holds 0 before the measurement, 1 during it and 2 once the decision is made.
std::int32_t FlyWithChoice(ScriptContext& context, const char* command, const char* routeA,
                           const char* routeB, double smoothing, float window) {
    EventCommandState& state = EventCommands::State();
    if (context.IsFirstFrame()) {
        state.ActiveFlightPath = MakeFlight(command, routeA, true, smoothing, 0.0f, Mount::Entity0);
        Held(state.ActiveFlightPath)->Start();
        state.ActiveFlightPathB = MakeFlight(command, routeB, true, smoothing, 0.0f, Mount::Entity0);
        Held(state.ActiveFlightPathB)->Start();
        // The second route still advances its curves on each update, so if it takes over it is
        // already as far along as the first one and does not begin at its first key.
        Held(state.ActiveFlightPathB)->SetDriving(false);
        // Starts the stages anew, as the register may still hold a value from earlier use.
        context.SetInt(kStageRegister, 0);
    }
    FlightPathMover* a = Held(state.ActiveFlightPath);
    FlightPathMover* b = Held(state.ActiveFlightPathB);
    // Both movers are needed; if either slot is empty, the command ends without flying.
    if (a == nullptr || b == nullptr)
        return 0;
    a->Update();
    b->Update();
    if (a->IsFollowerStarted()) {
        const float now = eng::Time::time();
        const float elapsed = now - a->FollowerStartTime();
        // For a window of 3 seconds and following curves that started at 10, the measurement
        // begins at about 13 and ends at about 16. Each step happens on the first frame at or past
        // its time.
        if (context.GetInt(kStageRegister) == 0 && elapsed >= window) {
            MeasureFacade::BeginIfIdle();
            context.SetInt(kStageRegister, 1);
            // The end is timed from this frame and not from the nominal window, so a late frame
            // does not shorten the measurement.
            context.SetFloat(kTimeRegister, now);
        } else if (context.GetInt(kStageRegister) == 1 &&
                   now - static_cast<float>(context.GetFloat(kTimeRegister)) >= kMeasureSeconds) {
            MeasureFacade::End();
            const std::int32_t result = MeasureFacade::GetResult();
            // Stored for the script too, which can branch on the same decision after the flight.
            ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, kDecisionIndex, result);
            // A result of 0 switches to the second route; any other result stays on the first.
            if (result == 0) {
                a->SetDriving(false);
                b->SetDriving(true);
            }
            context.SetInt(kStageRegister, 2);
        }
    }
    // Only the route that moves the mount decides when the command ends; the other is dropped with
    // it, finished or not.
    const FlightPathMover& driving = a->IsDriving() ? *a : *b;
    if (!driving.IsFinished())
        return 1;
    state.ActiveFlightPath.reset();
    state.ActiveFlightPathB.reset();
    return 0;
}

}  // namespace

// Finds a key table by route and axis, such as "07X", and returns a reference to the stored table
// instead of a copy. An unknown name throws, so a typing error cannot turn into an empty route.
const std::vector<ValueRange>& EventCommands::FlightRoute(const std::string& name) {
    const auto& tables = FlightKeys();
    const auto found = tables.find(name);
    if (found == tables.end())
        throw ScriptException("No flight key table is named " + name);
    return found->second;
}

std::int32_t EventCommands::FlyPath01(ScriptContext& context) {
    return FlyTable(context, 0);
}
std::int32_t EventCommands::FlyPath02(ScriptContext& context) {
    return FlyTable(context, 1);
}
// The number passed is the row in kOneRoutes and not the route: route 05 is row 2, because routes
// 03 and 04 belong to a choice flight.
std::int32_t EventCommands::FlyPath05(ScriptContext& context) {
    return FlyTable(context, 2);
}
std::int32_t EventCommands::FlyPath06(ScriptContext& context) {
    return FlyTable(context, 3);
}
std::int32_t EventCommands::FlyPath11(ScriptContext& context) {
    return FlyTable(context, 4);
}
std::int32_t EventCommands::FlyPath12(ScriptContext& context) {
    return FlyTable(context, 5);
}
std::int32_t EventCommands::FlyPath13(ScriptContext& context) {
    return FlyTable(context, 6);
}
std::int32_t EventCommands::FlyPath14(ScriptContext& context) {
    return FlyTable(context, 7);
}
// From here on some rows use slots of their own, so starting one of those leaves a mover in
// ActiveFlightPath in place.
std::int32_t EventCommands::FlyPath22(ScriptContext& context) {
    return FlyTable(context, 8);
}
std::int32_t EventCommands::FlyPath23(ScriptContext& context) {
    return FlyTable(context, 9);
}
std::int32_t EventCommands::FlyPath24(ScriptContext& context) {
    return FlyTable(context, 10);
}
std::int32_t EventCommands::FlyPath25(ScriptContext& context) {
    return FlyTable(context, 11);
}
std::int32_t EventCommands::FlyPath26WithFade(ScriptContext& context) {
    return FlyTable(context, 12);
}
std::int32_t EventCommands::FlyPath27(ScriptContext& context) {
    return FlyTable(context, 13);
}
std::int32_t EventCommands::FlyPath28(ScriptContext& context) {
    return FlyTable(context, 14);
}
std::int32_t EventCommands::FlyPath29(ScriptContext& context) {
    return FlyTable(context, 15);
}

// Route 04 takes over from 03 if the measurement, which begins 3 seconds into the flight, gives 0.
std::int32_t EventCommands::FlyPathWithChoice03(ScriptContext& context) {
    return FlyWithChoice(context, "FlyPathWithChoice03", "03", "04", 0.4, 3.0f);
}

// The measurement runs from about 14 to 17 seconds after the following curves start.
std::int32_t EventCommands::FlyPathWithChoice07(ScriptContext& context) {
    return FlyWithChoice(context, "FlyPathWithChoice07", "07", "08", 0.49, 14.0f);
}

std::int32_t EventCommands::FlyPathWithChoice09(ScriptContext& context) {
    return FlyWithChoice(context, "FlyPathWithChoice09", "09", "10", 0.49, 12.0f);
}

// Only sets the descent up and returns at once; the mover advances when WaitDescentFlightAndFade
// runs. The fade time travels between the two in the float register, so both commands have to run
// on the same script context.
std::int32_t EventCommands::StartDescentFlight(ScriptContext& context, const char* command, const char* route,
                                               double fadeTime) {
    // Looked up first, so that a missing map view is refused before the slot or any view value
    // changes.
    IEventScriptProvider& view = RequireView(command);
    EventCommandState& state = State();
    state.ActiveFlightPath = MakeFlight(command, route, false, 1.0, 0.0f, Mount::Entity0);
    Held(state.ActiveFlightPath)->Start();
    view.SetFlightState(0, 6);
    // A descent has no Z curves, so the mover never sets the altitude and this value stays for the
    // whole flight.
    view.SetFlightAltitude(1.0f);
    // Each exchange sets the new value and hands back the old one, which is kept for
    // RestoreDescentView. A second descent begun before that restore would save the descent's own
    // values as the ones to return to.
    state.SavedViewValueA = view.ExchangeViewValueA(115.0f);
    state.SavedViewValueB = view.ExchangeViewValueB(60000.0f);
    state.SavedViewPosition = view.ExchangeViewPosition(eng::Vector3{0.0f, 141.0f, -116.0f});
    context.SetFloat(kTimeRegister, fadeTime);
    return 0;
}

// The last argument is the fade time in seconds after the following curves start: here the screen
// begins to fade at about 3.5 seconds.
std::int32_t EventCommands::StartDescentFlight15(ScriptContext& context) {
    return StartDescentFlight(context, "StartDescentFlight15", "15", 3.5);
}
std::int32_t EventCommands::StartDescentFlight16(ScriptContext& context) {
    return StartDescentFlight(context, "StartDescentFlight16", "16", 13.7);
}
std::int32_t EventCommands::StartDescentFlight17(ScriptContext& context) {
    return StartDescentFlight(context, "StartDescentFlight17", "17", 10.5);
}
std::int32_t EventCommands::StartDescentFlight18(ScriptContext& context) {
    return StartDescentFlight(context, "StartDescentFlight18", "18", 25.5);
}
std::int32_t EventCommands::StartDescentFlight19(ScriptContext& context) {
    return StartDescentFlight(context, "StartDescentFlight19", "19", 16.4);
}
std::int32_t EventCommands::StartDescentFlight20(ScriptContext& context) {
    return StartDescentFlight(context, "StartDescentFlight20", "20", 6.1);
}
std::int32_t EventCommands::StartDescentFlight21(ScriptContext& context) {
    return StartDescentFlight(context, "StartDescentFlight21", "21", 4.5);
}

// Also runs as the fader's callback, outside any command, so it takes no context, reads the saved
// values from the shared state and returns quietly when there is no view. The values that the
// exchanges hand back are dropped, and the saved ones stay, so a repeated call sets the same
// values again.
void EventCommands::RestoreDescentView() {
    IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
    if (view == nullptr)
        return;
    const EventCommandState& state = State();
    view->ExchangeViewPosition(state.SavedViewPosition);
    view->ExchangeViewValueA(state.SavedViewValueA);
    view->ExchangeViewValueB(state.SavedViewValueB);
}

// Flies the mover that StartDescentFlight left in the slot, frame by frame, and starts the fade
// when its time comes.
std::int32_t EventCommands::WaitDescentFlightAndFade(ScriptContext& context) {
    std::any& slot = State().ActiveFlightPath;
    FlightPathMover* mover = Held(slot);
    // Nothing to wait for: the script goes on.
    if (mover == nullptr)
        return 0;
    if (context.IsFirstFrame())
        context.SetInt(kDescentFadeRegister, 0);
    mover->Update();
    // Tested before the fade, so a flight that ends on this frame starts no new one. If a fade had
    // already begun, the restore is left to the fader's callback.
    if (mover->IsFinished()) {
        slot.reset();
        // A flight shorter than its fade time never covered the screen: its view values go back now.
        if (context.GetInt(kDescentFadeRegister) == 0)
            RestoreDescentView();
        return 0;
    }
    if (mover->IsFollowerStarted() && static_cast<double>(eng::Time::time() - mover->FollowerStartTime()) >=
                                          context.GetFloat(kTimeRegister)) {
        if (!UiFader::HasInstance())
            throw ScriptException("WaitDescentFlightAndFade: there is no screen fader to fade out with");
        UiFader& fader = *UiFader::Instance();
        // Set before the fade starts, so the callback is in place when the screen is covered. The
        // view's values then jump back unseen behind the black.
        fader.onCovered = &EventCommands::RestoreDescentView;
        fader.SetColorAndFade(kDescentFadeSeconds, eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
        // Tells the finishing branch above that the fader now takes care of the restore.
        context.SetInt(kDescentFadeRegister, 1);
    }
    return 1;
}

// Binds the names used in scripts to their handlers. The names of the single routes also stand in
// kOneRoutes, where they feed the error texts and the special cases, so a rename has to be made in
// both places.
void EventCommands::RegisterFlightCommands(CommandTable& table) {
    Register(table, "FlyPath01", &FlyPath01);
    Register(table, "FlyPath02", &FlyPath02);
    Register(table, "FlyPath05", &FlyPath05);
    Register(table, "FlyPath06", &FlyPath06);
    Register(table, "FlyPath11", &FlyPath11);
    Register(table, "FlyPath12", &FlyPath12);
    Register(table, "FlyPath13", &FlyPath13);
    Register(table, "FlyPath14", &FlyPath14);
    Register(table, "FlyPath22", &FlyPath22);
    Register(table, "FlyPath23", &FlyPath23);
    Register(table, "FlyPath24", &FlyPath24);
    Register(table, "FlyPath25", &FlyPath25);
    Register(table, "FlyPath26WithFade", &FlyPath26WithFade);
    Register(table, "FlyPath27", &FlyPath27);
    Register(table, "FlyPath28", &FlyPath28);
    Register(table, "FlyPath29", &FlyPath29);
    Register(table, "FlyPathWithChoice03", &FlyPathWithChoice03);
    Register(table, "FlyPathWithChoice07", &FlyPathWithChoice07);
    Register(table, "FlyPathWithChoice09", &FlyPathWithChoice09);
    Register(table, "StartDescentFlight15", &StartDescentFlight15);
    Register(table, "StartDescentFlight16", &StartDescentFlight16);
    Register(table, "StartDescentFlight17", &StartDescentFlight17);
    Register(table, "StartDescentFlight18", &StartDescentFlight18);
    Register(table, "StartDescentFlight19", &StartDescentFlight19);
    Register(table, "StartDescentFlight20", &StartDescentFlight20);
    Register(table, "StartDescentFlight21", &StartDescentFlight21);
    Register(table, "WaitDescentFlightAndFade", &WaitDescentFlightAndFade);
}

}  // namespace game
