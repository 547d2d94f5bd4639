#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here looks at the process's locale. For a fixed number of decimals use fmt::format("{:.1f}").
namespace engine {

double RoundHalfEven(double value);
/// Toward zero, and held within the type's range; 0 for NaN.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
/// Half to even, likewise held within range.
int RoundToInt(double value);

/// The shortest text that reads back as the same number: "15", "0.5", "1e+21".
std::string NumberText(double value);
std::string NumberText(float value);

// The whole text must be the number; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty fields.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

} // namespace engine
