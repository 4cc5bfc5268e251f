#pragma once

#include <cstdint>

namespace eng {

// The engine's clocks. Accumulated in double and read as float, as game code expects: a float accumulator
// would end one-second waits a frame late after a while.
struct TimeState {
    std::int64_t frameCount = 0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    double fixedUnscaledTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;
    double levelLoadTime = 0.0;
    std::int64_t fixedSteps = 0;
    bool inFixedStep = false;
};

// Static view of the current engine's clocks.
class Time {
public:
    // Inside FixedUpdate this answers fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float value);
    static float fixedUnscaledTime();
    static float timeScale();
    static void set_timeScale(float value);
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float value);
    static int frameCount();
    static float timeSinceLevelLoad();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();
};

}  // namespace eng
