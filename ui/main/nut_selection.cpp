// Choosing the fastening kind by its drawing or caption: the frame moves onto the drawing, the
// caption turns pink, the explanations change, the washer counts take the kind's presets, and
// everything is recalculated with the new kind. The tapped hole's drawing, in the extension panel,
// is one more; the explanations of its lengths depend on its inputs, so the calculation writes
// them. The high-strength sets' drawings are chosen alike (high_strength_sets.cpp).

#include <QCoreApplication>
#include <string_view>

#include "calc/calculation_state.h"
#include "calc/conversions.h"
#include "calc/fastening_kinds.h"
#include "main_window.h"
#include "ui/main/colours.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/text_field.h"
#include "ui/toolkit/translated.h"
#include "ui/toolkit/units.h"

namespace ui {

// What a selection sets on the window beside the kind's captions and presets.
struct NutKind {
  std::int16_t NATTO;
  int captionIndex;  // 0 LabelNut1, 1 LabelHukuro, 2 LabelCut, 3 Labelめねじ
  int frameWidth;    // twips: the width of the kind's drawing
  // The headings of L3 and L2 where the window's narrow boxes need words of their own, in place
  // of the kind's (the command line's report has the room for "ねじ込み長さ").
  const char* Labelboltl3 = nullptr;
  const char* Labelboltl2 = nullptr;
};

}  // namespace ui

namespace {

using ui::NutKind;

// The frame's top and height on the kinds' drawings, which all share them.
constexpr int kDrawingsTop = 1260;
constexpr int kDrawingsHeight = 3615;

constexpr NutKind kHexNut{calc::kHexNut, 0, 2475};
constexpr NutKind kCapNut{calc::kCapNut, 1, 2475};
constexpr NutKind kCutAnchor{calc::kCutAnchor, 2, 2820};
constexpr NutKind kTappedHole{calc::kTappedHole, 3, 2475,
                              QT_TRANSLATE_NOOP("Form入力1", "  L3 (mm)  ねじ込み"),
                              QT_TRANSLATE_NOOP("Form入力1", "  L2 (mm)  めねじ深さ")};

}  // namespace

void Form入力1::ConnectNutSelection() {
  connect(Imageナット, &toolkit::Picture::clicked, this, &Form入力1::Imageナット_Click);
  connect(Image袋ナット, &toolkit::Picture::clicked, this, &Form入力1::Image袋ナット_Click);
  connect(Imagecutanchor, &toolkit::Picture::clicked, this, &Form入力1::Imagecutanchor_Click);
  connect(LabelNut1, &toolkit::Label::clicked, this, &Form入力1::LabelNut1_Click);
  connect(LabelHukuro, &toolkit::Label::clicked, this, &Form入力1::LabelHukuro_Click);
  connect(LabelCut, &toolkit::Label::clicked, this, &Form入力1::LabelCut_Click);
  connect(Imageめねじ, &toolkit::Picture::clicked, this, &Form入力1::Imageめねじ_Click);
  connect(Labelめねじ, &toolkit::Label::clicked, this, &Form入力1::Labelめねじ_Click);
}

void Form入力1::Imageナット_Click() {
  SelectNutKind(kHexNut, *Imageナット);
}
void Form入力1::Image袋ナット_Click() {
  SelectNutKind(kCapNut, *Image袋ナット);
}
void Form入力1::Imagecutanchor_Click() {
  SelectNutKind(kCutAnchor, *Imagecutanchor);
}
void Form入力1::Imageめねじ_Click() {
  SelectNutKind(kTappedHole, *Imageめねじ);
}

// A caption is another way to click its drawing.
void Form入力1::LabelNut1_Click() {
  Imageナット_Click();
}
void Form入力1::LabelHukuro_Click() {
  Image袋ナット_Click();
}
void Form入力1::LabelCut_Click() {
  Imagecutanchor_Click();
}
void Form入力1::Labelめねじ_Click() {
  Imageめねじ_Click();
}

void Form入力1::MarkChosenCaption(const toolkit::Label* chosen) {
  for (toolkit::Label* caption :
       {LabelNut1, LabelHukuro, LabelCut, Labelめねじ, Label高力六角, Labelトルシア}) {
    caption->setBackColour(caption == chosen ? colours::kLightPink : colours::kPaleYellow);
  }
}

void Form入力1::SelectNutKind(const NutKind& kind, const toolkit::Picture& drawing) {
  using toolkit::FromUtf8;
  const auto caption = [](std::string_view text) {
    return toolkit::Translated(calc::kFasteningKindsContext, text);
  };
  // A set chosen before gives way to the kind.
  const bool leavingSet = m_set.has_value();
  m_set.reset();
  Shapenatto->setBoxTwips(toolkit::PixelsToTwips(drawing.x()), kDrawingsTop, kind.frameWidth,
                          kDrawingsHeight);
  toolkit::Label* const captions[] = {LabelNut1, LabelHukuro, LabelCut, Labelめねじ};
  MarkChosenCaption(captions[kind.captionIndex]);
  if (leavingSet) ShowPanelControls();
  const calc::FasteningKind& fastening = calc::FasteningKindFor(kind.NATTO);
  Labeltype->setCaption(caption(fastening.Labeltype));
  Labelsaishou->setCaption(caption(fastening.Labelsaishou));
  Labelsaidai->setCaption(caption(fastening.Labelsaidai));
  state.HW = fastening.presets.flatWashers;
  // Both presets recalculate at once, still with the previous kind; the last run below wins.
  Textwkazu->setText(FromUtf8(calc::IntegerText(*state.HW)));
  Textskazu->setText(FromUtf8(calc::IntegerText(fastening.presets.springWashers)));
  const auto heading = [&](const char* own, std::string_view kinds) {
    return own ? toolkit::Translated("Form入力1", own) : caption(kinds);
  };
  Labelboltl3->setCaption(heading(kind.Labelboltl3, fastening.Labelboltl3));
  // The window's own kinds all call L2 the thread; a tapped hole's L2 is its thread depth.
  Labelboltl2->setCaption(heading(kind.Labelboltl2, fastening.Labelboltl2));
  state.NATTO = kind.NATTO;
  KEISAN();
  // Leaving a tapped hole, the nested recalculations above explained it once more; the kind's
  // own explanations go back.
  if (kind.NATTO != calc::kTappedHole) {
    Labelsaishou->setCaption(caption(fastening.Labelsaishou));
    Labelsaidai->setCaption(caption(fastening.Labelsaidai));
  }
}
