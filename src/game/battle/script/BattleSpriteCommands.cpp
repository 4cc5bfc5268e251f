// The battle commands that reach the units' graphics: sprite orientation, the stage sprite's tint, the
// party's draw order and fades, and the unit animations played by name, at once, in fixed steps or on event
// timers.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The unit view of a host view object; null for none, or for a view without its body and shadow sprites
// (which its fades and every sprite command here need).
BattleUnitView* UnitViewOf(eng::Object* shown) {
    // A dynamic_cast of null gives null, so a missing host object and an object of another kind
    // both fall through to the null result without a test of their own.
    auto* object = dynamic_cast<eng::GameObject*>(shown);
    BattleUnitView* view = object == nullptr ? nullptr : object->GetComponent<BattleUnitView>();
    return view != nullptr && view->body && view->shadow ? view : nullptr;
}

// The party member's view through the host (by its instance id); a member without one is a
// NullReferenceException naming its number.
BattleUnitView& RequireMemberView(const BattleUnit& unit, const char* operation) {
    // A unit without a character skips the host look-up and ends in the same exception as a
    // character without a view.
    const OwnedCharacter* character = unit.GetCharacter();
    BattleUnitView* view =
        character == nullptr
            ? nullptr
            : UnitViewOf(BattleManager::Instance().GetScriptBridge().GetPartyMemberView(character->GetId()));
    if (view == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: party member {} has no battle unit view", operation,
                        BattleScriptCommands::CharacterNumberOf(&unit)));
    return *view;
}

// A party member's character number and view.
struct MemberView {
    std::int32_t number = 0;
    // Set from a reference that RequireMemberView returned, so the commands below use it without a
    // null test.
    BattleUnitView* view = nullptr;
};

// Every party unit's view in roster order (or only those of the number, when it is not 0), all looked up
// before a command changes any.
std::vector<MemberView> RequirePartyViews(const char* operation, std::int32_t number = 0) {
    std::vector<MemberView> views;
    // Null roster entries are skipped, so the list can be shorter than the roster. A number that
    // no unit carries gives an empty list, and the calling command then changes nothing and raises
    // no error.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && (number == 0 || BattleScriptCommands::CharacterNumberOf(unit) == number))
            views.push_back(
                {BattleScriptCommands::CharacterNumberOf(unit), &RequireMemberView(*unit, operation)});
    return views;
}

// Every foe's body sprite in roster order (by slot, through the host); a foe without one is a
// NullReferenceException naming its slot.
std::vector<BattleSpriteRenderer*> RequireEnemySprites(const char* operation) {
    std::vector<BattleSpriteRenderer*> sprites;
    BattleScriptBridge& host = BattleManager::Instance().GetScriptBridge();
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        if (unit == nullptr)
            continue;
        BattleUnitView* view = UnitViewOf(host.GetEnemyView(unit->GetSlotIndex()));
        if (view == nullptr)
            throw eng::NullReferenceException(
                fmt::format("BattleScriptCommands::{}: the foe on slot {} has no battle unit view", operation,
                            unit->GetSlotIndex()));
        // A bare pointer that the view's body still owns. It is meant for use within the same call
        // and must not be stored.
        sprites.push_back(view->body.get());
    }
    return sprites;
}

// The party sprites take the first orientation, the foe sprites whose mode setting is on the second.
std::int32_t SetSpriteOrientations(std::int32_t party, std::int32_t enemies, const char* operation) {
    // Both look-ups come before the first write: a foe without a view throws here while the party
    // sprites still have their old mode.
    const std::vector<MemberView> members = RequirePartyViews(operation);
    const std::vector<BattleSpriteRenderer*> foes = RequireEnemySprites(operation);
    for (const MemberView& member : members)
        member.view->body->displayMode = party;
    for (BattleSpriteRenderer* sprite : foes)
        if (sprite->modeSetting)
            sprite->displayMode = enemies;
    return 0;
}

}  // namespace

// --- the shared look-ups ----------------------------------------------------------------------------------

EventManager& BattleScriptCommands::RequireEventManager(const char* operation) {
    if (!EventManager::HasInstance())
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: there is no event manager for its timers", operation));
    return *EventManager::Instance();
}

