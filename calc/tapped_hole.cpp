#include "tapped_hole.h"

#include <algorithm>

#include "conversions.h"
#include "typed_names.h"

namespace calc {

const TappedMaterial* TappedMaterialNamed(std::string_view name) {
  const auto named = [](std::string_view text) -> const TappedMaterial* {
    const auto material = std::find_if(kTappedMaterials.begin(), kTappedMaterials.end(),
                                       [&](const TappedMaterial& m) { return m.name == text; });
    return material == kTappedMaterials.end() ? nullptr : &*material;
  };
  if (const TappedMaterial* plain = named(name)) return plain;
  return named(FoldedName(name));
}

const EngagementFactor* EngagementFactorFor(const TappedMaterial& material,
                                            std::optional<std::size_t> strengthClass) {
  const EngagementFactor& factor =
      strengthClass ? material.byClass.at(*strengthClass) : material.common;
  return factor.text.empty() ? nullptr : &factor;
}

std::optional<std::size_t> StrengthClassNamed(std::string_view name) {
  const std::string folded = FoldedName(name);
  const auto named = std::find(kStrengthClasses.begin(), kStrengthClasses.end(), folded);
  if (named == kStrengthClasses.end()) return std::nullopt;
  return static_cast<std::size_t>(named - kStrengthClasses.begin());
}

void AddTappedHole(const TappedHole& hole, const CalculationState& state, KeisanOutputs& out) {
  out.LabelinfoCaption = std::string();
  const auto refuse = [&](std::string_view message) {
    out.LabelinfoVisible = true;
    out.LabelinfoCaption = std::string(message);
    out.Textboltl2 = std::string();
    out.Textboltl3 = std::string();
  };
  const EngagementFactor* factor = EngagementFactorFor(*hole.material, hole.strengthClass);
  // A given engagement needs no factor; without one, the table must have the pair.
  if (!hole.engagement && !factor) {
    return refuse(hole.strengthClass ? kNotInClassTableMessage : kNeedsStrengthClassMessage);
  }
  const std::optional<double> engagement =
      hole.engagement ? StrictNumber(*hole.engagement)
                      : std::optional<double>(factor->value * state.Boltd.value_or(0.0));
  const std::optional<double> depth =
      hole.threadDepth ? StrictNumber(*hole.threadDepth) : std::nullopt;

  // The bolt would bottom out before it has its engagement: no length fits.
  if (engagement && depth && *depth < *engagement) return refuse(kTooShallowMessage);
  out.Textboltl3 = NumberText(engagement);
  out.Textboltl2 = NumberText(depth);
  if (!state.ATUBOLT1 || !engagement) return;
  const double L1 = *state.ATUBOLT1;
  const double endThread = kEndIncompleteThreadPitches * state.NPICH.value_or(0.0);
  out.Labelminlh = NumberText(L1 + *engagement + endThread);
  if (depth) out.Labelmaxlh = NumberText(L1 + *depth - endThread);
}

std::string TappedMinimumRule(const TappedHole& hole, TextLookup lookup) {
  const EngagementFactor* factor = EngagementFactorFor(*hole.material, hole.strengthClass);
  if (hole.engagement || !factor)
    return std::string(
        lookup(kTappedHoleContext,
               BOLTLEN_TEXT("TappedHole", "最小長さ：ねじ込み長さ（指定値）＋2P で計算")));
  const std::string_view material = lookup(kTappedHoleContext, hole.material->shortCaption);
  if (hole.strengthClass) {
    // %1 the factor, %2 the material, %3 the bolt's strength class.
    return WithArguments(
        lookup(kTappedHoleContext,
               BOLTLEN_TEXT("TappedHole",
                            "最小長さ：ねじ込み長さ＝呼び径×%1（%2、強度区分 %3）＋2P で計算")),
        {factor->text, material, kStrengthClasses[*hole.strengthClass]});
  }
  // %1 the factor, %2 the material.
  return WithArguments(
      lookup(kTappedHoleContext,
             BOLTLEN_TEXT("TappedHole", "最小長さ：ねじ込み長さ＝呼び径×%1（%2）＋2P で計算")),
      {factor->text, lookup(kTappedHoleContext, hole.material->caption)});
}

std::string EngagementTableRow(const TappedHole& hole, TextLookup lookup) {
  if (hole.engagement || !hole.strengthClass) return {};
  const EngagementFactor* factor = EngagementFactorFor(*hole.material, hole.strengthClass);
  if (!factor) return {};
  // %1 the material as the table names it, %2 its tensile strength, %3 the class, %4 the factor.
  return WithArguments(
      lookup(kTappedHoleContext,
             BOLTLEN_TEXT(
                 "TappedHole",
                 "ねじ込み長さの表：Bossard 推奨値（並目）、%1、Rm %2 N/mm²、強度区分 %3：%4d")),
      {lookup(kTappedHoleContext, hole.material->caption), hole.material->tensileStrength,
       kStrengthClasses[*hole.strengthClass], factor->text});
}

std::string_view TappedMaximumRule(const TappedHole& hole, TextLookup lookup) {
  return lookup(kTappedHoleContext,
                hole.threadDepth ? BOLTLEN_TEXT("TappedHole", "最大長さ：めねじ深さ−2P まで")
                                 : BOLTLEN_TEXT("TappedHole", "最大長さ：めねじ深さの指定なし"));
}

}  // namespace calc
