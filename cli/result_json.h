#pragma once

// The results of one joint as JSON, shared by the single joint and the bolt list.
//
// Numbers go out as the window writes them ("45.25", "30"). A double printed by a JSON library
// comes out in its shortest round-trip form, which is not always the window's fifteen-digit
// text (345.926408797194 would read 345.92640879719397), so the objects are put together here
// with the window's texts as number tokens, and nlohmann-json writes every string, escaping it
// and replacing bytes that are not UTF-8.

#include <string>
#include <string_view>

#include "joint_result.h"

namespace cli {

class JsonObject {
 public:
  // multiline: one member a line, indented, for a reader; otherwise all on one line.
  explicit JsonObject(bool multiline) : multiline_(multiline) {}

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
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);

// Adds total_thickness, flat_washer_total, spring_washer_total, washer_total, l1, l2, l3,
// min_length, max_length, message, recommended_length, stock_lengths and
// shortest_stock_length_above_minimum; all null without a result.
void AppendResultJson(JsonObject& object, const JointResult* result);

}  // namespace cli
