#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "main_window.h"
#include "ui/main/colours.h"
#include "ui/toolkit/control_table.h"
#include "ui/toolkit/controls_by_name.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/line_shape.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/text_field.h"
#include "ui/toolkit/translated.h"
#include "version.h"

using namespace colours;
using toolkit::Align;
using toolkit::Control;
using toolkit::ControlRow;
using toolkit::Gothic;
using toolkit::GothicBold;
using toolkit::Kind;
using toolkit::kWindowFont;
using toolkit::LineRow;

namespace {

// Boxes are Left, Top, Width, Height in twips from the top-left corner of the client area.
// Captions in words are marked for translation; the English has to fit the same boxes.

// The title band writes the one configured version, so that the window cannot show another
// number than the About box and --version.
constexpr auto kVersionCaption = [] {
  constexpr std::string_view prefix = "Ver  ";
  constexpr std::string_view version = boltlen::kVersion;
  std::array<char, prefix.size() + version.size()> caption{};
  std::copy(version.begin(), version.end(),
            std::copy(prefix.begin(), prefix.end(), caption.begin()));
  return caption;
}();

// clang-format off
// Title band, at the top of the window.
constexpr ControlRow kTitleBand[] = {
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "もふらん くん"), 60, 60, 1575, 315, Gothic(11.25), {.text = kBlack}, Align::Centre},
    {"LabelT1", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "簡単"), 2220, 240, 975, 315, Gothic(14.25), {.text = kBlack}, Align::Centre},
    {"LabelTitl", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ボルト 長さ 設計"), 3060, 120, 3375, 495, Gothic(21.75), {.text = kBlack}, Align::Centre},
    {"LabelT2", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "プログラム"), 6420, 240, 1395, 315, Gothic(14.25), {.text = kBlack}, Align::Centre},
    {"Label6", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "（ぱぴとろ）"), 8280, 360, 1215, 255, kWindowFont, {.text = kBlack}, Align::Centre},
    {"LabelVer", Kind::Label, std::string_view(kVersionCaption.data(), kVersionCaption.size()), 9240, 60, 1575, 255, kWindowFont, {.text = kBlack}, Align::Centre},
};

// Nut kind selection, top left. The caption labels overlap the top 135 twips of their drawings;
// Shapenatto marks the chosen drawing and is moved when the kind changes.
constexpr ControlRow kNutKindSelection[] = {
    {"Labelナット選択", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ナット種類を選択　（図をクリック）"), 180, 720, 8235, 375, GothicBold(15.75), {.text = kBlack, .back = kLavender}, Align::Centre},
    {"LabelNut1", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "六角ナット１種"), 540, 1140, 1635, 255, Gothic(11.25), {.text = kNavy, .back = kLightPink}, Align::Centre},
    {"LabelHukuro", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "袋ナット３形"), 3300, 1140, 1635, 255, Gothic(11.25), {.text = kNavy, .back = kPaleYellow}, Align::Centre},
    {"LabelCut", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "カットアンカー"), 6060, 1140, 1635, 255, Gothic(11.25), {.text = kNavy, .back = kPaleYellow}, Align::Centre},
    {"Imageナット", Kind::Picture, ":/pictures/hex_nut.svg", 180, 1260, 2475, 3645, kWindowFont, {}},
    {"Image袋ナット", Kind::Picture, ":/pictures/cap_nut.svg", 2880, 1260, 2475, 3645, kWindowFont, {}},
    {"Imagecutanchor", Kind::Picture, ":/pictures/cut_anchor.svg", 5580, 1260, 2820, 3645, kWindowFont, {}},
    {"Shapenatto", Kind::Rectangle, "", 660, 1260, 2475, 3615, kWindowFont, {.border = kDarkRed, .borderWidth = 5}},
};

// Thickness inputs, middle left, inside Shape3.
constexpr ControlRow kThicknessInputs[] = {
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "締める厚さ 1 (mm)"), 3000, 5160, 1815, 255, Gothic(9.75), {.text = kNavy}, Align::Left},
    {"Textatu1", Kind::TextField, "", 2880, 5400, 1695, 495, GothicBold(15.75), {.back = kLightYellow}, Align::Right},
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "締める厚さ 2 (mm)"), 3000, 6240, 1695, 255, kWindowFont, {.text = kNavy}, Align::Left},
    {"Textatu2", Kind::TextField, "", 2880, 6480, 1695, 495, GothicBold(15.75), {.back = kMenuColour}, Align::Right},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "締める厚さ 3(mm)"), 3000, 7440, 1695, 255, kWindowFont, {.text = kNavy}, Align::Left},
    {"Textatu3", Kind::TextField, "", 2880, 7680, 1695, 495, GothicBold(15.75), {.back = kMenuColour}, Align::Right},
    {"ImageAtumi", Kind::Picture, ":/pictures/thickness.svg", 4740, 6780, 1890, 1530, kWindowFont, {}},
    {"Labelatumit", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "締める厚さ計"), 6840, 7440, 1395, 375, Gothic(11.25), {.text = kNavy, .transparent = true}, Align::Centre},
    {"Textatumit", Kind::TextField, "0", 6720, 7740, 1515, 495, GothicBold(15.75), {.back = kPaleYellow}, Align::Centre},
};

