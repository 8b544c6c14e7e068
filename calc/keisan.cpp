#include "keisan.h"

#include <cmath>
#include <limits>

#include "conversions.h"

namespace calc {
namespace {

// An unset member counts as 0 in the formulas.
double Value(const std::optional<double>& member) {
  return member.value_or(0.0);
}

// Between the fields a value that is missing travels as NaN: a sum or product with it is missing
// too, and it shows as empty text, just as a missing value leaves its field. A NaN computed from
// numbers (an infinite count times no thickness) shows as empty text already. Plain doubles also
// stay in registers, where optional ones are copied through memory between the steps.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A washer total needs both of its fields to read as numbers.
double Product(std::string_view count, std::string_view thickness) {
  const auto n = StrictNumber(count);
  const auto t = StrictNumber(thickness);
  return n && t ? *n * *t : kMissing;
}

// A result written straight into its field, with no string in between. An unset value leaves
// the field empty.
void Show(std::string& field, double value) {
  char buffer[kNumberTextCapacity];
  field.assign(buffer, WriteNumberText(value, buffer));
}
void Show(std::string& field, const std::optional<double>& value) {
  if (value) Show(field, *value);
}
void Show(std::optional<std::string>& field, const std::optional<double>& value) {
  Show(field.emplace(), value);
}

// What a result field reads back as: missing where it shows nothing.
double Shown(double value) {
  return std::isnan(value) ? kMissing : ShownValue(value).value_or(kMissing);
}

// Every member as a new KeisanOutputs has it, keeping the strings' room.
void Clear(KeisanOutputs& out) {
  for (std::string* text :
       {&out.Textatumit, &out.Label平W厚計, &out.LabelSW厚計, &out.Label平SW厚計, &out.Textboltl1,
        &out.Labelminlh, &out.Labelmaxlh}) {
    text->clear();
  }
  out.Textboltl2.reset();
  out.Textboltl3.reset();
  out.LabelinfoVisible = false;
  out.LabelinfoCaption.reset();
}

}  // namespace

KeisanOutputs KEISAN(const KeisanInputs& in, CalculationState& state) {
  KeisanOutputs out;
  KEISAN(in, state, out);
  return out;
}

void KEISAN(const KeisanInputs& in, CalculationState& state, KeisanOutputs& out) {
  Clear(out);

  state.ATU1 = LeadingNumber(in.Textatu1);
  state.ATU2 = LeadingNumber(in.Textatu2);
  state.ATU3 = LeadingNumber(in.Textatu3);
  state.ATU = (*state.ATU1 + *state.ATU2) + *state.ATU3;
  // A sum beyond the range of a double is no thickness: it shows as empty text and stays unset.
  if (!std::isfinite(*state.ATU)) state.ATU.reset();
  Show(out.Textatumit, state.ATU);

  const double flatTotal = Product(in.Textwkazu, in.Text平W厚);
  const double springTotal = Product(in.Textskazu, in.TextSW厚);
  Show(out.Label平W厚計, flatTotal);
  Show(out.LabelSW厚計, springTotal);

  // The combined total adds the two totals as shown, each read back from its text; with either
  // total missing there is nothing sensible to add.
  Show(out.Label平SW厚計, Shown(flatTotal) + Shown(springTotal));

  // The grip length reads the plate total back from its text and recomputes both washer totals.
  // A sum beyond the range of a double leaves it unset, as a missing part does.
  const double L1 = Shown(state.ATU.value_or(kMissing)) + (flatTotal + springTotal);
  state.ATUBOLT1 = std::isfinite(L1) ? std::optional(L1) : std::nullopt;
  Show(out.Textboltl1, state.ATUBOLT1);

  // Until the size list has reported anything there is no size to measure from.
  if (in.Textcb.empty()) return;

  // A cell that is a single member shows it as it is (empty while unset); inside a sum an unset
  // member counts as 0.
  const double P = Value(state.NPICH);
  const double NATU = Value(state.NATU);
  const double HNATU = Value(state.HNATU);
  const double CNATU = Value(state.CNATU);
  const double Boltd = Value(state.Boltd);
  const auto withL1 = [&](std::string& field, auto formula) {
    if (state.ATUBOLT1) Show(field, formula(*state.ATUBOLT1));
  };

  switch (state.NATTO.value_or(0)) {
    case kHexNut:
      Show(out.Textboltl3, 3 * P + NATU);
      withL1(out.Labelminlh, [&](double L1) { return 3 * P + (NATU + L1); });
      withL1(out.Labelmaxlh, [&](double L1) { return 10 * P + (2 * Boltd + (NATU + L1)); });
      Show(out.Textboltl2, state.NATU);
      break;
    case kCapNut:
      Show(out.Textboltl3, state.HNATU);
      withL1(out.Labelminlh, [&](double L1) { return 3 * P + L1; });
      withL1(out.Labelmaxlh, [&](double L1) { return HNATU + L1; });
      Show(out.Textboltl2, state.NATU);
      break;
    case kCutAnchor:
      if (CNATU == -1) {
        out.LabelinfoVisible = true;
        out.LabelinfoCaption = std::string(kNoAnchorMessage);
        out.Textboltl2 = std::string();
        out.Textboltl3 = std::string();
        break;
      }
      Show(out.Textboltl3, 10 * P + CNATU);
      withL1(out.Labelminlh, [&](double L1) { return 6 * P + L1; });
      withL1(out.Labelmaxlh, [&](double L1) { return 10 * P + (CNATU + L1); });
      Show(out.Textboltl2, state.CNATU);
      out.LabelinfoCaption = std::string();
      break;
    default:
      // No kind chosen yet: nothing kind-dependent to show.
      break;
  }
}

}  // namespace calc
