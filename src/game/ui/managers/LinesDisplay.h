#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// Lines of text shown one block at a time: Setup takes the lines and the four settings of the show, Fill
// puts them into the label, Reset empties and hides it.
class LinesDisplay : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;

    void Reset();
    void Setup(std::vector<std::string> lines, std::int32_t a, float b, std::int32_t c, std::int32_t d);
    void Fill();

    const std::vector<std::string>& lines() const { return lines_; }
    std::int32_t settingA() const { return a_; }
    float settingB() const { return b_; }
    std::int32_t settingC() const { return c_; }
    std::int32_t settingD() const { return d_; }

    std::string TypeName() const override { return "LinesDisplay"; }

private:
    std::vector<std::string> lines_;
    std::int32_t a_ = 0;
    float b_ = 0.0f;
    std::int32_t c_ = 0;
    std::int32_t d_ = 0;
};

// Keeps the lines display of the scene layer: made from its prefab under `parent` by LoadRoutine (which the
// UI scene root starts), shown with lines by ShowLines. A prefab the registry does not hold, or whose load
// ends without it, is one error naming the group and the asset: the load then ends, and a show waits on
// nothing. Main thread only.
class LinesDisplayHost : public MonoSingleton<LinesDisplayHost> {
public:
    static constexpr const char* kGroup = "ui_lines";
    static constexpr const char* kPrefabName = "lines_display";

    eng::Ref<eng::GameObject> parent;

    eng::Routine LoadRoutine();
    // Starts ShowLinesRoutine on the host.
    void ShowLines(std::vector<std::string> lines, std::int32_t a, float b, std::int32_t c, std::int32_t d);
    eng::Routine ShowLinesRoutine(std::vector<std::string> lines, std::int32_t a, float b, std::int32_t c,
                                  std::int32_t d);

    LinesDisplay* display() const { return display_.get(); }
    bool showing() const { return showing_; }
    bool failed() const { return failed_; }

    std::string TypeName() const override { return "LinesDisplayHost"; }

private:
    eng::Ref<LinesDisplay> display_;
    bool showing_ = false;
    bool loading_ = false;
    bool failed_ = false;
};

}  // namespace game