// On-screen keypad, middle, inside Shape3: the display with BS and C; the transfer key and 1 to 5;
// a double-width 0, then 6 to 9 and the point.
constexpr ControlRow kKeypad[] = {
    {"Readout", Kind::Label, "0.", 4920, 5340, 2400, 375, GothicBold(12), {.text = kBlack, .back = kYellow, .sunken = true}, Align::Right},
    {"Bs", Kind::Button, "BS", 7320, 5340, 480, 360, kWindowFont, {}},
    {"Cancel", Kind::Button, "C", 7800, 5340, 480, 360, kWindowFont, {}},
    {"Command入力", Kind::Button, QT_TRANSLATE_NOOP("Form入力1", "←入力"), 4920, 5700, 975, 495, GothicBold(11.25), {}},
    {"Number(1)", Kind::Button, "1", 5880, 5700, 480, 480, Gothic(12), {}},
    {"Number(2)", Kind::Button, "2", 6360, 5700, 480, 480, Gothic(12), {}},
    {"Number(3)", Kind::Button, "3", 6840, 5700, 480, 480, Gothic(12), {}},
    {"Number(4)", Kind::Button, "4", 7320, 5700, 480, 480, Gothic(12), {}},
    {"Number(5)", Kind::Button, "5", 7800, 5700, 480, 480, Gothic(12), {}},
    {"Number(0)", Kind::Button, "0", 4920, 6180, 960, 480, Gothic(12), {}},
    {"Number(6)", Kind::Button, "6", 5880, 6180, 480, 480, Gothic(12), {}},
    {"Number(7)", Kind::Button, "7", 6360, 6180, 480, 480, Gothic(12), {}},
    {"Number(8)", Kind::Button, "8", 6840, 6180, 480, 480, Gothic(12), {}},
    {"Number(9)", Kind::Button, "9", 7320, 6180, 480, 480, Gothic(12), {}},
    {"Decimal", Kind::Button, QT_TRANSLATE_NOOP("Form入力1", "．"), 7800, 6180, 480, 480, GothicBold(14.25), {}},
};

// Bolt size and washers, right column, inside Shape1.
constexpr ControlRow kSizeAndWashers[] = {
    {"Labelkaju", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ボルトサイズ"), 8520, 840, 1815, 375, GothicBold(14.25), {.text = kNavy, .transparent = true}, Align::Left},
    {"Labelピッチ", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ピッチ並目"), 10140, 780, 675, 495, Gothic(11.25), {.text = kWhite, .back = kTeal}, Align::Centre},
    {"Combom", Kind::DropDownList, "input  M", 8520, 1260, 1575, 405, Gothic(14.25), {.back = kPink}},
    {"Textピッチ", Kind::TextField, "", 10080, 1260, 675, 375, Gothic(12), {}, Align::Centre},
    {"Labelinfo", Kind::Label, "", 8520, 1800, 2295, 1035, Gothic(14.25), {.back = kPeach, .sunken = true, .hidden = true}, Align::Left},
    {"Labelkajumo", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "平W 枚数"), 8520, 2880, 1095, 495, Gothic(11.25), {.text = kWhite, .back = kBlue}, Align::Left},
    {"Labelkajumage", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "スプリング W 枚数"), 9600, 2880, 1155, 495, Gothic(11.25), {.text = kWhite, .back = kBlue}, Align::Left},
    {"Textwkazu", Kind::TextField, "0", 8520, 3360, 1095, 450, GothicBold(14.25), {.back = kLightYellow}, Align::Centre},
    {"Textskazu", Kind::TextField, "0", 9600, 3360, 1155, 450, GothicBold(14.25), {.back = kLightYellow}, Align::Centre},
    {"Label平W厚", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "平W厚/枚  mm"), 8520, 3840, 1095, 435, Gothic(11.25), {.back = kGreen}, Align::Centre},
    {"LabelSW厚", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "SW厚/枚  mm"), 9600, 3840, 1155, 435, Gothic(11.25), {.back = kBrightGreen}, Align::Centre},
    {"Text平W厚", Kind::TextField, "0", 8520, 4260, 1095, 435, Gothic(14.25), {.back = kLightYellow}, Align::Centre},
    {"TextSW厚", Kind::TextField, "0", 9600, 4260, 1155, 435, Gothic(14.25), {.back = kLightYellow}, Align::Centre},
    {"Label平W厚計", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "平W厚合計  mm"), 8520, 4740, 1095, 435, Gothic(14.25), {.back = kWhite}, Align::Centre},
    {"LabelSW厚計", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "SW厚合計  mm"), 9660, 4740, 1095, 435, Gothic(14.25), {.back = kWhite}, Align::Centre},
    {"Label平SW厚計", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "平＋SW厚合計  mm"), 8880, 5640, 1455, 435, Gothic(14.25), {.back = kWhite}, Align::Centre},
    {"Labelboltl1", Kind::Label, "L1 (mm)", 8880, 6780, 1455, 315, Gothic(12), {.back = kLightYellow}, Align::Centre},
    {"Textboltl1", Kind::TextField, "", 8820, 7080, 1575, 495, Gothic(15.75), {}, Align::Centre},
};

