#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class RenderTexture;
}  // namespace eng

namespace game {

struct CurrentFieldLocation;
class FieldMapServices;
class MasterRecord;
class StoredLocationList;

// The field as the event manager asks it for scripts: the script text of an event by name, and the flag
// that, together with the running event's name prefix, marks a prefixed event as active. The field map
// controller registers itself in the event manager; the event commands add the operations they call.
class IEventScriptProvider {
public:
    virtual ~IEventScriptProvider() = default;
    // None when the field knows no script of that name.
    virtual std::optional<std::string> GetScriptText(const std::string& eventName) = 0;
    virtual bool IsPrefixFlagSet() const = 0;
    // The party changed (a member joined, left or was healed): the field shows it again (force: at once).
    // Nothing until the field answers it.
    virtual void RefreshParty(bool /*force*/) {}
    // The event record id of the object's event; false (id untouched) for an object without an event, and
    // until the field answers it.
    virtual bool TryGetEventId(eng::GameObject* /*target*/, std::int32_t& /*id*/) { return false; }
    // The event record id placed at the player's tile; false (id untouched) when none is, and until the
    // field answers it.
    virtual bool TryGetEventIdAtPlayer(std::int32_t& /*id*/) { return false; }
    // The current map as the object scripts place and walk their actors on it (its tile conversions and
    // route grids); null until the field answers it.
    virtual const FieldMapServices* GetMapServices() const { return nullptr; }
    // The map view takes a named state (the group toggles' two states); nothing until the field answers it.
    virtual void SetNamedState(const std::string& /*name*/) {}

    // --- the map view's layers, as the layer cue commands move them ----------------------------------------
    // Layers 0 to 3: an offset in pixels, at once, and a scroll speed in pixels per second (negative x left,
    // negative y up).
    virtual void SetLayerOffset(std::int32_t /*layer*/, float /*x*/, float /*y*/) {}
    virtual void SetLayerScrollSpeed(std::int32_t /*layer*/, float /*x*/, float /*y*/) {}
    // Map layers by (number, kind): shown (faded in over the seconds when above 0), hidden (faded out, or at
    // once for seconds <= 0), the fade value of (number, kind 3) moved to the target, the texture drift.
    virtual void ShowMapLayer(std::int32_t /*number*/, std::int32_t /*kind*/, float /*seconds*/) {}
    virtual void HideMapLayer(std::int32_t /*number*/, std::int32_t /*kind*/, float /*seconds*/) {}
    virtual void FadeMapLayer(std::int32_t /*number*/, float /*target*/, float /*seconds*/,
                              const std::function<void()>& /*done*/) {}
    virtual void SetLayerTextureScroll(std::int32_t /*number*/, std::int32_t /*kind*/, bool /*enabled*/,
                                       float /*speedX*/, float /*speedY*/) {}
    // The scale tween of the current map's overlay picture plane of layer index `layerIndex`, from its scale
    // (or `from`) to `to` over the seconds; false when the map has no such plane.
    virtual bool TweenPlaneScale(std::int32_t /*layerIndex*/, std::optional<float> /*from*/, float /*to*/,
                                 float /*seconds*/) {
        return false;
    }
    // One step of a field effect preset, and a preset's closing value.
    virtual void ApplyEffectStep(const std::string& /*step*/, float /*first*/, float /*second*/,
                                 float /*fadeSeconds*/, const std::function<void()>& /*done*/) {}
    virtual void SetEffectValue(float /*value*/) {}
    // The optional value a field event trigger sets to 0 when it fires.
    virtual void SetTriggerValue(std::optional<std::int32_t> /*value*/) {}
    // The map view's three actions the scene commands run (no arguments, no answer).
    virtual void RunViewActionA() {}
    virtual void RunViewActionB() {}
    virtual void RunViewActionC() {}

