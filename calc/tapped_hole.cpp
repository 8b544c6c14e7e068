#include "tapped_hole.h"

#include <algorithm>

#include "conversions.h"

namespace calc {

const TappedMaterial* TappedMaterialNamed(std::string_view name) {
  const auto material = std::find_if(kTappedMaterials.begin(), kTappedMaterials.end(),
                                     [&](const TappedMaterial& m) { return m.name == name; });
  return material == kTappedMaterials.end() ? nullptr : &*material;
}

void AddTappedHole(const TappedHole& hole, const CalculationState& state, KeisanOutputs& out) {
  const std::optional<double> engagement =
      hole.engagement
          ? StrictNumber(*hole.engagement)
          : std::optional<double>(hole.material->engagementFactor * state.Boltd.value_or(0.0));
  const std::optional<double> depth =
      hole.threadDepth ? StrictNumber(*hole.threadDepth) : std::nullopt;
  out.LabelinfoCaption = std::string();

  // The bolt would bottom out before it has its engagement: no length fits.
  if (engagement && depth && *depth < *engagement) {
    out.LabelinfoVisible = true;
    out.LabelinfoCaption = std::string(kTooShallowMessage);
    out.Textboltl2 = std::string();
    out.Textboltl3 = std::string();
    return;
  }
  out.Textboltl3 = NumberText(engagement);
  out.Textboltl2 = NumberText(depth);
  if (!state.ATUBOLT1 || !engagement) return;
  const double L1 = *state.ATUBOLT1;
  out.Labelminlh = NumberText(L1 + *engagement);
  if (depth) out.Labelmaxlh = NumberText(L1 + *depth);
}

std::string TappedMinimumRule(const TappedHole& hole) {
  if (hole.engagement) return "最小長さ：ねじ込み長さ（指定値）で計算";
  return "最小長さ：ねじ込み長さ＝呼び径×" + std::string(hole.material->factorText) + "（" +
         std::string(hole.material->caption) + "）で計算";
}

std::string_view TappedMaximumRule(const TappedHole& hole) {
  return hole.threadDepth ? "最大長さ：めねじ深さまで" : "最大長さ：めねじ深さの指定なし";
}

}  // namespace calc
