#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/DatelibExport.h"

namespace kalendo {

enum class VariantKind { Missing, Empty, Null, Integer, Long, Double, Date, Boolean, String };

[[nodiscard]] KALENDO_DATELIB_EXPORT const char* VariantKindName(VariantKind kind);

// A value that carries its own kind. Missing stands for an optional argument the caller left
// out; Integer is 16-bit, Long 32-bit. A default-constructed Variant is Empty.
class KALENDO_DATELIB_EXPORT Variant {
public:
    Variant() = default;
    Variant(int16_t value) : value_(value) {}
    Variant(int32_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(DateValue value) : value_(value) {}
    Variant(bool value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(std::string_view value) : value_(std::string(value)) {}
    // A null pointer is no text: the library's conversion error.
    Variant(const char* value);

    static Variant MissingValue() { return Variant(MissingTag{}); }
    static Variant Null() { return Variant(NullTag{}); }

    [[nodiscard]] VariantKind Kind() const { return static_cast<VariantKind>(value_.index()); }
    [[nodiscard]] bool IsMissing() const { return Kind() == VariantKind::Missing; }
    [[nodiscard]] bool IsEmpty() const { return Kind() == VariantKind::Empty; }
    [[nodiscard]] bool IsNull() const { return Kind() == VariantKind::Null; }
    [[nodiscard]] bool IsNumber() const;  // Integer, Long or Double

    // Direct access for a caller that has checked the kind; any other kind is a conversion error.
    [[nodiscard]] int16_t Integer() const;
    [[nodiscard]] int32_t Long() const;
    [[nodiscard]] double Double() const;
    [[nodiscard]] DateValue Date() const;
    [[nodiscard]] bool Boolean() const;
    [[nodiscard]] const std::string& String() const;

    // Same kind and same value (texts compared exactly).
    friend bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }

private:
    struct MissingTag {
        friend bool operator==(MissingTag, MissingTag) { return true; }
    };
    struct EmptyTag {
        friend bool operator==(EmptyTag, EmptyTag) { return true; }
    };
    struct NullTag {
        friend bool operator==(NullTag, NullTag) { return true; }
    };
    explicit Variant(MissingTag tag) : value_(tag) {}
    explicit Variant(NullTag tag) : value_(tag) {}

    // Order matches VariantKind.
    std::variant<MissingTag, EmptyTag, NullTag, int16_t, int32_t, double, DateValue, bool, std::string> value_{
        EmptyTag{}};
};

// The absent argument: pass it, or leave the argument out, to have an operation choose its own value.
inline const Variant Missing = Variant::MissingValue();

}  // namespace kalendo
