#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

// ---------------------------------------------------------------------------------------------------
// Preprocessor field lists.
//
// ENG_FOR_EACH(macro, data, a, b, c) expands to macro(data, a) macro(data, b) macro(data, c), for up to
// 256 items (the rescans below are 4^4 deep).
// ---------------------------------------------------------------------------------------------------

#define ENG_PARENS_ ()
#define ENG_EXPAND_(...) ENG_EXPAND4_(ENG_EXPAND4_(ENG_EXPAND4_(ENG_EXPAND4_(__VA_ARGS__))))
#define ENG_EXPAND4_(...) ENG_EXPAND3_(ENG_EXPAND3_(ENG_EXPAND3_(ENG_EXPAND3_(__VA_ARGS__))))
#define ENG_EXPAND3_(...) ENG_EXPAND2_(ENG_EXPAND2_(ENG_EXPAND2_(ENG_EXPAND2_(__VA_ARGS__))))
#define ENG_EXPAND2_(...) ENG_EXPAND1_(ENG_EXPAND1_(ENG_EXPAND1_(ENG_EXPAND1_(__VA_ARGS__))))
#define ENG_EXPAND1_(...) __VA_ARGS__

#define ENG_FOR_EACH(macro, data, ...) __VA_OPT__(ENG_EXPAND_(ENG_FOR_EACH_STEP_(macro, data, __VA_ARGS__)))
#define ENG_FOR_EACH_STEP_(macro, data, first, ...) \
    macro(data, first) __VA_OPT__(ENG_FOR_EACH_AGAIN_ ENG_PARENS_(macro, data, __VA_ARGS__))
#define ENG_FOR_EACH_AGAIN_() ENG_FOR_EACH_STEP_

#define ENG_FIELDS_VISIT_(unused, field) visitor_(#field, self_.field);

// Declares the mapped fields of a plain record, in declaration order. Use it at namespace scope right
// after the struct, in the struct's namespace, and end it with a semicolon:
//
//     struct UnitRecord { int id = 0; std::string name; std::vector<int> skills; };
//     FIELDS(UnitRecord, id, name, skills);
//
// It defines VisitFields(record, visitor) (found by argument-dependent lookup; the visitor is called
// as visitor("name", field) for each field in order) and FieldsTypeName(const Type*) for messages.
#define FIELDS(Type, ...)                                                                                 \
    template <typename Visitor_>                                                                          \
    inline void VisitFields([[maybe_unused]] const Type& self_, [[maybe_unused]] Visitor_&& visitor_) {   \
        ENG_FOR_EACH(ENG_FIELDS_VISIT_, ~, __VA_ARGS__)                                                   \
    }                                                                                                     \
    template <typename Visitor_>                                                                          \
    inline void VisitFields(Type& self_, Visitor_&& visitor_) {                                           \
        /* One field list serves both overloads; the object itself is not const here. */                  \
        VisitFields(static_cast<const Type&>(self_), [&visitor_](const char* name_, const auto& field_) { \
            using Field_ = std::remove_cvref_t<decltype(field_)>;                                         \
            visitor_(name_, const_cast<Field_&>(field_));                                                 \
        });                                                                                               \
    }                                                                                                     \
    [[maybe_unused]] inline constexpr const char* FieldsTypeName(const Type*) {                           \
        return #Type;                                                                                     \
    }                                                                                                     \
    static_assert(std::is_class_v<Type>, "FIELDS needs a struct")

namespace eng::Json {

// Where a value sits in the record being read, for error messages: field 'party[2].name' of SaveData.
struct FieldPath {
    const FieldPath* parent = nullptr;  // nullptr for the top level
    const char* name = nullptr;         // member name; nullptr for an array element
    std::size_t index = 0;              // array index when name is nullptr
    const char* recordType = "";        // the top-level record's type name

    FieldPath Member(const char* memberName) const { return {this, memberName, 0, recordType}; }
    FieldPath Element(std::size_t elementIndex) const { return {this, nullptr, elementIndex, recordType}; }
    // "party[2].name"; empty for the top level.
    std::string ToString() const;
    // "JSON field 'party[2].name' of SaveData", or "JSON text for SaveData" for the top level.
    std::string Describe() const;
};

// A read-only view of one value of a parsed Document; valid while the Document lives. A default or
// failed lookup gives a missing node (IsPresent() false), which answers false to every Is* test.
class JsonNode {
public:
    JsonNode() = default;

