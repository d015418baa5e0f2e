#pragma once
// The three kinds of value a preferences key can hold. PrefsValue's alternatives are in PrefsType's order.

#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PrefsType { Int, Float, Text };

using PrefsValue = std::variant<int, float, std::string>;

inline PrefsType TypeOf(const PrefsValue& value) { return static_cast<PrefsType>(value.index()); }

// For messages: "an integer", "a float", "a text".
inline std::string_view Describe(PrefsType type) {
    switch (type) {
        case PrefsType::Int: return "an integer";
        case PrefsType::Float: return "a float";
        case PrefsType::Text: return "a text";
    }
    return "an unknown value";
}

}  // namespace engine