// Bolt length results, left and bottom.
constexpr ControlRow kResults[] = {
    {"Labeltype", Kind::Label, "", 240, 5280, 2475, 975, GothicBold(18), {.back = kPink}, Align::Centre},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ボルトの長さ"), 240, 6600, 2475, 375, GothicBold(15.75), {}, Align::Centre},
    {"Labeljmage", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "最小長さ"), 360, 7140, 1095, 315, GothicBold(12), {.text = kBlack, .transparent = true}, Align::Left},
    {"Labeljtawami", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "最大長さ"), 1740, 7140, 1095, 375, GothicBold(12), {.text = kBlack, .transparent = true}, Align::Left},
    {"Labelminlh", Kind::Label, "", 240, 7560, 1095, 615, Gothic(14.25), {.back = kLightOrange, .sunken = true}, Align::Centre},
    {"Label面積", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "～"), 1260, 7680, 615, 375, GothicBold(20.25), {.transparent = true}, Align::Left},
    {"Labelmaxlh", Kind::Label, "", 1620, 7560, 1095, 615, Gothic(14.25), {.back = kLightOrange, .sunken = true}, Align::Centre},
    {"Labelsaishou", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "最小長さ："), 300, 8580, 4515, 255, Gothic(11.25), {}, Align::Left},
    {"Labelsaidai", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "最大長さ："), 300, 9000, 4575, 255, Gothic(11.25), {}, Align::Left},
    {"Labelboltl3", Kind::Label, "L3 (mm)", 5100, 8460, 1275, 495, Gothic(12), {.back = kLightYellow}, Align::Centre},
    {"Textboltl3", Kind::TextField, "", 5100, 8940, 1275, 375, Gothic(12), {}, Align::Centre},
    {"Labelboltl2", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "  L2 (mm)  ネジ部"), 6480, 8460, 1155, 495, Gothic(12), {.back = kLightYellow}, Align::Centre},
    {"Textboltl2", Kind::TextField, "", 6420, 8940, 1215, 375, Gothic(12), {}, Align::Centre},
};

// Buttons, bottom right.
constexpr ControlRow kButtons[] = {
    {"CmdPrin", Kind::Button, QT_TRANSLATE_NOOP("Form入力1", "印刷"), 7800, 8880, 975, 495, kWindowFont, {}},
    {"Commandend", Kind::Button, QT_TRANSLATE_NOOP("Form入力1", "おわり"), 8820, 8880, 1815, 495, Gothic(12), {}},
};

// Frames: 2-pixel outlines in the standard text colour with a transparent inside.
constexpr ControlRow kFrames[] = {
    {"Shape1", Kind::Rectangle, "", 8460, 720, 2415, 7695, kWindowFont, {.borderWidth = 2}},
    {"Shape2", Kind::Rectangle, "", 6660, 7320, 1695, 975, kWindowFont, {.borderWidth = 2}},
    {"Shape3", Kind::Rectangle, "", 2760, 5040, 5655, 3375, kWindowFont, {.borderWidth = 2}},
    {"Shape4", Kind::Rectangle, "", 180, 5040, 2595, 3375, kWindowFont, {.borderWidth = 2}},
};

// Controls that are not shown. Textcb carries the picked size from Combom to the size table.
constexpr ControlRow kHiddenControls[] = {
    {"Textcb", Kind::TextField, "", 3540, 8700, 495, 375, Gothic(11.25), {.back = kLightGreen, .hidden = true}, Align::Left},
};

