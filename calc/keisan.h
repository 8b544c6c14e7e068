#pragma once

// The bolt length calculation: from the texts of the input fields and the state to every text
// the window shows. The window only copies texts in and out.

#include <optional>
#include <string>
#include <string_view>

#include "calculation_state.h"
#include "translatable.h"

namespace calc {

// The context of the messages marked below, for looking them up.
inline constexpr std::string_view kMessagesContext = "Messages";

inline constexpr std::string_view kNoAnchorMessage =
    BOLTLEN_TEXT("Messages", "このサイズのカットアンカーはありません。");

struct KeisanInputs {
  std::string_view Textatu1;  // plate thicknesses, read leniently
  std::string_view Textatu2;
  std::string_view Textatu3;
  std::string_view Textwkazu;  // flat washer count, read strictly
  std::string_view Text平W厚;  // one flat washer
  std::string_view Textskazu;  // spring washer count
  std::string_view TextSW厚;   // one spring washer
  std::string_view Textcb;     // size index text; empty until the size list has reported
};

struct KeisanOutputs {
  std::string Textatumit;
  std::string Label平W厚計;
  std::string LabelSW厚計;
  std::string Label平SW厚計;
  std::string Textboltl1;
  // Unset means "left as it is": L2 and L3 keep their text until a size has been reported.
  std::optional<std::string> Textboltl2;
  std::optional<std::string> Textboltl3;
  std::string Labelminlh;
  std::string Labelmaxlh;
  bool LabelinfoVisible = false;
  std::optional<std::string> LabelinfoCaption;  // unset: caption left as it is

  friend bool operator==(const KeisanOutputs&, const KeisanOutputs&) = default;
};

// Recomputes every result. Writes ATU1..ATU3, ATU and ATUBOLT1 of the state; reads the rest.
// A washer field that does not read as a number leaves the results that need it empty
// (ATUBOLT1 unset); the other results are still computed.
KeisanOutputs KEISAN(const KeisanInputs& inputs, CalculationState& state);

// The same into outputs that already hold texts, which it replaces all: a bolt list computes a
// million joints into one set of strings instead of making and dropping a set per joint.
void KEISAN(const KeisanInputs& inputs, CalculationState& state, KeisanOutputs& outputs);

}  // namespace calc