    // --- the map object actions the scripts hand to the field's move sequencer
    // ------------------------------ Each starts one action and answers whether it started: false until the
    // field answers it, and when the field has no sequencer, one is running or the sequencer refused the
    // action. While it runs IsMapObjectActionRunning holds; at its end the field is back in the event's
    // state.
    virtual bool PlayMapAction(std::int32_t /*kind*/) { return false; }
    // The actor of the script id turns to the tile and walks there; a missing actor is an ArgumentException.
    virtual bool ApproachActor(std::int32_t /*kind*/, std::int32_t /*actorId*/, std::int32_t /*tileX*/,
                               std::int32_t /*tileY*/) {
        return false;
    }
    // The player acts on the object of the script id (its marker hidden, an interactive map object's
    // interaction played); a missing object is an ArgumentException.
    virtual bool ActOnActor(std::int32_t /*objectId*/, std::int32_t /*value*/) { return false; }
    virtual bool IsMapObjectActionRunning() const { return false; }

    // --- the map transfer commands -------------------------------------------------------------------------
    // The stored locations the scripts send the player back to; null (the commands refuse) until the field
    // answers it.
    virtual StoredLocationList* GetStoredLocations() { return nullptr; }
    // A script's tile pair turned into the map's cell, in place; unchanged until the field answers it.
    virtual void ToMapCell(std::int32_t& /*x*/, std::int32_t& /*y*/) {}
    // Where the player is now; map 0 until the field answers it.
    virtual CurrentFieldLocation GetCurrentLocation();
    // The current map's master record, whose int columns 1 to 32 hold sixteen (value, key) pairs; null
    // until the field answers it.
    virtual const MasterRecord* GetMapRecord() const { return nullptr; }
    // The current map's optional value, which the map rule tests; none until the field answers it.
    virtual std::optional<std::int32_t> GetOptionalMapValue() const { return std::nullopt; }
    // The field's mode (0 or 2); nothing until the field answers it.
    virtual void SetFieldMode(std::int32_t /*mode*/) {}
    // --- the popup, object-script, timed-effect, field-object and camera-step commands -------------------
    // Each is kept by the field as the last value asked for until the field's own feature takes it up.
    // The field popup's offset, handed over every frame while the popup shakes.
    virtual void SetPopupOffset(float /*x*/, float /*y*/) {}
    // The player's control of the field, off while the object scripts an event started run.
    virtual void SetFieldControl(bool /*enabled*/) {}
    virtual void ApplyFieldSetting(std::int32_t /*setting*/) {}
    virtual void ClearFieldSetting() {}
    virtual void FieldActionA() {}
    virtual void FieldActionB() {}
    virtual void EnableFieldFeature(std::int32_t /*feature*/, bool /*enabled*/) {}
    virtual void SetFieldFeatureFlag(bool /*flag*/) {}
    // The text panel: the texts (message keys) shown for the seconds with the display codes; the field map
    // view plays them as a text sequence over the scene.
    virtual void ShowTextPanel(float /*seconds*/, const std::vector<std::int32_t>& /*codes*/,
                               const std::vector<std::string>& /*texts*/, bool /*flag*/) {}
    // A picture by id shown (kind, position, layer, value) or hidden (shown false, the rest none).
    virtual void SetPicture(std::int32_t /*id*/, bool /*shown*/, std::int32_t /*kind*/,
                            std::optional<eng::Vector2> /*position*/, std::optional<std::int32_t> /*layer*/,
                            std::optional<std::int32_t> /*value*/) {}
    // The field fade (in or out, the sound following it or not) at the rate per second; progress 0 to 1.
    virtual void StartFieldFade(bool /*fadeIn*/, bool /*followSound*/, float /*rate*/) {}
    virtual bool IsFieldFading() const { return false; }
    virtual float GetFieldFadeProgress() const { return 1.0f; }
    // A zoomed screen layer's render target and zoom, and its second value.
    virtual void SetLayerTarget(eng::RenderTexture* /*target*/, float /*zoom*/) {}
    virtual void SetLayerSecondValue(float /*value*/) {}
    // Parameters animated by name over keyframes (time, value); no keyframes (none) stops the animation.
    using Keyframes = std::optional<std::vector<std::pair<double, double>>>;
    virtual void AnimateParameters(const std::string& /*target*/, std::optional<std::int32_t> /*index*/,
                                   const std::map<std::string, Keyframes>& /*parameters*/) {}
    // The map object sets (a script's cell made a map cell by ToMapCell above): an object's state changed
    // from one value to another over the seconds (with an extra object), the changes completed, the set's
    // final value.
    virtual void ChangeObjectState(eng::GameObject& /*target*/, std::int32_t /*from*/, std::int32_t /*to*/,
                                   float /*seconds*/) {}
    virtual void ChangeObjectStateWith(eng::GameObject& /*target*/, std::int32_t /*from*/,
                                       std::int32_t /*to*/, float /*seconds*/, eng::GameObject& /*extra*/) {}
    virtual void CompleteObjectStates() {}
    virtual void ApplySetValue(std::int32_t /*value*/) {}
    // The map cell under a world position (x, y; z untouched).
    virtual eng::Vector3 ConvertScriptTile(const eng::Vector3& world) { return world; }
    virtual void PlaceObjectAtCell(eng::GameObject& /*object*/, std::int32_t /*x*/, std::int32_t /*y*/) {}
    virtual void StartNamedOperation(const std::string& /*name*/) {}
    // The camera host's queue of timed steps (quantities A, B, C and a shift), run in order once started.
    virtual void RunCameraSteps() {}
    virtual void QueueStepA(float /*time*/, float /*end*/) {}
    virtual void QueueStepAFrom(float /*time*/, float /*start*/, float /*end*/) {}
    virtual void QueueStepB(float /*time*/, float /*end*/) {}
    virtual void QueueStepBFrom(float /*time*/, float /*start*/, float /*end*/) {}
    virtual void QueueStepC(float /*time*/, float /*end*/) {}
    virtual void QueueStepCFrom(float /*time*/, float /*start*/, float /*end*/) {}
    virtual void QueueShift(float /*time*/, const eng::Vector2& /*point*/, std::int32_t /*mode*/) {}

