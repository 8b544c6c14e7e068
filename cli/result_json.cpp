#include "result_json.h"

#include <cmath>
#include <cstdint>

#include "calc/conversions.h"

namespace cli {

nlohmann::ordered_json NumberJson(std::string_view text) {
  const auto value = calc::StrictNumber(text);
  if (!value) return nullptr;
  // The text has at most 15 significant digits, so the nearest double prints back as the same
  // digits. Whole values stay whole: the window writes 30, not 30.0.
  if (std::fabs(*value) < 1e15 && std::trunc(*value) == *value)
    return static_cast<std::int64_t>(*value);
  return *value;
}

void AppendResultJson(nlohmann::ordered_json& object, const JointResult* result) {
  const auto number = [&](std::string_view text) {
    return result ? NumberJson(text) : nlohmann::ordered_json(nullptr);
  };
  const auto optionalNumber = [&](const std::optional<std::string>& text) {
    return result && text ? NumberJson(*text) : nlohmann::ordered_json(nullptr);
  };
  const calc::KeisanOutputs empty;
  const calc::KeisanOutputs& out = result ? result->outputs : empty;

  object["total_thickness"] = number(out.Textatumit);
  object["flat_washer_total"] = number(out.Label平W厚計);
  object["spring_washer_total"] = number(out.LabelSW厚計);
  object["washer_total"] = number(out.Label平SW厚計);
  object["l1"] = number(out.Textboltl1);
  object["l2"] = optionalNumber(out.Textboltl2);
  object["l3"] = optionalNumber(out.Textboltl3);
  object["min_length"] = number(out.Labelminlh);
  object["max_length"] = number(out.Labelmaxlh);
  const std::string_view message = ShownMessage(out);
  object["message"] =
      message.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(message);

  nlohmann::ordered_json recommended = nullptr;
  nlohmann::ordered_json lengths = nullptr;
  nlohmann::ordered_json shortestAbove = nullptr;
  if (result && result->stock) {
    const calc::StockLengths& stock = *result->stock;
    lengths = nlohmann::ordered_json::array();
    for (const int length : stock.inRange) {
      lengths.push_back({{"length", length}, {"fully_threaded", stock.IsFullyThreaded(length)}});
    }
    if (stock.recommended) recommended = *stock.recommended;
    if (stock.shortestAboveMinimum) shortestAbove = *stock.shortestAboveMinimum;
  }
  object["recommended_length"] = std::move(recommended);
  object["stock_lengths"] = std::move(lengths);
  object["shortest_stock_length_above_minimum"] = std::move(shortestAbove);
}

std::string DumpJson(const nlohmann::ordered_json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace cli
