/*
 * Makes the catalogue's screens from prefabs and forwards calls to them while they live. The first
 * three hosts are thin, whereas ScreenHost4 also keeps a list of entries, an index into it and a
 * task runner. There a selection shows the entry at once and queues ShowTask, which waits frame by
 * frame for sprites and then hands the composed picture to the screen. Setup has to come before
 * the calls that need a screen, and Tick must run each frame for waiting tasks to go on. A screen
 * can vanish during a wait, so the task fetches it again afterwards.
 */
#include "game/field/setup/ScreenHosts.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game::setup {

namespace {

// Prefab numbers count from 1 and the table's indexes from 0, so prefab 4 is index 3.
constexpr std::size_t kPrefab1 = 0;
constexpr std::size_t kPrefab4 = 3;
constexpr std::size_t kPrefab6 = 5;
constexpr std::size_t kPrefab7 = 6;
constexpr std::int32_t kPictureCamera = 4;
constexpr std::int32_t kScreenCamera = 2;

// One sprite a show task waits for, stepped once a frame: it starts the load when nothing has, and ends
// with the sprite, or with one error naming the pair when the registry lacks it or its load ends without it.
class SpriteWait {
public:
    SpriteWait(std::string group, std::string name) : group_(std::move(group)), name_(std::move(name)) {}

    // True once the wait is over (sprite() is then the sprite, or null).
    bool Step() {
        // Loaded and Loading settle the step here; a failed load, or one not yet begun, goes on to
        // the code below.
        switch (AssetListTable::ArrivalOf(group_, name_)) {
            case AssetListTable::Arrival::Loaded:
                sprite_ = AssetListTable::GetDirectAsset<eng::Sprite>(group_, name_);
                return true;
            case AssetListTable::Arrival::Loading:
                return false;
            case AssetListTable::Arrival::Failed:
                break;
        }
        // started_ allows one load request per wait. A pair that had already failed before this
        // wait is thus tried once more, while a failure after the request falls through to the
        // error and ends the wait.
        if (!started_ && AssetListTable::IsRegistered(group_, name_)) {
            started_ = true;
            AssetLoader::Instance()->TryLoadByName<eng::Sprite>(group_, name_, false);
            return false;
        }
        eng::Debug::LogError(fmt::format("ScreenHost4: the sprite {}/{} does not load", group_, name_));
        return true;
    }
    eng::Sprite* sprite() const { return sprite_; }

private:
    std::string group_;
    std::string name_;
    eng::Sprite* sprite_ = nullptr;
    bool started_ = false;
};

// The first layout with the linked record's id wins. The result points into the current context's
// own list, so it must not be kept across a co_yield.
const RunContext::PictureLayout* FindLayout(const OverrideFlags& entry) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr || entry.linkedRecord == nullptr)
        return nullptr;
    const std::int32_t id = entry.linkedRecord->GetId();
    for (const RunContext::PictureLayout& layout : context->pictureLayouts)
        if (layout.entryId == id)
            return &layout;
    return nullptr;
}

// Throws instead of returning null, so callers can use the camera unchecked.
eng::Camera& RequirePictureCamera(std::int32_t index) {
    eng::Camera* camera = CameraManager::Instance()->GetCamera(index).get();
    if (camera == nullptr)
        throw eng::NullReferenceException(fmt::format("ScreenHost4: camera {} is missing", index));
    return *camera;
}

}  // namespace

// The name lookup uses at(), so an index past the table's names throws, whereas a prefab the table
// cannot give returns null.
template <class Screen>
Screen* ScreenHostBase<Screen>::MakeScreen(MenuAssetTable& table, std::size_t prefabIndex,
                                           const char* hostName) {
    const std::string& name = table.ScreenPrefabNames().at(prefabIndex);
    eng::GameObject* prefab = table.Get<eng::GameObject>(MenuAssetTable::kMenuGroup, name);
    if (prefab == nullptr)
        return nullptr;
    eng::Transform* under = parent ? parent->transform() : nullptr;
    Screen* made = slot_.Take(eng::Instantiate(prefab, under));
    if (made == nullptr)
        eng::Debug::LogError(
            fmt::format("{}: the prefab {}/{} holds no screen", hostName, MenuAssetTable::kMenuGroup, name));
    return made;
}

// MakeScreen is defined in this source file, so each screen interface needs its instantiation
// here; a host for a further interface would fail to link without its own line.
template class ScreenHostBase<ICatalogueListScreen>;
template class ScreenHostBase<ICatalogueResultScreen>;
template class ScreenHostBase<ICatalogueNoticeScreen>;
template class ScreenHostBase<ICataloguePictureScreen>;

