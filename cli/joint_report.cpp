#include "joint_report.h"

#include <array>
#include <string_view>

#include "calc/conversions.h"
#include "calc/size_table.h"
#include "result_json.h"

namespace cli {
namespace {

// What the window writes beside the results for each kind, character for character.
struct KindCaptions {
  std::string_view type;
  std::string_view minimumRule;
  std::string_view maximumRule;
  std::string_view l3;
};

const KindCaptions& CaptionsFor(std::int16_t kind) {
  static constexpr std::array<KindCaptions, 3> kCaptions{{
      {"六角ナット１種の場合", "最小長さ：余長を3山で計算",
       "最大長さ：とりあえずダブルナット＋10山で計算", "  L3 (mm)  最小"},
      {" 六角袋ナット  ３形の場合", "最小長さ：ネジ部引掛りを3山で計算",
       "最大長さ：袋ナットの深さで決定", "  L3 (mm)  最大"},
      {"カットアンカーの場合", "最小長さ：ネジ部引掛りを6山で計算",
       "最大長さ：カットアンカーネジ長さ＋10山で計算", "  L3 (mm)  最大"},
  }};
  return kCaptions.at(static_cast<std::size_t>(kind - calc::kHexNut));
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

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
  const KindCaptions& captions = CaptionsFor(in.kind);
  const calc::WasherPresets presets = calc::PresetsForKind(in.kind);
  const calc::KeisanOutputs& out = result.outputs;
  Lines lines;

  lines.Add(captions.type);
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
    // No cut anchor for this size: the window shows the message and no lengths.
    lines.Add(message);
    return lines.Take();
  }
  lines.Add("  L2 (mm)  ネジ部", out.Textboltl2.value_or(""));
  lines.Add(captions.l3, out.Textboltl3.value_or(""));
  lines.Add("最小長さ", out.Labelminlh);
  lines.Add("最大長さ", out.Labelmaxlh);
  lines.Add(captions.minimumRule);
  lines.Add(captions.maximumRule);
  if (result.stock) AddStockLines(lines, *result.stock);
  return lines.Take();
}

std::string JointJson(const JointResult& result) {
  JsonObject object(true);
  AppendResultJson(object, &result);
  return object.Take() + '\n';
}

}  // namespace cli