// Moves the body sprite's own transform, not the view's, so the rest of the unit stays where it
// is. The result is 1 until the host reports itself settled, and every further call looks the view
// up and writes z again, which holds the sprite at that depth in the meantime.
std::int32_t BattleScriptCommands::HoldSpriteForward(std::int32_t number, float z, const char* operation) {
    BattleUnitView& view = RequirePartyView(number, operation);
    eng::Transform* sprite = view.body->gameObject()->transform();
    // Only z is replaced in this copy; x and y go back as they were read, so movement in the plane
    // is kept.
    eng::Vector3 position = sprite->localPosition();
    position.z = z;
    sprite->set_localPosition(position);
    return BattleManager::Instance().GetScriptBridge().IsSettled() ? 0 : 1;
}

// The look-up uses the instance id alone; the number serves just the error message. A command that
// runs over several calls can therefore resolve the number once and keep the id, as
// PlayMember33AnimationSequence does.
BattleUnitView& BattleScriptCommands::RequirePartyViewById(std::int32_t instanceId, std::int32_t number,
                                                           const char* operation) {
    BattleUnitView* view =
        UnitViewOf(BattleManager::Instance().GetScriptBridge().GetPartyMemberView(instanceId));
    if (view == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: character {} has no battle unit view", operation, number));
    return *view;
}

// A null view is accepted here and reported only when the timer fires, so that exception leaves
// the timer callback and not the command that set the timer. The name and operation are captured
// as bare pointers and must outlive the delay, as string literals do; whose is an owned string
// because callers may build it at run time.
void BattleScriptCommands::PlayAnimationLater(double seconds, BattleUnitView* view, const char* name,
                                              std::string whose, const char* operation) {
    const eng::Ref<BattleUnitView> held(view);
    RequireEventManager(operation).AddTimer(seconds, [held, name, whose = std::move(whose), operation] {
        BattleUnitView* target = held.get();
        if (target == nullptr)
            throw eng::NullReferenceException(fmt::format(
                "BattleScriptCommands::{}: {} has no battle unit view to play '{}'", operation, whose, name));
        PlayUnitAnimation(*target, name);
    });
}

// Two steps that can each throw: the character number is resolved to an instance id, then the id
// to a view.
BattleUnitView& BattleScriptCommands::RequirePartyView(std::int32_t number, const char* operation) {
    return RequirePartyViewById(EventCommands::ResolveIdOrThrow(number), number, operation);
}

// Looks at the front entry only: a null there counts as no foe, even when others follow it. The
// returned reference is to the unit itself, so it stays usable after the local list is gone.
BattleUnit& BattleScriptCommands::RequireFirstEnemyUnit(const char* operation) {
    const std::vector<BattleUnit*> foes = BattleManager::Instance().GetEnemyUnits();
    if (foes.empty() || foes.front() == nullptr)
        throw eng::IndexOutOfRangeException(
            fmt::format("BattleScriptCommands::{}: no foe is left in the battle", operation));
    return *foes.front();
}

// The host is asked by the foe's slot index, not by its place in the roster, as the two need not
// agree.
BattleUnitView& BattleScriptCommands::RequireFirstEnemyView(const char* operation) {
    const BattleUnit& foe = RequireFirstEnemyUnit(operation);
    BattleUnitView* view =
        UnitViewOf(BattleManager::Instance().GetScriptBridge().GetEnemyView(foe.GetSlotIndex()));
    if (view == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: the foe on slot {} has no battle unit view", operation,
                        foe.GetSlotIndex()));
    return *view;
}

// The body animator has precedence, and the view's own sprite animation is used only when there is
// none. One call never starts both.
void BattleScriptCommands::PlayUnitAnimation(BattleUnitView& view, const std::string& name) {
    if (view.bodyAnimator != nullptr)
        view.bodyAnimator->PlayOnce(name);
    else
        view.spriteAnimation.Play(name);
}

