#pragma once

// The results of one joint as JSON, shared by the single joint and the bolt list.
//
// Numbers go out as the window writes them ("45.25", "30"). A double printed by a JSON library
// comes out in its shortest round-trip form, which is not always the window's fifteen-digit
// text (345.926408797194 would read 345.92640879719397), so the objects are put together here
// with the window's texts as number tokens. A string of printable ASCII goes out as it is; any
// other goes through nlohmann-json, which escapes it and replaces bytes that are not UTF-8.

#include <array>
#include <string>
#include <string_view>

#include "joint_result.h"

namespace rows {

class JsonObject {
 public:
  // multiline: one member a line, indented, for a reader; otherwise all on one line.
  explicit JsonObject(bool multiline) : multiline_(multiline) {}

  // Keys are names of the program's own, letters, digits and underscores, written as they are.
  void Number(std::string_view key, std::string_view windowText);  // empty text: null
  void Integer(std::string_view key, long long value);
  void String(std::string_view key, std::string_view text);
  void StringOrNull(std::string_view key, std::string_view text);  // empty text: null
  void Null(std::string_view key);
  void Raw(std::string_view key, std::string_view json);
  bool Multiline() const { return multiline_; }
  // Closes the object and hands over its text.
  std::string Take();

 private:
  void Key(std::string_view key);
  bool multiline_;
  std::string text_;
};

// A JSON string literal for any text.
void AppendJsonString(std::string& out, std::string_view text);

// The results of one joint by name: the members of its JSON object and the bolt list's result
// columns, in this order.
inline constexpr std::string_view kTotalThickness = "total_thickness";
inline constexpr std::string_view kFlatWasherTotal = "flat_washer_total";
inline constexpr std::string_view kSpringWasherTotal = "spring_washer_total";
inline constexpr std::string_view kWasherTotal = "washer_total";
inline constexpr std::string_view kL1 = "l1";
inline constexpr std::string_view kL2 = "l2";
inline constexpr std::string_view kL3 = "l3";
inline constexpr std::string_view kMinLength = "min_length";
inline constexpr std::string_view kMaxLength = "max_length";
inline constexpr std::string_view kMessage = "message";
inline constexpr std::string_view kRecommendedLength = "recommended_length";
inline constexpr std::string_view kStockLengths = "stock_lengths";
inline constexpr std::string_view kShortestAboveMinimum = "shortest_stock_length_above_minimum";
inline constexpr std::string_view kRecommendedThread = "recommended_thread";
inline constexpr std::string_view kLongestBelowMinimum = "longest_stock_length_below_minimum";
inline constexpr std::array<std::string_view, 15> kResultNames{kTotalThickness,
                                                               kFlatWasherTotal,
                                                               kSpringWasherTotal,
                                                               kWasherTotal,
                                                               kL1,
                                                               kL2,
                                                               kL3,
                                                               kMinLength,
                                                               kMaxLength,
                                                               kMessage,
                                                               kRecommendedLength,
                                                               kStockLengths,
                                                               kShortestAboveMinimum,
                                                               kRecommendedThread,
                                                               kLongestBelowMinimum};

// Adds every result of kResultNames; all null without a result.
void AppendResultJson(JsonObject& object, const JointResult* result);

}  // namespace rows
