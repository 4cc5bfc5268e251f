#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class RenderTexture;
}  // namespace eng

namespace game {

// A camera step an event queued: quantity 0 to 2 (A, B, C) from the camera's value (or `start`) to `end`
// over `time`, or quantity 3, a shift to `point` with its mode.
struct CameraStepRequest {
    std::int32_t quantity = 0;
    float time = 0.0f;
    std::optional<float> start;
    float end = 0.0f;
    eng::Vector2 point;
    std::int32_t mode = 0;
};

// A map object's state change a set switch asked for.
struct ObjectStateRequest {
    eng::Ref<eng::GameObject> target;
    std::int32_t from = 0;
    std::int32_t to = 0;
    float seconds = 0.0f;
    eng::Ref<eng::GameObject> extra;
};

// What the event commands last asked of the field map view that the field has no feature of its own for
// yet: each request is kept as asked, and a query answers the last value given (a fade is never running).
struct FieldScriptRequests {
    eng::Vector2 popupOffset;
    bool fieldControl = true;
    bool controlA = true;
    bool controlB = true;
    std::optional<std::int32_t> fieldSetting;
    std::int32_t fieldActionsA = 0;
    std::int32_t fieldActionsB = 0;
    std::map<std::int32_t, bool> fieldFeatures;
    bool fieldFeatureFlag = false;
    struct TextPanel {
        float seconds = 0.0f;
        std::vector<std::int32_t> codes;
        std::vector<std::string> texts;
        bool flag = false;
    };
    // The last text panel asked (its texts also play as a text sequence: FieldMapController::ShowTextPanel).
    std::optional<TextPanel> textPanel;
    struct Picture {
        std::int32_t kind = 0;
        eng::Vector2 position;
        std::int32_t layer = 0;
        std::int32_t value = 0;
    };
    // The pictures shown, by id (a hidden one is removed).
    std::map<std::int32_t, Picture> pictures;
    struct ObjectValue {
        std::int32_t key = 0;
        bool flag = false;
    };
    std::map<std::int32_t, ObjectValue> objectValues;
    std::optional<std::pair<std::int32_t, std::int32_t>> target;
    struct FieldFade {
        bool fadeIn = false;
        bool followSound = false;
        float rate = 0.0f;
    };
    std::optional<FieldFade> fieldFade;
    float layerZoom = 1.0f;
    float layerSecondValue = 0.0f;
    std::string animatedTarget;
    std::optional<std::int32_t> animatedIndex;
    std::map<std::string, std::optional<std::vector<std::pair<double, double>>>> animatedParameters;
    std::vector<ObjectStateRequest> objectStates;
    std::int32_t completedObjectStates = 0;
    std::int32_t setValue = 0;
    std::vector<std::string> namedOperations;
    std::vector<CameraStepRequest> queuedCameraSteps;
    std::vector<CameraStepRequest> startedCameraSteps;
    // What the scripted flights hand the map view: the last values, in degrees for the heading, and the
    // count of heading updates (one per frame the mount drives).
    struct FlightView {
        float heading = 0.0f;
        std::int32_t headingUpdates = 0;
        float bank = 0.0f;
        float altitude = 0.0f;
        float pitch = 0.0f;
        float turnDirection = 0.0f;
        float climbDirection = 0.0f;
        std::pair<std::int32_t, std::int32_t> state{0, 0};
        float valueA = 0.0f;
        float valueB = 0.0f;
        eng::Vector3 position{};
    };
    FlightView flightView;
    // The map view's numbered features as the scripts last switched them, the view sequences started and
    // the modes asked of the view's objects (by script id).
    struct FeatureState {
        bool immediate = false;
        bool on = false;
        std::int32_t extra = 0;
    };
    std::map<std::int32_t, FeatureState> features;
    std::int32_t viewSequences = 0;
    std::map<std::int32_t, std::int32_t> objectModes;
    // The object registry's parameter, its query resets and its query flag, as the scripts last set them.
    std::int32_t objectParameter = 0;
    std::int32_t objectQueryResets = 0;
    bool objectQueryFlag = false;
    // The named parts of the view as the scripts last switched them, the view's value 54 and option 33.
    std::map<std::string, bool> namedActivations;
    float viewValue54 = 0.0f;
    bool option33 = false;
};

}  // namespace game