// Lines: Line8 rules off the title band; the others, in the right column, link the washer totals
// and the plate total to L1.
constexpr LineRow kLines[] = {
    {"Line8", 60, 600, 10860, 600},
    {"Line1", 9060, 5280, 9300, 5580},
    {"Line2", 10260, 5280, 10020, 5580},
    {"Line3", 9600, 6180, 9600, 6660},
    {"Line6", 9600, 6660, 9780, 6540},
    {"Line4", 9600, 7620, 9600, 8040},
    {"Line7", 9600, 7620, 9420, 7740},
    {"Line5", 9600, 8040, 8460, 8040},
};
// clang-format on

// Labels, pictures, rectangles and lines from front to back. Text fields, buttons and the list
// lie above all of them.
constexpr std::string_view kFrontToBack[] = {
    "Line8",         "Label6",          "Shape1",       "LabelT1",        "LabelT2",
    "LabelVer",      "Label5",          "LabelTitl",    "Line7",          "Line6",
    "LabelCut",      "LabelHukuro",     "LabelNut1",    "Line5",          "Line4",
    "Line3",         "Line2",           "Line1",        "Label平SW厚計",  "LabelSW厚計",
    "Label平W厚計",  "Labelsaidai",     "Labelsaishou", "Labelboltl3",    "Labelboltl2",
    "Shapenatto",    "Imageナット",     "ImageAtumi",   "Label4",         "Labeltype",
    "Label3",        "Shape4",          "Shape3",       "Shape2",         "Labeljmage",
    "Labelminlh",    "Labelナット選択", "Labelmaxlh",   "Labelinfo",      "Readout",
    "Image袋ナット", "Labelkaju",       "Labelkajumo",  "Labelkajumage",  "Labelピッチ",
    "Labeljtawami",  "Labelatumit",     "Label平W厚",   "LabelSW厚",      "Label面積",
    "Labelboltl1",   "Label2",          "Label1",       "Imagecutanchor",
};

// The Tab key visits these in this order and wraps from the last to the first. The window opens
// with the focus on the first, "おわり".
constexpr std::string_view kTabOrder[] = {
    "Commandend", "Textboltl1", "TextSW厚",    "Text平W厚",  "Textatumit", "Textピッチ",
    "Textskazu",  "Textwkazu",  "Command入力", "Number(7)",  "Number(8)",  "Number(9)",
    "Cancel",     "Number(4)",  "Number(5)",   "Number(6)",  "Number(1)",  "Number(2)",
    "Number(3)",  "Number(0)",  "Decimal",     "Bs",         "Combom",     "Textatu1",
    "Textatu2",   "Textatu3",   "Textboltl2",  "Textboltl3", "CmdPrin",
};

// What screen readers announce for controls whose caption does not say what they are.
struct AccessibleName {
  std::string_view name;
  std::string_view accessible;
};

constexpr AccessibleName kAccessibleNames[] = {
    {"Textatu1", QT_TRANSLATE_NOOP("Form入力1", "締める厚さ 1 (mm)")},
    {"Textatu2", QT_TRANSLATE_NOOP("Form入力1", "締める厚さ 2 (mm)")},
    {"Textatu3", QT_TRANSLATE_NOOP("Form入力1", "締める厚さ 3 (mm)")},
    {"Textatumit", QT_TRANSLATE_NOOP("Form入力1", "締める厚さ計 (mm)")},
    {"Readout", QT_TRANSLATE_NOOP("Form入力1", "テンキーの表示")},
    {"Cancel", QT_TRANSLATE_NOOP("Form入力1", "テンキーのクリア")},
    {"Bs", QT_TRANSLATE_NOOP("Form入力1", "テンキーの一字消去")},
    {"Decimal", QT_TRANSLATE_NOOP("Form入力1", "小数点")},
    {"Command入力", QT_TRANSLATE_NOOP("Form入力1", "厚さ欄へ入力")},
    {"Combom", QT_TRANSLATE_NOOP("Form入力1", "ボルトサイズ")},
    {"Textピッチ", QT_TRANSLATE_NOOP("Form入力1", "ピッチ並目 (mm)")},
    {"Labelinfo", QT_TRANSLATE_NOOP("Form入力1", "お知らせ")},
    {"Textwkazu", QT_TRANSLATE_NOOP("Form入力1", "平W 枚数")},
    {"Textskazu", QT_TRANSLATE_NOOP("Form入力1", "スプリング W 枚数")},
    {"Text平W厚", QT_TRANSLATE_NOOP("Form入力1", "平W厚/枚 (mm)")},
    {"TextSW厚", QT_TRANSLATE_NOOP("Form入力1", "SW厚/枚 (mm)")},
    {"Label平W厚計", QT_TRANSLATE_NOOP("Form入力1", "平W厚合計 (mm)")},
    {"LabelSW厚計", QT_TRANSLATE_NOOP("Form入力1", "SW厚合計 (mm)")},
    {"Label平SW厚計", QT_TRANSLATE_NOOP("Form入力1", "平＋SW厚合計 (mm)")},
    {"Textboltl1", QT_TRANSLATE_NOOP("Form入力1", "L1 (mm)")},
    {"Textboltl2", QT_TRANSLATE_NOOP("Form入力1", "L2 (mm) ネジ部")},
    {"Textboltl3", QT_TRANSLATE_NOOP("Form入力1", "L3 (mm)")},
    {"Labelminlh", QT_TRANSLATE_NOOP("Form入力1", "最小長さ (mm)")},
    {"Labelmaxlh", QT_TRANSLATE_NOOP("Form入力1", "最大長さ (mm)")},
    {"Labeltype", QT_TRANSLATE_NOOP("Form入力1", "ナット種類")},
    {"Imageナット", QT_TRANSLATE_NOOP("Form入力1", "六角ナット１種の図")},
    {"Image袋ナット", QT_TRANSLATE_NOOP("Form入力1", "袋ナット３形の図")},
    {"Imagecutanchor", QT_TRANSLATE_NOOP("Form入力1", "カットアンカーの図")},
    {"ImageAtumi", QT_TRANSLATE_NOOP("Form入力1", "締める厚さ 1 2 3 の図")},
};

