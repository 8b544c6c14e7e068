#include "joint_fields.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "calc/conversions.h"
#include "calc/fastening_kinds.h"
#include "calc/size_table.h"
#include "calc/tapped_hole.h"
#include "text.h"

namespace cli {
namespace {

// "give M4, M5, M6, M8, M10, M12, M16, M20 or M24": the names of a table's rows.
template <typename Row, std::size_t N>
std::string GiveOneOf(const std::array<Row, N>& rows, std::string_view Row::*name) {
  std::array<std::string_view, N> names;
  std::transform(rows.begin(), rows.end(), names.begin(),
                 [&](const Row& row) { return row.*name; });
  return "give " + Joined(names, ", ", " or ");
}

const std::string& SizeChoices() {
  static const std::string text = GiveOneOf(calc::kSizeTable, &calc::SizeRow::text);
  return text;
}

const std::string& KindChoices() {
  static const std::string text = GiveOneOf(calc::kFasteningKinds, &calc::FasteningKind::name);
  return text;
}

const std::string& MaterialChoices() {
  static const std::string text = GiveOneOf(calc::kTappedMaterials, &calc::TappedMaterial::name);
  return text;
}

// Digits with at most one point and nothing else, short enough to be finite: what nearly every
// cell of a bolt list holds. Such a text is a number of 0 or more without converting it, which
// spares a million-row list most of its conversions.
bool IsPlainDecimal(std::string_view text, bool wholeOnly) {
  constexpr std::size_t kMaxDigits = 64;
  if (text.empty() || text.size() > kMaxDigits) return false;
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point && !wholeOnly) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// Returns why the text is refused, or nothing. The calculation reads the accepted text itself,
// so the check only has to agree with it about what is a number.
std::optional<std::string> ThicknessProblem(std::string_view text) {
  if (IsPlainDecimal(text, false)) return std::nullopt;
  const auto value = calc::StrictNumber(text);
  if (!value) return Quoted(text) + " is not a number";
  if (!std::isfinite(*value)) return Quoted(text) + " is out of range";
  if (*value < 0) return Quoted(text) + " is negative; a thickness is 0 or more";
  return std::nullopt;
}

// An engagement or a thread depth: a length into the tapped part, so more than 0.
std::optional<std::string> DepthProblem(std::string_view text) {
  const auto value = calc::StrictNumber(text);
  if (!value) return Quoted(text) + " is not a number";
  if (!std::isfinite(*value)) return Quoted(text) + " is out of range";
  if (*value <= 0) return Quoted(text) + " is 0 or less; it must be more than 0";
  return std::nullopt;
}

std::optional<std::string> CountProblem(std::string_view text) {
  if (IsPlainDecimal(text, true)) return std::nullopt;
  const auto value = calc::StrictNumber(text);
  if (!value) return Quoted(text) + " is not a number";
  if (!std::isfinite(*value) || *value < 0 || std::floor(*value) != *value)
    return Quoted(text) + " is not a whole number of 0 or more";
  return std::nullopt;
}

}  // namespace

JointReading ReadJoint(const JointTexts& texts) {
  JointReading reading;
  // By reference: copies of the optional texts cost more than the checks on a long list.
  const auto text = [&](Field field) -> const std::optional<std::string_view>& {
    return texts[static_cast<std::size_t>(field)];
  };
  const auto refuse = [&](Field field, std::string reason) {
    reading.error = FieldError{field, std::move(reason)};
    return reading;
  };

  const auto& size = text(Field::kSize);
  if (!size) return refuse(Field::kSize, "missing; " + SizeChoices());
  const auto sizeIndex = calc::SizeIndexNamed(Trimmed(*size));
  if (!sizeIndex) return refuse(Field::kSize, Quoted(*size) + " is not a size; " + SizeChoices());
  reading.inputs.sizeIndex = *sizeIndex;

  if (const auto& kind = text(Field::kKind)) {
    const calc::FasteningKind* fastening = calc::FasteningKindNamed(Trimmed(*kind));
    if (!fastening) return refuse(Field::kKind, Quoted(*kind) + " is not a kind; " + KindChoices());
    reading.inputs.kind = fastening->NATTO;
  }

  const std::array<std::pair<Field, std::string_view*>, 3> plates{{
      {Field::kPlate1, &reading.inputs.plate1},
      {Field::kPlate2, &reading.inputs.plate2},
      {Field::kPlate3, &reading.inputs.plate3},
  }};
  for (const auto& [field, target] : plates) {
    if (const auto& plate = text(field)) {
      if (auto problem = ThicknessProblem(*plate)) return refuse(field, std::move(*problem));
      *target = *plate;
    }
  }

  const std::array<std::tuple<Field, bool, std::optional<std::string_view>*>, 4> washers{{
      {Field::kFlatWashers, true, &reading.inputs.flatWashers},
      {Field::kFlatWasherThickness, false, &reading.inputs.flatWasherThickness},
      {Field::kSpringWashers, true, &reading.inputs.springWashers},
      {Field::kSpringWasherThickness, false, &reading.inputs.springWasherThickness},
  }};
  for (const auto& [field, isCount, target] : washers) {
    if (const auto& washer = text(field)) {
      auto problem = isCount ? CountProblem(*washer) : ThicknessProblem(*washer);
      if (problem) return refuse(field, std::move(*problem));
      *target = *washer;
    }
  }

  calc::TappedHole& tapped = reading.inputs.tapped;
  if (reading.inputs.kind != calc::kTappedHole) {
    for (const Field field : {Field::kMaterial, Field::kEngagement, Field::kThreadDepth}) {
      if (const auto& given = text(field))
        return refuse(field, Quoted(*given) + " is for the tapped kind only");
    }
    return reading;
  }
  if (const auto& material = text(Field::kMaterial)) {
    tapped.material = calc::TappedMaterialNamed(Trimmed(*material));
    if (!tapped.material) {
      return refuse(Field::kMaterial,
                    Quoted(*material) + " is not a material; " + MaterialChoices());
    }
  }
  const std::array<std::pair<Field, std::optional<std::string_view>*>, 2> depths{{
      {Field::kEngagement, &tapped.engagement},
      {Field::kThreadDepth, &tapped.threadDepth},
  }};
  for (const auto& [field, target] : depths) {
    if (const auto& depth = text(field)) {
      if (auto problem = DepthProblem(*depth)) return refuse(field, std::move(*problem));
      *target = *depth;
    }
  }
  return reading;
}

}  // namespace cli