// --- ScreenHost1 ---

void ScreenHost1::Setup(MenuAssetTable& table, const std::any& arguments) {
    // A repeated Setup keeps the live screen as it is and ignores the new arguments.
    if (screen() != nullptr)
        return;
    if (ICatalogueListScreen* made = MakeScreen(table, kPrefab1, "ScreenHost1"))
        made->Init(table, arguments);
}

void ScreenHost1::SetTarget(eng::Object* target) {
    if (ICatalogueListScreen* shown = screen())
        shown->SetTarget(target);
}

void ScreenHost1::Select(eng::Object* source, std::int32_t index) {
    if (ICatalogueListScreen* shown = screen())
        shown->Select(source, index);
}

void ScreenHost1::Refresh() {
    if (ICatalogueListScreen* shown = screen())
        shown->Refresh();
}

// --- ScreenHost6 ---

void ScreenHost6::Setup(MenuAssetTable& table, const std::any& arguments) {
    if (ICatalogueResultScreen* made = MakeScreen(table, kPrefab6, "ScreenHost6"))
        made->Init(table, arguments);
}

void ScreenHost6::Clear() {
    data_.reset();
    ReleaseScreen();
}

void ScreenHost6::SetData(std::any value) {
    // Stored before the screen is looked up, so data() returns the value even when there is no
    // screen.
    data_ = std::move(value);
    if (ICatalogueResultScreen* shown = screen())
        shown->SetData(data_);
}

void ScreenHost6::Select(eng::Object* source, std::int32_t index) {
    if (ICatalogueResultScreen* shown = screen())
        shown->Select(source, index);
}

void ScreenHost6::Refresh() {
    if (ICatalogueResultScreen* shown = screen())
        shown->Refresh();
}

// --- ScreenHost7 ---

void ScreenHost7::Setup(MenuAssetTable& table, const std::any& arguments) {
    if (ICatalogueNoticeScreen* made = MakeScreen(table, kPrefab7, "ScreenHost7"))
        made->Init(table, arguments);
}

void ScreenHost7::SetValue(std::int32_t value) {
    if (ICatalogueNoticeScreen* shown = screen())
        shown->SetValue(value);
}

void ScreenHost7::ResetScreen() {
    if (ICatalogueNoticeScreen* shown = screen())
        shown->Reset(0, 0);
}

void ScreenHost7::SetShown(bool shown) {
    if (ICatalogueNoticeScreen* made = screen()) {
        made->HideParts();
        made->Show(shown);
    }
}

// --- ScreenHost4 ---

ScreenHost4::ScreenHost4(eng::GameObject* parentObject)
    : ScreenHostBase(parentObject), runner_(std::make_unique<TaskRunner>(TaskRunner::kQueued)) {}

// Defined here because the header only declares TaskRunner, and unique_ptr needs the complete type
// to delete it.
ScreenHost4::~ScreenHost4() = default;

void ScreenHost4::Setup(MenuAssetTable& table, EntryChanged onEntryChanged, const std::any& arguments,
                        eng::Component* anchorObject) {
    // Set before the screen is initialised, so that a selection made during Init already reaches
    // the callback. The anchor is stored last, and is stored even when no screen was made.
    onEntryChanged_ = std::move(onEntryChanged);
    if (ICataloguePictureScreen* made = MakeScreen(table, kPrefab4, "ScreenHost4"))
        // The screen outlives a host that is gone without Clear: its handler then does nothing.
        made->Init(table, arguments, [this, alive = std::weak_ptr<void>(alive_)](OverrideFlags& entry) {
            if (!alive.expired())
                SelectEntry(entry);
        });
    anchor_ = anchorObject;
}

void ScreenHost4::Clear() {
    // Disposing the runner matters as much as the release: a show task holds a plain reference to
    // its entry and must not resume once the entries may be gone.
    ReleaseScreen();
    runner_->Dispose();
    list_.clear();
    onEntryChanged_ = nullptr;
}

// Matches by group, not by entry, and skips null elements. With group ids 3, 3, 8, group 3 gives 0
// and group 8 gives 2; an unknown group 5 gives 0 as well.
std::int32_t ScreenHost4::IndexOfGroup(std::int32_t groupId) const {
    for (std::size_t at = 0; at < list_.size(); ++at)
        if (list_[at] != nullptr && list_[at]->groupId == groupId)
            return static_cast<std::int32_t>(at);
    return 0;
}