    // --- the scripted flights: the map view turns and tilts under the mount ---
    // Each frame of a flight hands, in this order, the heading (degrees), the bank, the altitude, the pitch
    // and the turn and climb directions (-1, 0 or 1). A descent sets the flight state and exchanges the
    // view's two values and its position, answering the ones it had. Kept and answered as the last value
    // until the field's view draws them; without a field an exchange answers the value it is handed.
    virtual void SetFlightHeading(float /*degrees*/) {}
    virtual void SetFlightBank(float /*bank*/) {}
    virtual void SetFlightAltitude(float /*altitude*/) {}
    virtual void SetFlightPitch(float /*pitch*/) {}
    virtual void SetTiltDirections(float /*turn*/, float /*climb*/) {}
    virtual void SetFlightState(std::int32_t /*first*/, std::int32_t /*second*/) {}
    virtual float ExchangeViewValueA(float value) { return value; }
    virtual float ExchangeViewValueB(float value) { return value; }
    virtual eng::Vector3 ExchangeViewPosition(const eng::Vector3& position) { return position; }
    // The flight view's last heading (degrees) and altitude, as the scripts save them; 0 until the field
    // answers them.
    virtual float GetFlightHeading() const { return 0.0f; }
    virtual float GetFlightAltitude() const { return 0.0f; }

    // --- the guide and field view commands ---
    // A numbered feature of the map view switched on or off (immediate: without its transition) with its
    // extra value; a view sequence started, busy until it ends; an object of the view (script id) put in a
    // mode. Kept as the last values asked for until the field's view takes them up; no sequence is busy
    // until the field answers it.
    virtual void SetFeatureState(std::int32_t /*feature*/, bool /*immediate*/, bool /*on*/,
                                 std::int32_t /*extra*/) {}
    virtual void StartViewSequence() {}
    virtual bool IsViewSequenceBusy() const { return false; }
    virtual void SetObjectMode(std::int32_t /*objectId*/, std::int32_t /*mode*/) {}
    // The view's object registry: a parameter handed over, its query reset and its query flag.
    virtual void SetObjectParameter(std::int32_t /*value*/) {}
    virtual void ResetObjectQuery() {}
    virtual void SetObjectQueryFlag(bool /*flag*/) {}

    // --- the field view and colour commands ---
    // A named part of the map view switched on or off, and the view's value 54 the long sweeps move: kept
    // as the last values asked for until the field's view takes them up. The map layers' colour fades to
    // the colour over the seconds (0: at once) on each of the view's map renderers; nothing until the field
    // answers it.
    virtual void ActivateNamed(const std::string& /*name*/, bool /*on*/) {}
    virtual void SetViewValue54(float /*value*/) {}
    virtual void FadeLayerColors(const eng::Color& /*colour*/, float /*seconds*/) {}
};

}  // namespace game