// What a screen reader says of a result after its name: that the window works it out, and its unit.
constexpr const char* kResultDescription = QT_TRANSLATE_NOOP("Form入力1", "計算結果（単位 mm）");
constexpr std::string_view kResultFields[] = {
    "Textatumit", "Label平W厚計", "LabelSW厚計", "Label平SW厚計", "Textboltl1",
    "Textboltl2", "Textboltl3",   "Labelminlh",  "Labelmaxlh",
};
constexpr AccessibleName kOtherDescriptions[] = {
    {"Textピッチ", QT_TRANSLATE_NOOP("Form入力1", "ボルトサイズから（単位 mm）")},
};

// clang-format off
// The extension panel, to the right of the window's own client area (10905 twips wide), which
// the window widens by kPanelWidth to show. Its controls start hidden. The button that opens it
// lies in free space of the window, under the frame of the right column, left of "おわり".
constexpr ControlRow kPanelButton =
    {"CmdPanel", Kind::Button, QT_TRANSLATE_NOOP("Form入力1", "拡張 ▶"), 9420, 8475, 1215, 360, kWindowFont, {}};
constexpr ControlRow kPanel[] = {
    {"Labelめねじ選択", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "めねじ（タップ穴）　（図をクリック）"), 11085, 720, 6840, 375, GothicBold(12), {.text = kBlack, .back = kLavender, .hidden = true}, Align::Centre},
    {"Labelめねじ", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "めねじ（タップ穴）"), 11175, 1140, 2295, 255, Gothic(11.25), {.text = kNavy, .back = kPaleYellow, .hidden = true}, Align::Centre},
    {"Imageめねじ", Kind::Picture, ":/pictures/tapped_hole.svg", 11085, 1260, 2475, 3645, kWindowFont, {.hidden = true}},
    {"Label材質", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "めねじ側の材質"), 13740, 1260, 4185, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Combo材質", Kind::Choice, "", 13740, 1545, 2700, 405, Gothic(12), {.hidden = true}},
    {"Labelねじ込み", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ねじ込み長さ (mm)"), 13740, 2070, 2160, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Textねじ込み", Kind::TextField, "", 13740, 2355, 1800, 450, GothicBold(14.25), {.back = kLightYellow, .hidden = true}, Align::Right},
    {"Label強度区分", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ボルトの強度区分"), 15900, 2070, 2025, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Combo強度区分", Kind::Choice, "", 15900, 2355, 2025, 405, Gothic(12), {.hidden = true}},
    {"Labelめねじ深さ", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "めねじ深さ (mm)"), 13740, 2940, 4185, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Textめねじ深さ", Kind::TextField, "", 13740, 3225, 1800, 450, GothicBold(14.25), {.back = kLightYellow, .hidden = true}, Align::Right},
    // While a set is chosen, its size and results, in place of the tapped hole's fields and
    // after them in the focus order, which follows the order the controls are made in.
    {"Label高力サイズ", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ボルトサイズ"), 13740, 1260, 2025, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Combo高力サイズ", Kind::Choice, "", 13740, 1545, 1800, 405, Gothic(12), {.hidden = true}},
    {"Label締付け長さ", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "締付け長さ (mm)"), 15900, 1260, 2025, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Text締付け長さ", Kind::TextField, "", 15900, 1545, 1800, 450, GothicBold(14.25), {.hidden = true}, Align::Centre},
    {"Labelボルト長さ", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "ボルト長さ (mm)"), 13740, 2070, 2160, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Textボルト長さ", Kind::TextField, "", 13740, 2355, 1800, 450, GothicBold(14.25), {.back = kLightOrange, .hidden = true}, Align::Centre},
    {"Label次の長さ", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "5 mm 長い長さ"), 15900, 2070, 2025, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Text次の長さ", Kind::TextField, "", 15900, 2355, 1800, 450, GothicBold(14.25), {.hidden = true}, Align::Centre},
    {"Label余長", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "余長 (mm)"), 13740, 2940, 2160, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Text余長", Kind::TextField, "", 13740, 3225, 1800, 450, GothicBold(14.25), {.hidden = true}, Align::Centre},
    {"Label余長山", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "余長 (山)"), 15900, 2940, 2025, 255, Gothic(11.25), {.text = kNavy, .hidden = true}, Align::Left},
    {"Text余長山", Kind::TextField, "", 15900, 3225, 1800, 450, GothicBold(14.25), {.hidden = true}, Align::Centre},
    {"Label注文", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "注文するボルト"), 13740, 3870, 4185, 300, GothicBold(11.25), {.text = kBlack, .hidden = true}, Align::Left},
    {"Label推奨", Kind::Label, "", 13740, 4200, 4185, 720, GothicBold(15.75), {.text = kBlack, .back = kLightOrange, .sunken = true, .hidden = true}, Align::Centre},
    {"Label規格長さ", Kind::Label, "", 11085, 5025, 9210, 840, Gothic(11.25), {.hidden = true}, Align::Left},
    {"Frameorderlist", Kind::Frame, "", 11085, 5955, 9210, 3375, kWindowFont, {.hidden = true}},
    // The high-strength sets' drawings, in a column of their own at the right.
    {"Label高力選択", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "高力ボルト"), 18045, 720, 2250, 375, GothicBold(12), {.text = kBlack, .back = kLavender, .hidden = true}, Align::Centre},
    {"Label高力六角", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "高力六角 F10T"), 18135, 1140, 2070, 255, Gothic(11.25), {.text = kNavy, .back = kPaleYellow, .hidden = true}, Align::Centre},
    {"Image高力六角", Kind::Picture, ":/pictures/hs_hexagon_set.svg", 18045, 1260, 2250, 1740, kWindowFont, {.hidden = true}},
    {"Labelトルシア", Kind::Label, QT_TRANSLATE_NOOP("Form入力1", "トルシア形 S10T"), 18135, 3045, 2070, 255, Gothic(11.25), {.text = kNavy, .back = kPaleYellow, .hidden = true}, Align::Centre},
    {"Imageトルシア", Kind::Picture, ":/pictures/hs_torque_shear_set.svg", 18045, 3165, 2250, 1740, kWindowFont, {.hidden = true}},
};
// clang-format on

