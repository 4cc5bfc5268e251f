#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {
class Component;
class GameObject;
class Object;
class Transform;
}  // namespace eng

namespace game {

// A developer aid for following engine objects at run time: it writes trace lines describing one or two
// objects (type, hash code, owning game object), counts per type how often an object of that type was the
// subject of a trace, and can rename an object so that its name carries the trace context and that count,
// which makes it easy to find in the scene tree. One instance, made on first use; main thread only.
class ObjectTracer {
public:
    using TextProvider = std::function<std::string()>;

    static constexpr const char* kNoSubject = "(no subject)";
    static constexpr const char* kNoOther = "(no other)";
    static constexpr const char* kDefaultMessage = "trace";
    static constexpr const char* kTagMessage = "tag";

    static ObjectTracer& Instance();

    // Stores the context and answers the one before (the empty text at first).
    std::string SetContext(std::string context);
    const std::string& GetContext() const { return context_; }

    // The empty text for no object; else its hash code, and for a component its game object's name and hash
    // code (or a fixed text when it has none or is destroyed).
    std::string Describe(const eng::Object* object) const;
    // The hierarchy path: each ancestor's name, root first, each after a "/".
    std::string GetPath(const eng::Transform* transform) const;

    // The trace text of a subject and another object, either may be none, followed by the provider's text
    // when one is given. With a count, the subject's type is counted: `*count` becomes the number of earlier
    // counted traces of that type, which the text shows.
    std::string BuildMessage(std::int32_t* count, std::string_view message, const eng::Object* subject,
                             const eng::Object* other, const TextProvider& provider);
    std::string BuildMessageUncounted(std::string_view message, const eng::Object* subject,
                                      const eng::Object* other, const TextProvider& provider);
    // Writes the counted trace text to the console and answers the count (the first argument is not read).
    std::int32_t Trace(std::int32_t unused, std::string_view message, const eng::Object* subject,
                       const eng::Object* other, const TextProvider& provider);
    std::int32_t TraceDefault(const eng::Object* subject, const eng::Object* other,
                              const TextProvider& provider);

    // The name with the context, the other object's type and the count added.
    std::string MakeName(std::string_view name, const eng::Object* other, std::int32_t count) const;
    // Traces the target and renames it with MakeName over its current name and the trace's count.
    // ArgumentNullException for no target.
    void TagName(eng::GameObject* target, const eng::Object* other, const TextProvider& provider);
    void TagName(eng::Component* target, const eng::Object* other, const TextProvider& provider);
    void TagName(eng::Object* target, const eng::Object* other, const TextProvider& provider);

    // While the source is alive: traces the derived object (counted) and names it after the source with
    // MakeName (the source's name, the context, the derived object's type and the count). Nothing for a
    // destroyed or missing source, or without a derived object.
    void RenameAfterSource(const eng::Object* source, eng::Object* derived);

    // How many counted traces had a subject of the type (its type name, or kNoSubject).
    std::int32_t CountOf(const std::string& typeName) const;

private:
    void TagObject(eng::Object* target, const eng::Object* other, const TextProvider& provider);
    static std::string TypeText(const eng::Object* object, const char* absent);

    std::map<std::string, std::int32_t> counts_;
    std::string context_;
};

}  // namespace game
