#include "joint_report.h"

#include <array>
#include <string_view>

#include "calc/conversions.h"
#include "calc/fastening_kinds.h"
#include "calc/size_table.h"
#include "result_json.h"
#include "text.h"

namespace cli {
namespace {

// Columns on a terminal: every caption character outside ASCII is a full-width one.
std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      width += 1;
    } else if ((byte & 0xC0) != 0x80) {
      width += 2;  // the lead byte of a multi-byte character
    }
  }
  return width;
}

class Lines {
 public:
  void Add(std::string_view caption, std::string_view value) {
    constexpr std::size_t kValueColumn = 22;
    caption = Trimmed(caption);
    text_ += caption;
    const std::size_t width = DisplayWidth(caption);
    text_.append(width < kValueColumn ? kValueColumn - width : 1, ' ');
    text_ += value;
    text_ += '\n';
  }
  void Add(std::string_view line) {
    text_ += Trimmed(line);
    text_ += '\n';
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

void AddStockLines(Lines& lines, const calc::StockLengths& stock) {
  if (stock.recommended) {
    lines.Add("推奨長さ", std::to_string(*stock.recommended) + " mm");
    std::string list;
    AppendStockList(list, stock, ", ");
    lines.Add("規格長さ", list);
    for (const int length : stock.inRange) {
      if (!stock.IsFullyThreaded(length)) {
        lines.Add("* 全ねじの通常範囲外（半ねじ品または受注生産）");
        break;
      }
    }
  } else if (stock.shortestAboveMinimum) {
    lines.Add("規格長さ", "範囲内になし");
    lines.Add("最小長さを超える最短", std::to_string(*stock.shortestAboveMinimum) + " mm");
  } else {
    lines.Add("規格長さ", "範囲内になし（最小長さを超える規格長さもなし）");
  }
}

}  // namespace

std::string JointText(const calc::JointInputs& in, const JointResult& result) {
  const calc::SizeRow& row = calc::kSizeTable.at(in.sizeIndex);
  // The window's captions for the kind, character for character.
  const calc::FasteningKind& kind = calc::FasteningKindFor(in.kind);
  const calc::WasherPresets& presets = kind.presets;
  const calc::KeisanOutputs& out = result.outputs;
  Lines lines;

  lines.Add(kind.Labeltype);
  lines.Add("ボルトサイズ", row.text);
  lines.Add("ピッチ並目", calc::NumberText(row.NPICH));
  const std::array<std::pair<std::string_view, std::string_view>, 3> plates{{
      {"締める厚さ 1 (mm)", in.plate1},
      {"締める厚さ 2 (mm)", in.plate2},
      {"締める厚さ 3(mm)", in.plate3},
  }};
  for (const auto& [caption, plate] : plates) {
    if (!plate.empty()) lines.Add(caption, plate);
  }
  lines.Add("平W 枚数", in.flatWashers.value_or(calc::IntegerText(presets.flatWashers)));
  lines.Add("平W厚/枚  mm", in.flatWasherThickness.value_or(calc::NumberText(row.HATU)));
  lines.Add("スプリング W 枚数",
            in.springWashers.value_or(calc::IntegerText(presets.springWashers)));
  lines.Add("SW厚/枚  mm", in.springWasherThickness.value_or(calc::NumberText(row.SATU)));

  lines.Add("締める厚さ計", out.Textatumit);
  lines.Add("平W厚合計  mm", out.Label平W厚計);
  lines.Add("SW厚合計  mm", out.LabelSW厚計);
  lines.Add("平＋SW厚合計  mm", out.Label平SW厚計);
  lines.Add("L1 (mm)", out.Textboltl1);

  const std::string_view message = ShownMessage(out);
  if (!message.empty()) {
    // No cut anchor for this size, or a tapped hole shallower than the engagement: the message
    // and no lengths.
    lines.Add(message);
    return lines.Take();
  }
  lines.Add(kind.Labelboltl2, out.Textboltl2.value_or(""));
  lines.Add(kind.Labelboltl3, out.Textboltl3.value_or(""));
  lines.Add("最小長さ", out.Labelminlh);
  lines.Add("最大長さ", out.Labelmaxlh);
  lines.Add(calc::MinimumRule(in));
  lines.Add(calc::MaximumRule(in));
  if (result.stock) AddStockLines(lines, *result.stock);
  return lines.Take();
}

std::string JointJson(const calc::JointInputs& in, const JointResult& result) {
  JsonObject object(true);
  AppendResultJson(object, &result);
  if (in.kind == calc::kTappedHole) {
    object.String("material", in.tapped.material->name);
    if (in.tapped.engagement) {
      object.Null("engagement_factor");
    } else {
      object.Number("engagement_factor", calc::NumberText(in.tapped.material->engagementFactor));
    }
  }
  return object.Take() + '\n';
}

}  // namespace cli