struct PanelPlaceholder {
  std::string_view name;
  std::string_view placeholder;
};
constexpr PanelPlaceholder kPanelPlaceholders[] = {
    {"Textねじ込み", QT_TRANSLATE_NOOP("Form入力1", "材質から")},
    {"Textめねじ深さ", QT_TRANSLATE_NOOP("Form入力1", "指定なし")},
};

constexpr AccessibleName kPanelAccessibleNames[] = {
    {"Imageめねじ", QT_TRANSLATE_NOOP("Form入力1", "めねじ（タップ穴）の図")},
    {"Combo材質", QT_TRANSLATE_NOOP("Form入力1", "めねじ側の材質")},
    {"Textねじ込み", QT_TRANSLATE_NOOP("Form入力1", "ねじ込み長さ (mm)")},
    {"Combo強度区分", QT_TRANSLATE_NOOP("Form入力1", "ボルトの強度区分")},
    {"Textめねじ深さ", QT_TRANSLATE_NOOP("Form入力1", "めねじ深さ (mm)")},
    {"Label推奨", QT_TRANSLATE_NOOP("Form入力1", "注文するボルト")},
    {"Label規格長さ", QT_TRANSLATE_NOOP("Form入力1", "規格長さ")},
    {"Frameorderlist", QT_TRANSLATE_NOOP("Form入力1", "注文リスト")},
    {"Image高力六角", QT_TRANSLATE_NOOP("Form入力1", "高力六角ボルト F10T の図")},
    {"Imageトルシア", QT_TRANSLATE_NOOP("Form入力1", "トルシア形高力ボルト S10T の図")},
    {"Combo高力サイズ", QT_TRANSLATE_NOOP("Form入力1", "高力ボルトのサイズ")},
    {"Text締付け長さ", QT_TRANSLATE_NOOP("Form入力1", "締付け長さ (mm)")},
    {"Textボルト長さ", QT_TRANSLATE_NOOP("Form入力1", "ボルト長さ (mm)")},
    {"Text次の長さ", QT_TRANSLATE_NOOP("Form入力1", "5 mm 長い長さ")},
    {"Text余長", QT_TRANSLATE_NOOP("Form入力1", "余長 (mm)")},
    {"Text余長山", QT_TRANSLATE_NOOP("Form入力1", "余長 (山)")},
};