void ScreenHost4::ShowAndCompose(OverrideFlags& entry) {
    ICataloguePictureScreen* shown = screen();
    if (shown == nullptr)
        return;
    shown->ShowEntry(entry);
    // The task keeps the entry by reference, so the entry must outlive it. What ShowEntry sets is
    // there at once; the sprites may follow frames later.
    runner_->Enqueue(CoroutineTask::Create(ShowTask(entry)));
}

// The two arguments work apart: a null list keeps the old list and index, and a null selection
// stores the list without touching the screen. Unlike SelectEntry, this does not call the entry
// callback.
void ScreenHost4::SetList(OverrideFlags* selected, const std::vector<OverrideFlags*>* list) {
    if (list != nullptr) {
        list_ = *list;
        index_ = selected != nullptr ? IndexOfGroup(selected->groupId) : 0;
    }
    if (selected == nullptr)
        return;
    if (ICataloguePictureScreen* shown = screen())
        shown->SetPagingPossible(list_.size() > 1);
    ShowAndCompose(*selected);
}

void ScreenHost4::SelectEntry(OverrideFlags& entry) {
    // Updated before the callback runs, so a callback that reads currentIndex() gets the new
    // position. The callback is also called when there is no screen.
    index_ = IndexOfGroup(entry.groupId);
    if (onEntryChanged_)
        onEntryChanged_(entry);
    ShowAndCompose(entry);
    if (ICataloguePictureScreen* shown = screen())
        shown->Refresh();
}

// A null element is treated like an index outside the list: index_ and the screen stay as they
// are.
void ScreenHost4::ShowIndex(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list_.size() || list_[index] == nullptr)
        return;
    SelectEntry(*list_[static_cast<std::size_t>(index)]);
}

void ScreenHost4::Next() {
    std::int32_t next = index_ + 1;
    if (static_cast<std::size_t>(next) >= list_.size())
        next = 0;
    ShowIndex(next);
}

// With three entries, index 0 goes to -1 and then to 2. An empty list gives -1 again, which
// ShowIndex ignores.
void ScreenHost4::Previous() {
    std::int32_t previous = index_ - 1;
    if (previous < 0)
        previous = static_cast<std::int32_t>(list_.size()) - 1;
    ShowIndex(previous);
}

void ScreenHost4::Begin() {
    if (screen() != nullptr)
        runner_->Start();
}

// Without a live screen the runner is not updated here either, so tasks in a wait make no progress
// through this call.
void ScreenHost4::Tick() {
    ICataloguePictureScreen* shown = screen();
    if (shown == nullptr)
        return;
    shown->Tick();
    runner_->Update();
}

void ScreenHost4::Refresh() {
    if (ICataloguePictureScreen* shown = screen())
        shown->Refresh();
}

void ScreenHost4::Commit() {
    if (ICataloguePictureScreen* shown = screen())
        shown->Commit();
}

void ScreenHost4::PlaceAnchored(float scaleX, float scaleY) {
    ICataloguePictureScreen* shown = screen();
    if (shown == nullptr || !anchor_)
        return;
    eng::Transform* anchor = anchor_->transform();
    const eng::Vector3 current = anchor->position();
    // Scaled from anchorBase_, not from the anchor's present place, so fitting again does not
    // multiply the scales. Only z is taken from the present position.
    const eng::Vector3 fitted{anchorBase_.x * scaleX, anchorBase_.y * scaleY, current.z};
    anchor->set_position(fitted);

    // The anchor as camera 4 sees it, then where that point falls in camera 2's view, which draws camera
    // 4's picture enlarged by a whole factor and centred.
    const eng::Camera& pictureCamera = RequirePictureCamera(kPictureCamera);
    const eng::Camera& screenCamera = RequirePictureCamera(kScreenCamera);
    const eng::Rect rect4 = pictureCamera.pixelRect();
    const eng::Rect rect2 = screenCamera.pixelRect();
    const auto w4 = static_cast<std::int32_t>(rect4.width);
    const auto h4 = static_cast<std::int32_t>(rect4.height);
    const auto w2 = static_cast<std::int32_t>(rect2.width);
    const auto h2 = static_cast<std::int32_t>(rect2.height);
    // These sizes are divisors below, w4 and h4 in whole-number division, where zero is undefined.
    // The test uses the truncated sizes, so a width of 0.5 is refused too.
    if (w4 <= 0 || h4 <= 0 || w2 <= 0 || h2 <= 0)
        throw eng::InvalidOperationException("ScreenHost4: a camera of the picture has no pixels");
    const eng::Vector3 onScreen = pictureCamera.WorldToScreenPoint(fitted);
    // Taking off the rectangle's origin gives the point as a fraction of camera 4's view: 0 at one
    // edge, 1 at the other.
    const float vx = (onScreen.x - rect4.x) / rect4.width;
    const float vy = (onScreen.y - rect4.y) / rect4.height;
    // The shorter side of camera 2 sets the factor, rounded down. With camera 4 at 256x224 and
    // camera 2 at 1920x1080, 1080 / 224 gives 4, so the picture covers 1024x896 with margins of
    // 448 and 92. A point at vx 0.25 then lands at (448 + 256) / 1920, about 0.367 of the width.
    const std::int32_t zoom = h2 < w2 ? h2 / h4 : w2 / w4;
    const float x = ((static_cast<float>(w2 - w4 * zoom) / 2.0f) + static_cast<float>(w4) * vx * zoom) /
                    static_cast<float>(w2);
    const float y = ((static_cast<float>(h2 - h4 * zoom) / 2.0f) + static_cast<float>(h4) * vy * zoom) /
                    static_cast<float>(h2);
    // Turns the fractions back into pixels of camera 2's rectangle, origin included, and keeps the
    // depth measured by camera 4.
    const eng::Vector3 world = screenCamera.ScreenToWorldPoint(
        eng::Vector3{rect2.x + x * rect2.width, rect2.y + y * rect2.height, onScreen.z});
    shown->PlacePicture(world, anchorBase_);
}

