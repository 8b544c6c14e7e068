#pragma once

// The results of one joint as JSON members, shared by the single joint and the bolt list.

#include <nlohmann/json.hpp>
#include <string_view>

#include "joint_result.h"

namespace cli {

// A result as the window writes it ("45.25", "30"), as a JSON number; empty text is null.
nlohmann::ordered_json NumberJson(std::string_view text);

// Appends total_thickness, flat_washer_total, spring_washer_total, washer_total, l1, l2, l3,
// min_length, max_length, message, recommended_length, stock_lengths and
// shortest_stock_length_above_minimum; all null without a result.
void AppendResultJson(nlohmann::ordered_json& object, const JointResult* result);

// Dumps without failing on bytes that are not UTF-8 (a bolt list may carry any text).
std::string DumpJson(const nlohmann::ordered_json& value, int indent);

}  // namespace cli
