#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/MonoSingleton.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"
#include "game/system/text/MarkupSegment.h"
#include "game/ui/message/MessageHighlight.h"
#include "game/ui/message/MessageKeyWait.h"
#include "game/ui/message/MessageTimedWait.h"

namespace game {

class MessageWindowLayer;
class MessageWindowView;

// The window in which event scripts, menus and battles show their messages: a name plate, an optional face
// and a text area, in one of four views (window types 0 standard, 1, 2 and 3 the extra view, which is loaded
// on request) placed on two screen layers. Scripts drive it through MessageWindowPresenter.
//
// Build turns a message's segments into display lines that fit the view (TextLineWrapper), pages of
// `linesPerPage` lines and explicit page breaks, and the pauses, key waits and coloured spans placed on them.
// Open then shows each page at once up to its next wait and runs the nine states:
//   0 idle, 1 prepare line, 2 reveal, 3 page end (a fresh decide press turns the page), 4 page-end delay
//   (0.3 s), 5 key wait, 6 timed pause, 7 end delay (0.3 s), 8 wait to close (a decide press stops the
//   machine with the last page still shown).
// The window never closes itself; with auto advance it never reads input: page ends turn at once and the
// final wait stops at once, and only Proceed moves a key wait on.
//
// Input: a press is the decide action (mode 2, mouse confirm accepted) or any action pressed. A held key goes
// on through waits after 0.23 s, faster each frame (0.0035 s less per frame, at least 0.05 s), but never
// turns a page. Main thread only.
class MessageWindow : public MonoSingleton<MessageWindow> {
public:
    static constexpr float kBaseCharInterval = 0.03f;
    // The name table's group and keys of the window's prefabs, and the registry group of the face sprites.
    static constexpr const char* kUiGroup = "ui_system";
    static constexpr const char* kLayerAKey = "MessageLayerA";
    static constexpr const char* kLayerBKey = "MessageLayerB";
    static constexpr const char* kStandardViewKey = "MessageWindow";
    static constexpr const char* kTypeOneViewKey = "MessageWindowTypeOne";
    static constexpr const char* kTypeTwoViewKey = "MessageWindowTypeTwo";
    static constexpr const char* kExtraViewKey = "MessageWindowExtra";
    static constexpr const char* kFaceGroup = "face";
    static constexpr const char* kDefaultFace = "blank";
    // The colour tags a coloured span is shown with.
    static constexpr const char* kColorTagOpen = "<color=";
    static constexpr const char* kColorTagClose = "</color>";

    enum State : int {
        kIdle = 0,
        kPrepareLine = 1,
        kReveal = 2,
        kPageEnd = 3,
        kPageEndDelay = 4,
        kKeyWait = 5,
        kPause = 6,
        kEndDelay = 7,
        kWaitClose = 8,
    };

    // --- scene settings --------------------------------------------------------------------------------
    // The asset group the extra view (window type 3) is loaded from.
    std::string extraViewGroup = "ui_message_extra";
    std::string pageBreakMarker;
    std::string keyWaitMarker;
    std::string timedWaitMarker;
    // Seconds of the page-end and end delays.
    float endDelay = 0.3f;
    // Seconds per revealed character.
    float charInterval = kBaseCharInterval;
    eng::Ref<eng::Transform> layerAParent;
    eng::Ref<eng::Transform> layerBParent;
    eng::Ref<eng::RectTransform> layoutReference;

    MessageWindow();

    void Awake() override;
    void Update() override;

    // Creates the views (once: a later call re-initialises them) and the states, then takes the text speed
    // from the player's message-speed option. The views are made from the prefabs the name table names in
    // the common UI group; a prefab the table does not name, or one that is no view, throws
    // NullReferenceException. Without layer parents there are no views (and every view operation does
    // nothing).
    void Initialize();

    // The per-character interval of a message-speed option 0-4 (factors 0.5, 0.75, 1, 1.5, 2); any other
    // value, or no option, reveals at the base speed.
    static float CharIntervalForSpeed(std::optional<std::int32_t> speed);
    // The player's message-speed option; none while the user data keeps no settings.
    static std::optional<std::int32_t> ReadMessageSpeed();

