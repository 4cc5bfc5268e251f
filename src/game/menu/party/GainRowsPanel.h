#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

struct MemberChange;
struct BattleRewardResult;

// The two captions above the gain rows.
class GainCaptionView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> captionA;
    eng::Ref<eng::Text> captionB;

    // Both hidden, emptied, in the caption colour.
    void Reset();
    // Reset, then caption B and caption A shown with their texts.
    void Show();
    void ShowCaptionA();
    void ShowCaptionB();

    std::string TypeName() const override { return "GainCaptionView"; }
};

// The texts of one gain row: the member's name, the amount left to the next threshold, the gain, and the
// marker shown in place of the remaining amount once the threshold is reached.
class GainRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> remainingText;
    eng::Ref<eng::Text> gainText;
    eng::Ref<eng::Text> reachedMarker;

    // The three texts hidden, emptied, in the normal colour; the marker hidden with its text in the highlight
    // colour.
    void Reset();
    // Reset, then the name, remaining and gain texts shown.
    void Show();

    std::string TypeName() const override { return "GainRowView"; }
};

// One member's gain: bound to a member result, it counts the gain down into the remaining amount.
class GainRow : public eng::MonoBehaviour {
public:
    // The game constant the member's tier is held against: at it or above, the remaining amount is a fixed
    // text and never counts.
    static constexpr const char* kCapConstantKey = "MaxLevel";
    static constexpr float kCountDelay = 0.5f;
    // Gains from this amount count in about kLargeGainFrames frames; smaller ones kSmallStep a frame.
    static constexpr std::int32_t kLargeGain = 900;
    static constexpr std::int32_t kLargeGainFrames = 120;
    static constexpr std::int32_t kSmallStep = 5;

    eng::Ref<GainRowView> view;

    // Binds the member (none: the view reset only) and shows its name, remaining amount and a gain of "0".
    void SetEntry(const MemberChange* entry);
    // The gain, the remaining amount and the final look at once (nothing without an entry).
    void ShowFinal();
    // Counts the gain down (after a half-second pause), then calls done; at once for no entry or no gain.
    eng::Routine CountDown(std::function<void()> done);

    const MemberChange* entry() const { return entry_; }
    std::int32_t gain() const { return gain_; }
    std::int32_t remaining() const { return remaining_; }
    bool atMaximum() const { return atMaximum_; }
    // The number of units counted in one frame.
    static std::int32_t StepFor(std::int32_t gain) {
        return gain >= kLargeGain ? gain / kLargeGainFrames : kSmallStep;
    }

    std::string TypeName() const override { return "GainRow"; }

private:
    void ShowRemaining(std::int32_t value);

    const MemberChange* entry_ = nullptr;
    std::int32_t gain_ = 0;
    std::int32_t remaining_ = 0;
    bool atMaximum_ = false;
};

// The gain page's rows, one per party member, counted together.
class GainRowsPanel : public eng::MonoBehaviour {
public:
    eng::Ref<GainCaptionView> captionView;
    std::vector<eng::Ref<GainRow>> rows;

    // Row i takes member result i (or none); nothing counts.
    void SetEntries(const BattleRewardResult* result);
    // Starts the count of every active and enabled row.
    void StartCounting();
    // Every started count has finished.
    bool IsDone() const { return finished_ == static_cast<std::int32_t>(counters_.size()); }
    // Stops the counts and shows every row's final values.
    void SkipCounting();
    // The captions, then one row a frame.
    eng::Routine Reveal();

    std::string TypeName() const override { return "GainRowsPanel"; }

private:
    void OnRowDone() { ++finished_; }

    std::vector<eng::Coroutine> counters_;
    std::int32_t finished_ = 0;
};

// The three point values of the result with their captions; the third line shows only while the user data's
// second id list holds something.
class PointsPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> caption1;
    eng::Ref<eng::Text> value1;
    eng::Ref<eng::Text> caption2;
    eng::Ref<eng::Text> value2;
    eng::Ref<eng::Text> caption3;
    eng::Ref<eng::Text> value3;

    virtual void SetValues(const BattleRewardResult* result);
    // Shows the panel's parts, then waits a frame.
    virtual eng::Routine Reveal();
    // Reset, then lines 1 and 2 shown.
    void Show();
    void Reset();
    void ShowLine1();
    void ShowLine2();
    void ShowLine3();
    void HideLine3();

    std::string TypeName() const override { return "PointsPanel"; }
};

}  // namespace game
