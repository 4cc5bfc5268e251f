/*
 * Brings the title scene up and takes it down again. Initialize does the immediate part in
 * sequence (cameras, message variables, menu, fade) and then starts a coroutine that waits for the
 * saves and the title asset. CreateMenu and Release are counterparts: the first gives the menu a
 * raw pointer to this controller, the second takes it back before destroying the menu. Asset
 * loading and the routes out are left to TransitionRoutines, and the root flag lives in the owner
 * rather than here.
 */
#include "game/ui/title/TitleSceneController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/save/SaveManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetHostD.h"
#include "game/system/scenes/TransitionRoutines.h"
#include "game/system/text/PromptLabel.h"
#include "game/ui/title/TitleMenuLink.h"

namespace game {

namespace {
// The message-variable table: text 0 the variable's name, text 1 the key of its message.
using MessageVariableRecord = Table81Record;

constexpr eng::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void Note(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "Title: " + text);
}

// Without a current run context the answer is false, which makes the fade white.
bool BlackFade() {
    const RunContext* context = SharedContext::GetCurrent();
    return context != nullptr && context->blackFade;
}
}  // namespace

bool TitleSceneController::SkipsFade() {
    return TransitionRoutines::SkipsTitleFade();
}

void TitleSceneController::SetCanvasCamera(eng::Canvas* target) const {
    if (target != nullptr)
        target->set_worldCamera(SceneRootHooks::UiCamera());
}

void TitleSceneController::Initialize() {
    SetCanvasCamera(canvas.get());
    SetCanvasCamera(secondCanvas.get());
    SetCanvasCamera(thirdCanvas.get());
    const std::size_t variables = LoadMessageVariables();
    if (variables > 0)
        Note(fmt::format("message variables set ({})", variables));
    CreateMenu();
    // The prompt label is left as it is when scene parameters are present.
    if (SceneRegistry::Instance().GetParameters() == nullptr) {
        if (PromptLabel::HasInstance())
            PromptLabel::Instance()->Reset();
    }
    if (!SkipsFade()) {
        if (UiFader::HasInstance())
            UiFader::Instance()->SetColorAndFadeAlpha(kFadeInSeconds, BlackFade() ? kBlack : kWhite);
        Note(fmt::format("fading in from {} over {} s", BlackFade() ? "black" : "white", kFadeInSeconds));
    } else {
        Note("no fade-in (asked to skip it)");
    }
    // The lambda captures nothing and takes the controller as a parameter: parameters are copied
    // into the coroutine's frame, while captures would die with the temporary lambda. The
    // reference is tested after the wait because the controller may be destroyed while
    // TitleRoutine runs.
    StartCoroutine([](TitleSceneController* self) -> eng::Routine {
        const eng::Ref<TitleSceneController> title(self);
        co_yield self->TitleRoutine();
        if (title)
            title->NoteWithoutMenu();
    }(this));
}

std::size_t TitleSceneController::LoadMessageVariables() {
    if (!MasterData::HasInstance() || !MessageTable::HasInstance())
        return 0;
    const MasterData& data = *MasterData::Instance();
    if (data.GetTable<MessageVariableRecord>() == nullptr)
        return 0;
    const auto* records = data.GetAll<MessageVariableRecord>();
    if (records == nullptr)
        return 0;
    MessageTable& messages = *MessageTable::Instance();
    std::size_t set = 0;
    for (const MessageVariableRecord& record : *records) {
        // Substitution is on while earlier records are already set, so the order of the records
        // can matter when one message uses another's variable.
        messages.SetVariable(record.GetString0(), messages.Get(record.GetString1(), true));
        // Counts records rather than names: two records for one variable count as two, and the
        // later one sets it last.
        ++set;
    }
    return set;
}

