#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace game {

// Gives an enumeration member a display or file name.
struct EnumTextAttribute {
    std::string text;
};

// Ties an enumeration member to a value of any kind (often a type tag).
struct EnumValueAttribute {
    std::any value;
};

// One declared member of an enumeration: its value, its own name and the attributes attached to it, in
// declaration order.
struct EnumMemberDeclaration {
    template <class E>
    requires std::is_enum_v<E> EnumMemberDeclaration(E member, std::string memberName,
                                                     std::vector<std::any> memberAttributes = {})
        : value(static_cast<std::int64_t>(member)),
          name(std::move(memberName)),
          attributes(std::move(memberAttributes)) {}

    std::int64_t value;
    std::string name;
    std::vector<std::any> attributes;
};

// Declares the members of enumeration E for EnumAttributes. Specialise it next to the enumeration:
//
//     template <>
//     struct game::EnumDeclaration<Fruit> {
//         static std::vector<EnumMemberDeclaration> Members() {
//             return {{Fruit::Apple, "Apple", {EnumTextAttribute{"apple.png"}}}, {Fruit::Pear, "Pear"}};
//         }
//     };
//
// C++ has no member metadata to read, so an enumeration that was never declared does not compile here.
template <class E>
struct EnumDeclaration;

// Reads the attributes attached to enumeration members. Found attributes are cached per attribute type and
// member (the member's enumeration and value, so equal numbers of two enumerations stay apart); a member
// without the attribute is looked up again on every call. Main thread only.
class EnumAttributes {
public:
    // The member's first attribute of type A, or null. The pointer stays valid until the engine shuts down.
    template <class A, class E>
    requires std::is_enum_v<E>
    static const A* GetAttribute(E member) {
        const Key key{std::type_index(typeid(E)), static_cast<std::int64_t>(member)};
        auto& byMember = Cache()[std::type_index(typeid(A))];
        if (auto it = byMember.find(key); it != byMember.end())
            return std::any_cast<A>(&it->second);
        const EnumMemberDeclaration* declared = FindMember<E>(key.second);
        if (declared == nullptr)
            return nullptr;
        for (const std::any& attribute : declared->attributes) {
            if (const A* typed = std::any_cast<A>(&attribute)) {
                auto [stored, inserted] = byMember.emplace(key, *typed);
                (void)inserted;
                return std::any_cast<A>(&stored->second);
            }
        }
        return nullptr;
    }

    // The text attribute's text when the member has one with a non-empty text; otherwise the member's own
    // name; a value that names no declared member reads as its number.
    template <class E>
    requires std::is_enum_v<E>
    static std::string GetText(E member) {
        if (const auto* attribute = GetAttribute<EnumTextAttribute>(member);
            attribute && !attribute->text.empty())
            return attribute->text;
        if (auto name = GetName(member))
            return *name;
        return std::to_string(static_cast<std::int64_t>(member));
    }

    // The value attribute's value; an empty value when the member has none.
    template <class E>
    requires std::is_enum_v<E>
    static std::any GetValue(E member) {
        if (const auto* attribute = GetAttribute<EnumValueAttribute>(member))
            return attribute->value;
        return {};
    }

    // The member's declared name, or nothing for a value no member has.
    template <class E>
    requires std::is_enum_v<E>
    static std::optional<std::string> GetName(E member) {
        if (const EnumMemberDeclaration* declared = FindMember<E>(static_cast<std::int64_t>(member)))
            return declared->name;
        return std::nullopt;
    }

private:
    using Key = std::pair<std::type_index, std::int64_t>;
    using Cached = std::map<std::type_index, std::map<Key, std::any>>;

    // Registered for reset on first use, so every engine starts with an empty cache.
    static Cached& Cache();

    template <class E>
    static const EnumMemberDeclaration* FindMember(std::int64_t value) {
        // Declarations are code, fixed for the program's life: read once.
        static const std::vector<EnumMemberDeclaration> members = EnumDeclaration<E>::Members();
        for (const EnumMemberDeclaration& m : members)
            if (m.value == value)
                return &m;
        return nullptr;
    }
};

}  // namespace game