    bool IsPresent() const { return node_ != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    // "null", "a boolean", "a number", "a string", "an array", "an object" or "nothing".
    const char* KindName() const;

    // The member of an object by name (the last one when a key repeats); missing when absent or when
    // this is not an object.
    JsonNode Find(std::string_view key) const;
    // Elements of an array, members of an object, 0 otherwise.
    std::size_t Size() const;
    // An array element or object member value by position; IndexOutOfRangeException past the end.
    JsonNode At(std::size_t index) const;
    // The name of an object member by position.
    std::string_view KeyAt(std::size_t index) const;

    // Typed reads. A value of the wrong kind raises ArgumentException; a number beyond the target's
    // range raises OverflowException; both name the field. Integer reads accept a number written with
    // a fraction or exponent only when its value is integral (3.0, 1e2). Float and double reads also
    // accept the strings "NaN", "Infinity" and "-Infinity", which is how they are written.
    bool ReadBool(const FieldPath& at) const;
    std::int64_t ReadInt(const FieldPath& at, std::int64_t min, std::int64_t max, const char* typeName) const;
    std::uint64_t ReadUInt(const FieldPath& at, std::uint64_t max, const char* typeName) const;
    float ReadFloat(const FieldPath& at) const;
    double ReadDouble(const FieldPath& at) const;
    std::string ReadString(const FieldPath& at) const;

    [[noreturn]] void ThrowWrongKind(const FieldPath& at, const char* expected) const;

private:
    friend class Document;
    explicit JsonNode(const void* node) : node_(node) {}

    const void* node_ = nullptr;
};

// A parsed JSON text.
class Document {
public:
    // Empty or whitespace-only text parses to a null root. Text that is not JSON raises
    // ArgumentException with the parser's reason (OverflowException for a number beyond double
    // range); `what` names the text's purpose in the message.
    static Document Parse(std::string_view text, std::string_view what);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    JsonNode Root() const;

private:
    struct Impl;
    explicit Document(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

// Builds compact JSON text (no spaces or line breaks); commas are placed automatically.
class Writer {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // The shortest text that reads back to the same float ("0.1", "1e-07", "1" for 1.0f); negative
    // zero is written "-0.0" so that it is read as a float; NaN and infinities as the strings "NaN",
    // "Infinity" and "-Infinity", since JSON has no numbers for them.
    void Float(float value);
    // As Float, with double precision.
    void Double(double value);
    // Quotes, backslashes and control characters are escaped; UTF-8 text is kept as it is, and any byte
    // that is not part of valid UTF-8 becomes U+FFFD so that the text always reads back.
    void String(std::string_view value);

    const std::string& text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void Separate();

    std::string out_;
};

namespace detail {

template <typename>
inline constexpr bool kAlwaysFalse = false;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
concept Dictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <typename T>
concept CharacterType = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <typename T>
concept IntegerField = std::is_integral_v<T> && !std::is_same_v<T, bool> && !CharacterType<T>;

struct ProbeVisitor {
    template <typename F>
    void operator()(const char*, F&) const {}
};

// A struct declared with FIELDS. VisitFields is deliberately not declared in this namespace, so the
// call below finds the record's own overloads by argument-dependent lookup.
template <typename T>
concept Record = std::is_class_v<T> && requires(T& record) {
    VisitFields(record, ProbeVisitor{});
};

template <typename T>
constexpr const char* IntegerTypeName() {
    constexpr bool isSigned = std::is_signed_v<T>;
    switch (sizeof(T)) {
        case 1:
            return isSigned ? "int8" : "uint8";
        case 2:
            return isSigned ? "int16" : "uint16";
        case 4:
            return isSigned ? "int32" : "uint32";
        default:
            return isSigned ? "int64" : "uint64";
    }
}

template <typename T>
constexpr void CheckSupported() {
    if constexpr (Dictionary<T>) {
        static_assert(
            kAlwaysFalse<T>,
            "The JSON mapping has no dictionaries: store the entries as a std::vector of FIELDS records "
            "or as a text");
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        static_assert(!IsVector<Element>::value,
                      "The JSON mapping has no nested arrays (std::vector of std::vector): wrap the inner "
                      "list in a FIELDS record or store it as a text");
        CheckSupported<Element>();
    } else {
        static_assert(
            std::is_same_v<T, bool> || IntegerField<T> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_enum_v<T> || Record<T>,
            "Type not supported by the JSON mapping: use bool, integers, float, double, std::string, "
            "enumerations, FIELDS records or a std::vector of these");
    }
}

template <typename T>
void WriteValue(Writer& writer, const T& value) {
    CheckSupported<T>();
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IntegerField<T>) {
        if constexpr (std::is_signed_v<T>) {
            writer.Int(static_cast<std::int64_t>(value));
        } else {
            writer.UInt(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        for (const auto& element : value) {
            WriteValue(writer, element);
        }
        writer.EndArray();
    } else if constexpr (Record<T>) {
        writer.BeginObject();
        VisitFields(value, [&writer](const char* name, const auto& field) {
            writer.Key(name);
            WriteValue(writer, field);
        });
        writer.EndObject();
    }
}

// Reads a present, non-null node into `out`.
template <typename T>
void ReadValue(const JsonNode& node, T& out, const FieldPath& at) {
    CheckSupported<T>();
    if constexpr (std::is_same_v<T, bool>) {
        out = node.ReadBool(at);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadValue(node, raw, at);
        out = static_cast<T>(raw);
    } else if constexpr (IntegerField<T>) {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<T>(node.ReadInt(at, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max(), IntegerTypeName<T>()));
        } else {
            out = static_cast<T>(node.ReadUInt(at, std::numeric_limits<T>::max(), IntegerTypeName<T>()));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        out = node.ReadFloat(at);
    } else if constexpr (std::is_same_v<T, double>) {
        out = node.ReadDouble(at);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = node.ReadString(at);
    } else if constexpr (IsVector<T>::value) {
        if (!node.IsArray()) {
            node.ThrowWrongKind(at, "an array");
        }
        using Element = typename T::value_type;
        T result;
        result.reserve(node.Size());
        for (std::size_t i = 0; i < node.Size(); ++i) {
            Element element{};
            JsonNode item = node.At(i);
            if (!item.IsNull()) {
                ReadValue(item, element, at.Element(i));
            }
            result.push_back(std::move(element));
        }
        out = std::move(result);
    } else if constexpr (Record<T>) {
        if (!node.IsObject()) {
            node.ThrowWrongKind(at, "an object");
        }
        VisitFields(out, [&node, &at](const char* name, auto& field) {
            JsonNode member = node.Find(name);
            // Absent keys and nulls keep what the record already holds.
            if (member.IsPresent() && !member.IsNull()) {
                ReadValue(member, field, at.Member(name));
            }
        });
    }
}

template <typename T>
const char* RecordTypeName() {
    return FieldsTypeName(static_cast<const T*>(nullptr));
}

}  // namespace detail

// Compact JSON text of a FIELDS record: members in declaration order, nested records inline.
template <typename T>
std::string ToJson(const T& record) {
    static_assert(detail::Record<T>, "ToJson needs a struct declared with FIELDS");
    Writer writer;
    detail::WriteValue(writer, record);
    return writer.Take();
}

// Reads a FIELDS record. Empty text and the literal null give std::nullopt (no record). Otherwise the
// text must hold an object (ArgumentException if not, or if it is not JSON); unknown keys are ignored,
// absent keys and nulls keep the default-constructed value; a value of the wrong kind raises
// ArgumentException and an integer beyond its field's range OverflowException, both naming the field.
template <typename T>
std::optional<T> FromJson(std::string_view text) {
    static_assert(detail::Record<T>, "FromJson needs a struct declared with FIELDS");
    const char* typeName = detail::RecordTypeName<T>();
    Document document = Document::Parse(text, typeName);
    JsonNode root = document.Root();
    if (root.IsNull()) {
        return std::nullopt;
    }
    FieldPath at{nullptr, nullptr, 0, typeName};
    if (!root.IsObject()) {
        root.ThrowWrongKind(at, "an object");
    }
    T result{};
    detail::ReadValue(root, result, at);
    return result;
}

// Overwrites the fields present in the text and keeps the others. Returns false and leaves the record
// alone for empty text or null. Errors as FromJson; on an error the record is left unchanged.
template <typename T>
bool FromJsonInto(std::string_view text, T& record) {
    static_assert(detail::Record<T>, "FromJsonInto needs a struct declared with FIELDS");
    const char* typeName = detail::RecordTypeName<T>();
    Document document = Document::Parse(text, typeName);
    JsonNode root = document.Root();
    if (root.IsNull()) {
        return false;
    }
    FieldPath at{nullptr, nullptr, 0, typeName};
    if (!root.IsObject()) {
        root.ThrowWrongKind(at, "an object");
    }
    T updated = record;
    detail::ReadValue(root, updated, at);
    record = std::move(updated);
    return true;
}

}  // namespace eng::Json

namespace eng {

// The engine's value types map to objects of their components, as the engine wrote them.
FIELDS(Vector2, x, y);
FIELDS(Vector3, x, y, z);
FIELDS(Vector4, x, y, z, w);
FIELDS(Vector2Int, x, y);
FIELDS(Vector3Int, x, y, z);
FIELDS(Color, r, g, b, a);
FIELDS(Color32, r, g, b, a);
FIELDS(Rect, x, y, width, height);

}  // namespace eng