// Runs as a coroutine that checks each sprite before yielding, so sprites already loaded cost no
// frame. The sprites of the entry and its group are waited for before the screen is reset, which
// leaves the former picture untouched by this task until then.
eng::Routine ScreenHost4::ShowTask(OverrideFlags& entry) {
    // The entry's sprite.
    auto [group, mainName] = MenuAssetTable::GetEntrySpriteName(entry);
    SpriteWait mainWait(group, mainName);
    while (!mainWait.Step())
        co_yield nullptr;
    eng::Sprite* mainSprite = mainWait.sprite();

    // Its group's sprite, when the group holds one.
    std::string groupName = MenuAssetTable::GetGroupSpriteName(entry);
    // The search may change groupName, hence the second check below. If the group still has no
    // such sprite, groupSprite stays null and nothing is waited for.
    if (!MenuAssetTable::ExistsInGroup(group, groupName))
        MenuAssetTable::FindGroupSpriteName(entry, groupName);
    eng::Sprite* groupSprite = nullptr;
    if (MenuAssetTable::ExistsInGroup(group, groupName)) {
        SpriteWait groupWait(group, groupName);
        while (!groupWait.Step())
            co_yield nullptr;
        groupSprite = groupWait.sprite();
    }

    ICataloguePictureScreen* shown = screen();
    if (shown == nullptr)
        co_return;
    shown->ResetPicture();
    // An entry without a layout still gets its picture, with scale 1, display 0 and no parts.
    const RunContext::PictureLayout* layout = FindLayout(entry);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    std::int32_t display = 0;
    if (layout != nullptr) {
        scaleX = layout->scaleX;
        scaleY = layout->scaleY;
        display = layout->display;
        if (layout->fit)
            PlaceAnchored(scaleX, scaleY);
        // The layout's parts, copied: the context may change while a part loads.
        const std::vector<RunContext::PictureLayout::Part> parts = layout->parts;
        // Front and back parts are numbered apart: front, back, front get 0, 0, 1. A part whose
        // sprite did not load still takes its number and is passed on with a null sprite.
        std::int32_t frontCount = 0;
        std::int32_t backCount = 0;
        // Parts load one after another, which keeps the AddPart calls in the layout's order
        // however long each load takes.
        for (const RunContext::PictureLayout::Part& part : parts) {
            auto [partGroup, partName] = MenuAssetTable::GetEntrySpriteNameById(part.graphicId);
            SpriteWait partWait(partGroup, partName);
            while (!partWait.Step())
                co_yield nullptr;
            // The pointer from before the wait may be stale by now, so it is replaced before it is
            // used.
            shown = screen();
            if (shown == nullptr)
                co_return;
            const std::int32_t number = part.front ? frontCount++ : backCount++;
            shown->AddPart(partWait.sprite(), number, part.front, part.offsetX, part.offsetY, part.optionA,
                           part.optionB);
        }
    }
    shown = screen();
    if (shown == nullptr)
        co_return;
    shown->SetPicture(mainSprite, groupSprite, scaleX, scaleY);
    shown->SetDisplay(display);
}

}  // namespace game::setup