BattleSpriteActor& BattleScriptCommands::RequireStageSprite(const char* operation) {
    // No stage root, a root that is not a game object and a stage without a sprite actor all end
    // in the one exception below.
    auto* stage = dynamic_cast<eng::GameObject*>(BattleManager::Instance().stageRoot.get());
    BattleSpriteActor* actor =
        stage == nullptr ? nullptr : stage->GetComponentInChildren<BattleSpriteActor>(true);
    if (actor == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: the battle stage has no sprite actor", operation));
    return *actor;
}

// A missing actor is reported by RequireStageSprite, a missing offset object here, so the message
// tells which of the two is absent.
eng::GameObject& BattleScriptCommands::RequireStageObject(const char* operation) {
    eng::GameObject* object = RequireStageSprite(operation).GetOffsetObject();
    if (object == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: the stage sprite has no object to move", operation));
    return *object;
}

// Writes the queue of every party member, not only the listed ones. With {{5, 0}, {2, 1}, {1, 2}},
// member 5 gets the base queue, member 2 base + 1 and member 1 base + 2, while a member 7 gets the
// base queue, the same as member 5.
void BattleScriptCommands::SetPartyRenderQueues(const RenderOffsets& offsets) {
    for (const MemberView& member : RequirePartyViews("SetPartyRenderQueues")) {
        // Starting from the base for each member clears whatever an earlier order command left on
        // those not listed now.
        std::int32_t queue = kBaseRenderQueue;
        for (const auto& [listed, offset] : offsets)
            if (listed == member.number) {
                // The first entry for a number wins; a second one for the same number is never
                // reached.
                queue = kBaseRenderQueue + offset;
                break;
            }
        member.view->body->GetMaterial()->renderQueue = queue;
    }
}

// A number of 0 fades the whole party, any other number just the units with that character number.
// All views are found before the first fade starts.
void BattleScriptCommands::FadePartyViews(bool fadeIn, float duration, std::int32_t number) {
    for (const MemberView& member : RequirePartyViews("FadePartyViews", number)) {
        if (!fadeIn) {
            member.view->FadeOut(duration);
            continue;
        }
        member.view->FadeIn(duration);
        // An instant fade-in also writes the fade switch to 0, after FadeIn has run. The
        // comparison is exact, so a very short but non-zero duration leaves the switch to FadeIn.
        if (duration == 0.0f)
            member.view->body->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
    }
}

// --- orientation and the stage tint ---------------------------------------------------------------------

std::int32_t BattleScriptCommands::SetSpriteOrientationsParty0Enemy0(ScriptContext& /*context*/) {
    return SetSpriteOrientations(0, 0, "SetSpriteOrientationsParty0Enemy0");
}

std::int32_t BattleScriptCommands::SetSpriteOrientationsParty1Enemy1(ScriptContext& /*context*/) {
    return SetSpriteOrientations(1, 1, "SetSpriteOrientationsParty1Enemy1");
}

std::int32_t BattleScriptCommands::SetSpriteOrientationsParty0Enemy1(ScriptContext& /*context*/) {
    return SetSpriteOrientations(0, 1, "SetSpriteOrientationsParty0Enemy1");
}

std::int32_t BattleScriptCommands::TintStageSpriteRed(ScriptContext& /*context*/) {
    // The three properties are set on the material and stay after the command returns;
    // ClearStageSpriteTint writes the same three with 0, white and 0.
    eng::Material* material = RequireStageSprite("TintStageSpriteRed").GetMaterial();
    material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.7f);
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 0.0f, 0.0f, 1.0f));
    material->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 1.0f);
    return 0;
}

std::int32_t BattleScriptCommands::ClearStageSpriteTint(ScriptContext& /*context*/) {
    eng::Material* material = RequireStageSprite("ClearStageSpriteTint").GetMaterial();
    material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    material->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 0.0f);
    // The tint command does not touch this keyword, so clearing does one thing more than reversing
    // the three property writes.
    material->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    return 0;
}

// --- the draw order
// ------------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::SetRenderOrder05_02_01(ScriptContext& /*context*/) {
    SetPartyRenderQueues({{5, 0}, {2, 1}, {1, 2}});
    return 0;
}

std::int32_t BattleScriptCommands::SetRenderOrder15_01_05_06(ScriptContext& /*context*/) {
    // Member 15 has offset 0 and so shares the base queue with every unlisted member; members 1, 5
    // and 6 follow at base + 1, + 2 and + 3.
    SetPartyRenderQueues({{15, 0}, {1, 1}, {5, 2}, {6, 3}});
    return 0;
}

std::int32_t BattleScriptCommands::SetRenderOrder01(ScriptContext& /*context*/) {
    // Member 1 gets base + 1 and everyone else the base queue, so the single entry sets that
    // member apart from the whole party.
    SetPartyRenderQueues({{1, 1}});
    return 0;
}

std::int32_t BattleScriptCommands::SetRenderOrder09_01_02(ScriptContext& /*context*/) {
    SetPartyRenderQueues({{9, 1}, {1, 2}, {2, 3}});
    return 0;
}

std::int32_t BattleScriptCommands::SetRenderOrder09(ScriptContext& /*context*/) {
    SetPartyRenderQueues({{9, 1}});
    return 0;
}