    // --- what the presenter calls, in its order ---------------------------------------------------------
    // Closes every view and makes the view of the type current (0 for any type but 1, 2 and 3).
    void SetWindowType(std::int32_t type);
    // The name plate shows only for a name.
    void SetSpeakerName(const std::string& name);
    // The engine's text-anchor numbering (0 upper left, 4 middle centre).
    void SetTextAlignment(std::int32_t alignment);
    // Packed colours: red in the lowest byte.
    void SetNameColor(std::uint32_t color);
    // The face sprite of that name, or the default face for the empty name; a missing sprite empties the
    // image.
    void SetFace(const std::string& name);
    // Puts the current view on an anchor of layer B (type 1) or A: code 2 the fifth anchor, 3 the third, 4
    // the second and 5 the fourth (A only), anything else the default one.
    void SetPosition(std::int32_t type, std::int32_t code);
    void SetTextColor(std::uint32_t color);
    // Moves layer A's default anchor to (x, 0).
    void SetHorizontalOffset(float x);
    // 1: the name plate goes to its second anchor; anything else the first.
    void SetNamePlatePosition(std::int32_t value);
    void Build(const std::vector<MarkupSegmentPtr>& segments);
    void SetPageCursorEnabled(bool enabled);
    void Open(bool autoAdvance);

    void SetContentAlignment(std::int32_t alignment);
    void SetOpacity(float alpha);
    // State 0; the view closes and its text empties.
    void Close();
    // State 0; the view stays open.
    void Stop();
    // What going on means in the current state (lets a script move a message that runs without input on).
    void Proceed();
    // Runs the callback once, at the next decide press that goes on; input is read every frame until then,
    // also while the machine is stopped.
    void WaitForDecide(std::function<void()> callback);
    // The close callback: runs once, at the player's next decide on the finished message (WaitForDecide).
    void SetCloseAction(std::function<void()> action);
    // Runs a still pending close callback at once.
    void RunCloseAction();
    void SetExtraFlag(bool flag) { extraFlag_ = flag; }
    bool GetExtraFlag() const { return extraFlag_; }
    void SetWindowValue(float value) { windowValue_ = value; }
    float GetWindowValue() const { return windowValue_; }

    bool IsOpen() const;
    bool IsFinished() const;
    bool IsWaitingForClose() const;
    bool IsAtPageEnd() const;
    int CurrentState() const { return states_.CurrentKey(); }

    // Loads the extra view's group over frames and makes the view, then runs the callback. When the view
    // exists already nothing happens and the callback does not run; a request made while an earlier one is
    // loading runs its callback once the view is there. A group that does not load ends the wait with an
    // error naming it; the callback does not run.
    void LoadExtraView(std::function<void()> callback);
    void UnloadExtraView();
    bool HasExtraView() const { return static_cast<bool>(extraView_); }

    eng::Transform* GetConfirmAnchor() const;
    eng::Transform* GetChoiceAnchor() const;
    eng::Transform* GetListAnchor() const;

    // --- what tests and tools read --------------------------------------------------------------------
    MessageWindowView* GetCurrentView() const;
    MessageWindowView* GetView(std::int32_t type) const;
    MessageWindowLayer* GetLayer(bool layerB) const;
    bool HasViews() const { return static_cast<bool>(standardView_); }
    const std::vector<std::string>& GetLines() const { return lines_; }
    const std::vector<MessageTimedWait>& GetTimedWaits() const { return timedWaits_; }
    const std::vector<MessageKeyWait>& GetKeyWaits() const { return keyWaits_; }
    const std::vector<int>& GetPageBreakLines() const { return pageBreakLines_; }
    const std::vector<MessageHighlight>& GetHighlights() const { return highlights_; }
    const std::string& GetSpeakerName() const { return speakerName_; }
    std::int32_t GetTextAlignment() const { return textAlignment_; }
    // The window type and position code of the latest SetPosition.
    std::int32_t GetPositionType() const { return positionType_; }
    std::int32_t GetPositionCode() const { return positionCode_; }
    int GetPageIndex() const { return pageIndex_; }
    int GetLineIndex() const { return lineIndex_; }
    bool IsRunning() const { return running_; }
    bool IsAutoAdvance() const { return autoAdvance_; }
    // The page number of each display line of the built message.
    const std::vector<int>& GetLinePages() const { return linePages_; }
    // What the text label shows.
    std::string GetLabelText() const;