void TitleSceneController::CreateMenu() {
    const NameMapTable& names = NameMapTable::Instance();
    // The place is an index, so the table needs at least four names: with three, 3 <= 3 returns
    // here before place 3 is asked for.
    if (names.prefabNames().size() <= kTitleMenuGroupPlace) {
        Note("no title menu prefab is named: the asset-name table is empty");
        return;
    }
    const std::string titleAssetGroup = names.GroupAt(NameMapTable::Kind::Prefab, kTitleMenuGroupPlace);
    const std::string name = names.GetName<eng::GameObject>(titleAssetGroup, titleAssetGroup);
    if (name.empty()) {
        Note(fmt::format("no title menu prefab is named for '{}' / '{}'", titleAssetGroup, titleAssetGroup));
        return;
    }
    const eng::GameObject* prefab =
        AssetLoader::Instance()->GetByName<eng::GameObject>(titleAssetGroup, name);
    // Nothing is noted at this point; NoteWithoutMenu reports the missing menu once the title
    // routine has ended.
    if (prefab == nullptr)
        return;
    eng::GameObject* instance = eng::Instantiate(prefab, menuAnchor ? menuAnchor->transform() : nullptr);
    auto* menu = instance->GetComponent<TitleMenuLink>();
    if (menu == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("Title: the prefab '{}' / '{}' has no title menu", titleAssetGroup, name));
        return;
    }
    // The controller goes in before Setup, so the menu can already call back while it is being set
    // up.
    menu->SetController(this);
    // TitleMenuLink is a plain interface and no engine object, so the menu is held by its
    // component side and GetTitleMenu casts it back.
    titleMenu_ = dynamic_cast<eng::Component*>(menu);
    menu->Setup(menuData);
}

TitleMenuLink* TitleSceneController::GetTitleMenu() const {
    return titleMenu_ ? dynamic_cast<TitleMenuLink*>(titleMenu_.get()) : nullptr;
}

// A plain function and not a coroutine: LoadAll is called as soon as the routine is asked for,
// before its first step.
eng::Routine TitleSceneController::TitleRoutine() {
    return TransitionRoutines::LoadTitleAssets(*this, SaveManager::Instance().LoadAll());
}

void TitleSceneController::NoteWithoutMenu() const {
    if (GetTitleMenu() == nullptr)
        Note("up without a title menu (none was made for the title scene): nothing leads on from here");
}

void TitleSceneController::Release() {
    if (titleMenu_) {
        // The object is fetched first and the menu detached before Destroy, so the menu keeps no
        // pointer to a controller that is letting go.
        eng::GameObject* menuObject = titleMenu_->gameObject();
        if (TitleMenuLink* menu = GetTitleMenu())
            menu->SetController(nullptr);
        eng::Object::Destroy(menuObject);
    }
    titleMenu_ = nullptr;
    NameMapTable::Instance().UnloadCommon();
    if (StartupTask* task = SharedContext::Instance().GetStartupTask())
        task->Release();
    // Comes last because it forgets the owner; from then on SetRootFlag and GetRootFlag throw.
    ResetRefs();
}

void TitleSceneController::SetRootFlag(bool value) {
    auto* owner = GetOwnerAs<SceneSetHostD>();
    if (owner == nullptr)
        throw eng::NullReferenceException("TitleSceneController: no loading-set root owns the title");
    owner->SetFlag(value);
}

bool TitleSceneController::GetRootFlag() const {
    const auto* owner = GetOwnerAs<SceneSetHostD>();
    if (owner == nullptr)
        throw eng::NullReferenceException("TitleSceneController: no loading-set root owns the title");
    return owner->GetFlag();
}

void TitleSceneController::LeaveA() {
    StartCoroutine(TransitionRoutines::SwitchSceneSetA());
}

void TitleSceneController::LeaveB() {
    StartCoroutine(TransitionRoutines::SwitchSceneSetB());
}

void TitleSceneController::LeaveC() {
    StartCoroutine(TransitionRoutines::SwitchSceneSetC());
}

}  // namespace game