std::int32_t BattleScriptCommands::OrderPartyRenderByPosition(ScriptContext& /*context*/) {
    // The position counts the views found, not the roster slots: for a roster of A, null, B, unit
    // B gets base + 1.
    const std::vector<MemberView> members = RequirePartyViews("OrderPartyRenderByPosition");
    for (std::size_t position = 0; position < members.size(); ++position)
        members[position].view->body->GetMaterial()->renderQueue =
            kBaseRenderQueue + static_cast<std::int32_t>(position);
    return 0;
}

std::int32_t BattleScriptCommands::ResetPartyRenderOrder(ScriptContext& /*context*/) {
    for (const MemberView& member : RequirePartyViews("ResetPartyRenderOrder"))
        member.view->body->GetMaterial()->renderQueue = kBaseRenderQueue;
    return 0;
}

// --- the party's views
// ---------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::ShowPartyViewsSoon(ScriptContext& /*context*/) {
    // The command ends at once and the script does not wait for the fade. The party is looked up
    // when the timer fires, so the members present then are shown, and a missing view throws from
    // the timer.
    RequireEventManager("ShowPartyViewsSoon").AddTimer(kShowPartyDelay, [] {
        FadePartyViews(true, 0.0f, 0);
    });
    return 0;
}

std::int32_t BattleScriptCommands::MoveMember02SpriteForward(ScriptContext& /*context*/) {
    return HoldSpriteForward(2, -10.0f, "MoveMember02SpriteForward");
}

std::int32_t BattleScriptCommands::ShowFirstMemberView(ScriptContext& /*context*/) {
    // Goes by roster position, whatever character number the first unit has.
    const std::vector<BattleUnit*> members = BattleManager::Instance().GetPartyUnits();
    if (members.empty() || members.front() == nullptr)
        throw eng::IndexOutOfRangeException(
            "BattleScriptCommands::ShowFirstMemberView: the party has no member");
    BattleUnitView& view = RequireMemberView(*members.front(), "ShowFirstMemberView");
    eng::Transform* transform = view.gameObject()->transform();
    eng::Vector3 position = transform->localPosition();
    // The height is reset before the object is activated, so the view does not become active at
    // its old y. x and z are kept.
    position.y = 0.0f;
    transform->set_localPosition(position);
    view.gameObject()->SetActive(true);
    return 0;
}

// --- the animations
// ------------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::PlayMember06Animation(ScriptContext& /*context*/) {
    PlayUnitAnimation(RequirePartyView(6, "PlayMember06Animation"), kMember06Animation);
    return 0;
}

std::int32_t BattleScriptCommands::PlayMember33AnimationAndResetQueue(ScriptContext& /*context*/) {
    // Played before the queue is emptied: if member 33 has no view, the exception leaves the
    // party's queued actions in place.
    PlayUnitAnimation(RequirePartyView(33, "PlayMember33AnimationAndResetQueue"), kMember33Animation);
    BattleManager::Instance().GetActionQueue().RemoveAllPartyActions();
    return 0;
}

// State between calls lives in the context: int 0 is the current step, int 1 the resolved instance
// id and float 0 the time of the last step. The first call plays entry 0 and returns 1, even when
// that is the only entry.
std::int32_t BattleScriptCommands::PlayMember33AnimationSequence(ScriptContext& context) {
    constexpr const char* kName = "PlayMember33AnimationSequence";
    const auto& sequence = EventCommands::Data().FrameNames;
    // The sequence needs at least one name, because entry 0 is played without a test and the clamp
    // below needs an upper bound of 0 or more.
    const std::int32_t last = static_cast<std::int32_t>(sequence.size()) - 1;
    const double now = eng::Time::timeAsDouble();
    if (context.IsFirstFrame()) {
        context.SetInt(0, 0);
        context.SetInt(1, EventCommands::ResolveIdOrThrow(33));
        context.SetFloat(0, now);
        PlayUnitAnimation(RequirePartyViewById(context.GetInt(1), 33, kName), sequence[0]);
        return 1;
    }
    // One step a call at most, however long the frame was; a finished run stays finished.
    std::int32_t step = std::clamp(context.GetInt(0), 0, last);
    // The wait is measured from the call that made the last step, so a late call delays all later
    // steps instead of catching up.
    if (step < last && now - context.GetFloat(0) > kSequenceStep) {
        ++step;
        context.SetInt(0, step);
        context.SetFloat(0, now);
        PlayUnitAnimation(RequirePartyViewById(context.GetInt(1), 33, kName),
                          sequence[static_cast<std::size_t>(step)]);
    }
    // With three names last is 2, and the call that starts the third name already returns 0; the
    // command does not wait for that animation to end.
    return step == last ? 0 : 1;
}