    // The rectangle of a face file (ui/faces/*.json: {"rect": [x, y, width, height]}, pixels). A text that is
    // not such an object (not JSON, no "rect" of four numbers, a number no float holds) is a FormatException
    // naming the file.
    static eng::Rect ReadFaceRect(std::string_view text, const std::string& file);

private:
    void CreateViews();
    void CreateStates();
    std::string ReadPrefab(const std::string& group, const std::string& key) const;
    eng::Sprite* FindFace(const std::string& name);
    void CloseAllViews();
    MessageWindowLayer* Layer(bool layerB) const;

    // Building.
    void PlaceLine(int j, std::string& line, int& position, int page, std::vector<float>& durations,
                   std::size_t& nextDuration, int& keySlots, std::size_t& nextSpan,
                   const std::vector<std::string>& spanTexts, const std::vector<std::string>& spanColours,
                   const std::vector<std::int32_t>& spanSounds);

    // States.
    void EnterIdle();
    void EnterPrepareLine();
    void EnterReveal();
    void UpdateReveal();
    void EnterPageEnd();
    void ExitPageEnd();
    void EnterPageEndDelay();
    void EnterKeyWait();
    void EnterPause();
    void UpdatePause();
    void EnterEndDelay();
    void EnterWaitClose();
    void ClearActions();
    void Request(int state) { requestedState_ = state; }
    eng::Routine DelayRoutine(int whileState, int next);

    void AppendLine(int index);
    bool IsFollowedByPageBreak(int line) const;
    void FastForward();
    // The first wait of its kind on the current page, when the character at `pos` reaches it.
    std::optional<std::size_t> TimedWaitReachedAt(std::size_t pos, int messagePosition) const;
    std::optional<std::size_t> KeyWaitReachedAt(std::size_t pos, int messagePosition) const;
    int MessagePositionAt(std::size_t pos) const;
    // The page text's byte index of a message position: at its character (start) or right after the
    // character before it (end).
    std::size_t PageIndexOf(int position, bool start) const;
    void RefreshLabel();
    std::string ApplyHighlights(std::string revealed) const;
    void PlayLineSound(int line, bool& played);
    void PollInput();
    void RunWaitCallback();

    std::array<eng::Ref<MessageWindowLayer>, 2> layers_;
    eng::Ref<MessageWindowView> standardView_;
    eng::Ref<MessageWindowView> typeTwoView_;
    eng::Ref<MessageWindowView> typeOneView_;
    eng::Ref<MessageWindowView> extraView_;
    eng::Ref<MessageWindowView> currentView_;
    StateMachine<int> states_;
    bool statesCreated_ = false;
    RepeatTimer waitTimer_;
    std::vector<std::string> lines_;
    std::vector<int> linePages_;
    std::vector<MessageTimedWait> timedWaits_;
    std::vector<MessageKeyWait> keyWaits_;
    std::vector<int> pageBreakLines_;
    std::string speakerName_;
    int lineIndex_ = 0;
    int pageLineCount_ = 0;
    int pageStartOffset_ = 0;
    bool running_ = false;
    std::function<void()> proceedAction_;
    std::function<void()> decideAction_;
    RepeatTimer inputRepeatTimer_;
    int requestedState_ = kIdle;
    std::function<void()> waitCallback_;
    std::vector<MessageHighlight> highlights_;
    int pageIndex_ = 0;
    bool pageFastForwarded_ = false;
    bool autoAdvance_ = false;
    std::int32_t textAlignment_ = 0;
    std::int32_t positionType_ = 0;
    std::int32_t positionCode_ = 0;
    bool extraFlag_ = false;
    float windowValue_ = 0.0f;
    std::int64_t lastPollFrame_ = -1;
    std::map<std::string, eng::Ref<eng::Sprite>> faces_;
};

}  // namespace game
