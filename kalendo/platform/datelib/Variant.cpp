/*
 * Gives a Variant's value back as one exact C++ type and words the error when the kind is another.
 * Kind() is the index of the alternative held in value_, so value and kind cannot disagree. The
 * typed readers hand both to Get, which returns the value or throws a DateError built with
 * VariantKindName.
 */
#include "kalendo/platform/datelib/Variant.h"

#include "kalendo/platform/datelib/DateError.h"

namespace kalendo {

const char* VariantKindName(VariantKind kind) {
    switch (kind) {
        case VariantKind::Missing: return "missing";
        case VariantKind::Empty: return "empty";
        case VariantKind::Null: return "null";
        case VariantKind::Integer: return "16-bit integer";
        case VariantKind::Long: return "32-bit integer";
        case VariantKind::Double: return "double";
        case VariantKind::Date: return "date";
        case VariantKind::Boolean: return "Boolean";
        case VariantKind::String: return "text";
    }
    return "value";
}

namespace {

// Matches the stored type exactly and converts nothing: Double() on a Variant made from int32_t 5
// throws "a double was asked for, but the value is 32-bit integer" instead of giving 5.0.
template <class T>
const T& Get(const auto& value, VariantKind asked, VariantKind held) {
    if (const T* p = std::get_if<T>(&value)) return *p;
    throw DateError(DateErrorKind::Conversion, std::string("a ") + VariantKindName(asked) + " was asked for, but the value is " +
                                                   VariantKindName(held));
}

}  // namespace

Variant::Variant(const char* value) {
    // Checked first because a std::string must not be built from a null pointer.
    if (value == nullptr) {
        throw DateError(DateErrorKind::Conversion, "a null character pointer holds no text; pass \"\" for an empty text");
    }
    value_ = std::string(value);
}

bool Variant::IsNumber() const {
    VariantKind k = Kind();
    return k == VariantKind::Integer || k == VariantKind::Long || k == VariantKind::Double;
}

int16_t Variant::Integer() const { return Get<int16_t>(value_, VariantKind::Integer, Kind()); }
int32_t Variant::Long() const { return Get<int32_t>(value_, VariantKind::Long, Kind()); }
double Variant::Double() const { return Get<double>(value_, VariantKind::Double, Kind()); }
DateValue Variant::Date() const { return Get<DateValue>(value_, VariantKind::Date, Kind()); }
bool Variant::Boolean() const { return Get<bool>(value_, VariantKind::Boolean, Kind()); }
// The reference points into value_, so it must not be used after this Variant is reassigned or
// destroyed.
const std::string& Variant::String() const { return Get<std::string>(value_, VariantKind::String, Kind()); }

}  // namespace kalendo