constexpr AccessibleName kPanelDescriptions[] = {
    {"Label推奨", QT_TRANSLATE_NOOP("Form入力1", "ボルトの呼びと長さ（単位 mm）")},
    {"Label規格長さ", QT_TRANSLATE_NOOP("Form入力1", "このサイズの規格長さ（単位 mm）")},
    {"Text締付け長さ", QT_TRANSLATE_NOOP("Form入力1", "計算結果（単位 mm）")},
    {"Textボルト長さ", QT_TRANSLATE_NOOP("Form入力1", "計算結果（単位 mm）")},
    {"Text次の長さ", QT_TRANSLATE_NOOP("Form入力1", "計算結果（単位 mm）")},
    {"Text余長", QT_TRANSLATE_NOOP("Form入力1", "計算結果（単位 mm）")},
    {"Text余長山", QT_TRANSLATE_NOOP("Form入力1", "計算結果（ねじ山の数）")},
};

bool IsInput(const QWidget* control) {
  return qobject_cast<const toolkit::TextField*>(control) ||
         qobject_cast<const QPushButton*>(control) ||
         qobject_cast<const toolkit::DropDownList*>(control);
}

}  // namespace

void Form入力1::BuildLayout() {
  for (const auto& table :
       {std::span<const ControlRow>(kTitleBand), std::span<const ControlRow>(kNutKindSelection),
        std::span<const ControlRow>(kThicknessInputs), std::span<const ControlRow>(kKeypad),
        std::span<const ControlRow>(kSizeAndWashers), std::span<const ControlRow>(kResults),
        std::span<const ControlRow>(kButtons), std::span<const ControlRow>(kFrames),
        std::span<const ControlRow>(kHiddenControls)}) {
    for (const ControlRow& row : table) toolkit::CreateControl(this, row, "Form入力1");
  }
  for (const LineRow& row : kLines) toolkit::CreateLine(this, row);

  toolkit::StackFrontToBack(*this, kFrontToBack);
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsInput(control)) control->raise();
  }

  for (std::size_t i = 1; i < std::size(kTabOrder); ++i) {
    setTabOrder(Control(*this, kTabOrder[i - 1]), Control(*this, kTabOrder[i]));
  }
  // The hidden field only carries the size index; it never takes the focus.
  Control(*this, "Textcb")->setFocusPolicy(Qt::NoFocus);

  for (const AccessibleName& entry : kAccessibleNames) {
    Control(*this, entry.name)
        ->setAccessibleName(toolkit::Translated("Form入力1", entry.accessible));
  }
  for (const std::string_view name : kResultFields) {
    Control(*this, name)
        ->setAccessibleDescription(toolkit::Translated("Form入力1", kResultDescription));
  }
  for (const AccessibleName& entry : kOtherDescriptions) {
    Control(*this, entry.name)
        ->setAccessibleDescription(toolkit::Translated("Form入力1", entry.accessible));
  }
}

// Each member carries its control's name, so the two cannot drift apart.
#define BIND(member) toolkit::Bind(member, *this, #member)

void Form入力1::BindControls() {
  BIND(Combom);
  BIND(Textcb);
  BIND(Textピッチ);

  BIND(Textwkazu);
  BIND(Text平W厚);
  BIND(Textskazu);
  BIND(TextSW厚);
  BIND(Textatumit);
  BIND(Label平W厚計);
  BIND(LabelSW厚計);
  BIND(Label平SW厚計);
  BIND(Textboltl1);
  BIND(Textboltl2);
  BIND(Textboltl3);
  BIND(Labelminlh);
  BIND(Labelmaxlh);
  BIND(Labelinfo);

  BIND(Textatu1);
  BIND(Textatu2);
  BIND(Textatu3);

  BIND(Readout);
  for (int i = 0; i < int(Number.size()); ++i) {
    toolkit::Bind(Number[i], *this, toolkit::Utf8(QStringLiteral("Number(%1)").arg(i)));
  }
  BIND(Decimal);
  BIND(Bs);
  BIND(Cancel);
  BIND(Command入力);

  BIND(Imageナット);
  BIND(Image袋ナット);
  BIND(Imagecutanchor);
  BIND(LabelNut1);
  BIND(LabelHukuro);
  BIND(LabelCut);
  BIND(Shapenatto);
  BIND(Labeltype);
  BIND(Labelsaishou);
  BIND(Labelsaidai);
  BIND(Labelboltl3);
  BIND(Labelboltl2);

  BIND(CmdPrin);
  BIND(Commandend);
}