std::int32_t BattleScriptCommands::PlayMember02TimedAnimations(ScriptContext& /*context*/) {
    constexpr const char* kName = "PlayMember02TimedAnimations";
    // Checked first so that a missing event manager is reported before the member is even
    // resolved; the returned reference is not needed here.
    RequireEventManager(kName);
    const std::int32_t id = EventCommands::ResolveIdOrThrow(2);
    // RequirePartyView is not used: a null view goes on to the timers, which report it when they
    // fire.
    BattleUnitView* view = UnitViewOf(BattleManager::Instance().GetScriptBridge().GetPartyMemberView(id));
    // The i + 1 means nothing plays at once: the first name starts after 0.2 seconds, the second
    // after 0.4. The command itself returns 0 immediately.
    for (std::size_t i = 0; i < kMember02Timed.size(); ++i)
        PlayAnimationLater(0.2 * static_cast<double>(i + 1), view, kMember02Timed[i], "character 2", kName);
    return 0;
}

std::int32_t BattleScriptCommands::PlayFirstEnemyTimedAnimations(ScriptContext& context) {
    constexpr const char* kName = "PlayFirstEnemyTimedAnimations";
    if (context.IsFirstFrame()) {
        // Fetched before anything is played, so without an event manager the foe's first animation
        // does not start either.
        EventManager& events = RequireEventManager(kName);
        // Int 0 is the done flag. It is cleared before the timer is set, and nothing else may use
        // it until the timer has written 1.
        context.SetInt(0, 0);
        BattleUnitView& view = RequireFirstEnemyView(kName);
        const std::string whose =
            fmt::format("the foe on slot {}", RequireFirstEnemyUnit(kName).GetSlotIndex());
        PlayUnitAnimation(view, kEnemyTimed[0]);
        // Entry 0 has just been played, so the delays start at i = 1 with 0.15 seconds, then 0.3
        // for i = 2.
        for (std::size_t i = 1; i < kEnemyTimed.size(); ++i)
            PlayAnimationLater(0.15 * static_cast<double>(i), &view, kEnemyTimed[i], whose, kName);
        // The script contexts belong to the event manager for the whole run.
        ScriptContext* owner = &context;
        // The 0.6 seconds are fixed and do not follow the length of the list: an entry 4 would be
        // due at 4 * 0.15 = 0.6, just as the command finishes, and later ones after it.
        events.AddTimer(0.6, [owner] { owner->SetInt(0, 1); });
    }
    return context.GetInt(0) != 0 ? 0 : 1;
}

std::int32_t BattleScriptCommands::SinkFirstEnemyAndHide(ScriptContext& context) {
    // Looked up again on each call, while the heights in the context are those of the first call,
    // so the same foe must stay at the front until the sink is over.
    BattleUnitView& view = RequireFirstEnemyView("SinkFirstEnemyAndHide");
    eng::Transform* transform = view.gameObject()->transform();
    const double now = eng::Time::timeAsDouble();
    if (context.IsFirstFrame()) {
        // The cast drops the fraction towards zero, so a foe at 2.7 starts from 2 and is placed
        // there in this first call, where t is 0.
        context.SetInt(0, static_cast<std::int32_t>(transform->localPosition().y));
        context.SetInt(1, context.GetInt(0) - kSinkDepth);
        context.SetFloat(0, now);
    }
    // The clamp returns exactly 1.0 once the time is up, however late the call, so the foe stops
    // at the end height and the equality test below is reliable.
    const double t = std::clamp((now - context.GetFloat(0)) / kSinkSeconds, 0.0, 1.0);
    const double from = context.GetInt(0);
    const double to = context.GetInt(1);
    // Read afresh each call so that only y is driven here. With t = 0.5 the foe is half of
    // kSinkDepth below its start.
    eng::Vector3 position = transform->localPosition();
    position.y = static_cast<float>(from + (to - from) * t);
    transform->set_localPosition(position);
    if (t == 1.0) {
        // Hidden only after the end height has been written, in the same call that returns 0.
        view.FadeOut(0.0f);
        return 0;
    }
    return 1;
}

}  // namespace game
