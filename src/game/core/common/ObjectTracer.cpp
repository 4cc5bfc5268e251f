/*
 * Builds trace texts about engine objects, counts them per subject type and marks object names
 * with the result. Tagging and renaming both go through Trace, which logs what BuildMessage
 * composes and hands back the count, and MakeName then puts that count into the new name. The
 * trace comes before the renaming, so a name in the logged text is still the old one. The counts
 * and the context belong to the single instance and last until the static reset drops it.
 */
#include "game/core/common/ObjectTracer.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr const char* kNoGameObject = " (no game object)";

// The object whose name the engine shows for this one: a component goes by its game object's name.
eng::Object* NameHolder(eng::Object* object) {
    // A component without a game object falls through and stands for itself.
    if (const auto* component = dynamic_cast<const eng::Component*>(object))
        if (eng::GameObject* owner = component->gameObject())
            return owner;
    return object;
}

// The static reset destroys the instance, so a reference kept from Instance() must not outlive it;
// the next Instance() call makes a tracer with no counts and an empty context.
std::unique_ptr<ObjectTracer>& TracerSlot() {
    static std::unique_ptr<ObjectTracer> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}
}  // namespace

ObjectTracer& ObjectTracer::Instance() {
    std::unique_ptr<ObjectTracer>& instance = TracerSlot();
    if (!instance)
        instance = std::make_unique<ObjectTracer>();
    return *instance;
}

std::string ObjectTracer::SetContext(std::string context) {
    return std::exchange(context_, std::move(context));
}

std::string ObjectTracer::Describe(const eng::Object* object) const {
    if (object == nullptr)
        return {};
    std::string text = fmt::format("#{}", object->GetInstanceID());
    if (const auto* component = dynamic_cast<const eng::Component*>(object)) {
        // A destroyed component is not asked for its game object; its own number is still shown.
        const eng::GameObject* owner = eng::Alive(component) ? component->gameObject() : nullptr;
        if (owner != nullptr)
            text += fmt::format(" on '{}' #{}", owner->name(), owner->GetInstanceID());
        else
            text += kNoGameObject;
    }
    return text;
}

std::string ObjectTracer::GetPath(const eng::Transform* transform) const {
    if (transform == nullptr)
        return {};
    const eng::Transform* parent = transform->parent();
    // The recursion ends at the root, whose missing parent gives an empty prefix: a child B of the
    // root A reads "/A/B".
    const std::string prefix = eng::Alive(parent) ? GetPath(parent) : std::string();
    const eng::GameObject* owner = transform->gameObject();
    return prefix + "/" + (owner != nullptr ? owner->name() : transform->name());
}

std::string ObjectTracer::TypeText(const eng::Object* object, const char* absent) {
    return object != nullptr ? object->TypeName() : absent;
}

std::string ObjectTracer::BuildMessage(std::int32_t* count, std::string_view message,
                                       const eng::Object* subject, const eng::Object* other,
                                       const TextProvider& provider) {
    const std::string otherType = TypeText(other, kNoOther);
    const std::string otherText = Describe(other);
    const std::string subjectType = TypeText(subject, kNoSubject);
    const std::string subjectText = Describe(subject);
    std::string countText;
    if (count != nullptr) {
        // The entry starts at 0 when a type is first seen, and the value before the increment is
        // reported: the first trace of a type shows 0, while CountOf then answers 1. A null
        // subject is counted under kNoSubject.
        std::int32_t& seen = counts_[subjectType];
        *count = seen;
        ++seen;
        countText = std::to_string(*count);
    }
    // A third counted trace may read "[trace] WalkController#2 #15 on 'Hero' #14 / (no other) ",
    // with a space at the end because a missing object has no description. Without a count the "#"
    // after the type stands bare.
    std::string text = fmt::format("[{}] {}#{} {} / {} {}", message, subjectType, countText, subjectText,
                                   otherType, otherText);
    // The provider runs after the count has been raised, so an exception from it leaves the count
    // raised. Its text is joined on without a separator.
    if (provider)
        text += provider();
    return text;
}

std::string ObjectTracer::BuildMessageUncounted(std::string_view message, const eng::Object* subject,
                                                const eng::Object* other, const TextProvider& provider) {
    return BuildMessage(nullptr, message, subject, other, provider);
}

std::int32_t ObjectTracer::Trace(std::int32_t /*unused*/, std::string_view message,
                                 const eng::Object* subject, const eng::Object* other,
                                 const TextProvider& provider) {
    std::int32_t count = 0;
    eng::Debug::Log(BuildMessage(&count, message, subject, other, provider));
    return count;
}

std::int32_t ObjectTracer::TraceDefault(const eng::Object* subject, const eng::Object* other,
                                        const TextProvider& provider) {
    return Trace(0, kDefaultMessage, subject, other, provider);
}

std::string ObjectTracer::MakeName(std::string_view name, const eng::Object* other,
                                   std::int32_t count) const {
    // An absent other object leaves its field empty but keeps the bars: "Hero" with the context
    // "load", no other object and count 2 gives "Hero|load||2".
    return fmt::format("{}|{}|{}|{}", name, context_, other != nullptr ? other->TypeName() : std::string(),
                       count);
}

void ObjectTracer::TagName(eng::GameObject* target, const eng::Object* other, const TextProvider& provider) {
    TagObject(target, other, provider);
}

void ObjectTracer::TagName(eng::Component* target, const eng::Object* other, const TextProvider& provider) {
    TagObject(target, other, provider);
}

void ObjectTracer::TagName(eng::Object* target, const eng::Object* other, const TextProvider& provider) {
    TagObject(target, other, provider);
}

void ObjectTracer::TagObject(eng::Object* target, const eng::Object* other, const TextProvider& provider) {
    if (target == nullptr)
        throw eng::ArgumentNullException("ObjectTracer::TagName was given no target");
    const std::int32_t count = Trace(1, kTagMessage, target, other, provider);
    // For a component the name changes on its game object, though the count is that of the
    // component's type. Tagging again builds on the tagged name: with an empty context and no
    // other object, "Hero" becomes "Hero|||0" and then "Hero|||0|||1".
    eng::Object* holder = NameHolder(target);
    holder->set_name(MakeName(holder->name(), other, count));
}

void ObjectTracer::RenameAfterSource(const eng::Object* source, eng::Object* derived) {
    if (!eng::Alive(source) || derived == nullptr)
        return;
    // The derived object is the subject here, so its type is the one counted, and the new name is
    // set on it directly, not through NameHolder.
    const std::int32_t count = Trace(0, kDefaultMessage, derived, source, nullptr);
    derived->set_name(MakeName(source->name(), derived, count));
}

std::int32_t ObjectTracer::CountOf(const std::string& typeName) const {
    // A lookup with find adds no entry for a type not traced so far.
    const auto found = counts_.find(typeName);
    return found != counts_.end() ? found->second : 0;
}

}  // namespace game