void Form入力1::BuildPanel() {
  // Made after every control of the window, so that they leave its stacking and its focus order
  // as they are; none of them overlaps a control of the window.
  CmdPanel = static_cast<QPushButton*>(toolkit::CreateControl(this, kPanelButton, "Form入力1"));
  CmdPanel->setFocusPolicy(Qt::NoFocus);
  for (const ControlRow& row : kPanel) {
    m_panelControls << toolkit::CreateControl(this, row, "Form入力1");
  }
  // The frame that marks the chosen drawing lies over this drawing as over the others, and the
  // caption over both.
  Control(*this, "Imageめねじ")->stackUnder(Control(*this, "Shapenatto"));
  Control(*this, "Labelめねじ")->stackUnder(Control(*this, "LabelNut1"));
  for (const char* name : {"Image高力六角", "Imageトルシア"}) {
    Control(*this, name)->stackUnder(Control(*this, "Shapenatto"));
  }
  for (const char* name : {"Label高力六角", "Labelトルシア"}) {
    Control(*this, name)->stackUnder(Control(*this, "LabelNut1"));
  }
  for (QWidget* control : m_panelControls) {
    if (IsInput(control) || qobject_cast<QComboBox*>(control)) control->raise();
  }

  // Tab goes on from the last of the window's own controls into the panel while it is open: its
  // button, its drawing, its fields, then the order list, made last, and round to the first.
  // Closed, all of them are passed by.
  const char* const panelFocusOrder[] = {
      "CmdPanel",       "Imageめねじ",    "Combo材質",      "Textねじ込み",
      "Combo強度区分",  "Textめねじ深さ", "Combo高力サイズ", "Text締付け長さ",
      "Textボルト長さ", "Text次の長さ",   "Text余長",       "Text余長山",
      "Image高力六角",  "Imageトルシア"};
  QWidget* previous = Control(*this, kTabOrder[std::size(kTabOrder) - 1]);
  for (const char* name : panelFocusOrder) {
    setTabOrder(previous, Control(*this, name));
    previous = Control(*this, name);
  }

  for (const PanelPlaceholder& entry : kPanelPlaceholders) {
    Control<toolkit::TextField>(*this, entry.name)
        ->setPlaceholderText(toolkit::Translated("Form入力1", entry.placeholder));
  }
  for (const AccessibleName& entry : kPanelAccessibleNames) {
    Control(*this, entry.name)
        ->setAccessibleName(toolkit::Translated("Form入力1", entry.accessible));
  }
  for (const AccessibleName& entry : kPanelDescriptions) {
    Control(*this, entry.name)
        ->setAccessibleDescription(toolkit::Translated("Form入力1", entry.accessible));
  }
}

void Form入力1::BindPanelControls() {
  BIND(Imageめねじ);
  BIND(Labelめねじ);
  BIND(Combo材質);
  BIND(Textねじ込み);
  BIND(Combo強度区分);
  BIND(Textめねじ深さ);
  BIND(Label推奨);
  BIND(Label規格長さ);
  BIND(Frameorderlist);
  BIND(Image高力六角);
  BIND(Label高力六角);
  BIND(Imageトルシア);
  BIND(Labelトルシア);
  BIND(Combo高力サイズ);
  BIND(Text締付け長さ);
  BIND(Textボルト長さ);
  BIND(Text次の長さ);
  BIND(Text余長);
  BIND(Text余長山);
  // Shown in place of the tapped hole's fields while a set is chosen.
  for (const char* name :
       {"Label高力サイズ", "Combo高力サイズ", "Label締付け長さ", "Text締付け長さ", "Labelボルト長さ",
        "Textボルト長さ", "Label次の長さ", "Text次の長さ", "Label余長", "Text余長", "Label余長山",
        "Text余長山"}) {
    m_setControls << Control(*this, name);
  }
  for (const char* name : {"Label材質", "Combo材質", "Labelねじ込み", "Textねじ込み", "Label強度区分",
                           "Combo強度区分", "Labelめねじ深さ", "Textめねじ深さ"}) {
    m_tappedHoleControls << Control(*this, name);
  }
}

#undef BIND
