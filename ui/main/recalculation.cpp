// Every change of an input field recalculates at once, nested inside whatever set the text.

#include <QCoreApplication>

#include "calc/keisan.h"
#include "calc/stock_lengths.h"
#include "main_window.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/text_field.h"
#include "ui/toolkit/translated.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

namespace {

QString FormName(calc::ThreadForm form) {
  return toolkit::Translated(calc::kStockLengthsContext, calc::ThreadFormName(form));
}

// A length or a run of lengths with its form: "50、55（全ねじ・半ねじ）".
QString WithForm(const QString& lengths, calc::ThreadForm form) {
  return QCoreApplication::translate("Form入力1", "%1（%2）", "lengths and their thread form")
      .arg(lengths, FormName(form));
}

// "推奨：50 mm（全ねじ・半ねじ）　規格長さ：50、55（全ねじ・半ねじ）／60、65、70、80（全ねじ）":
// the bolt to order first, then every stock length that suits the joint between the minimum
// and the maximum, each run of one form followed by it, in the punctuation of the window's
// language. With none in range, that no standard bolt fits and the nearest that suit below and
// above. Empty before a size is chosen and while no minimum is shown.
QString StockLengthsTip(const calc::KeisanOutputs& out, std::optional<std::size_t> sizeRow,
                        std::int16_t kind) {
  if (!sizeRow) return {};
  const auto stock = calc::StockLengthsFor(out, *sizeRow, kind);
  if (!stock) return {};
  const auto millimetres = [&](int length) {
    return WithForm(QCoreApplication::translate("Form入力1", "%1 mm").arg(length),
                    stock->FormOf(length));
  };
  if (!stock->recommended) {
    QString tip =
        QCoreApplication::translate("Form入力1", "範囲内に規格品のボルトなし（受注生産）");
    if (stock->longestBelowMinimum) {
      tip += QCoreApplication::translate("Form入力1", "　最小長さ未満の最長：%1")
                 .arg(millimetres(*stock->longestBelowMinimum));
    }
    if (stock->shortestAboveMinimum) {
      tip += QCoreApplication::translate("Form入力1", "　最小長さを超える最短：%1")
                 .arg(millimetres(*stock->shortestAboveMinimum));
    }
    return tip;
  }
  const QString between = QCoreApplication::translate("Form入力1", "、", "between stock lengths");
  QStringList runs;
  for (const calc::FormRun& run : calc::FormRunsOf(*stock)) {
    QStringList lengths;
    for (const int length : run.lengths) lengths << QString::number(length);
    runs << WithForm(lengths.join(between), run.form);
  }
  QString tip =
      QCoreApplication::translate("Form入力1", "推奨：%1　規格長さ：%2")
          .arg(WithForm(QCoreApplication::translate("Form入力1", "%1 mm").arg(*stock->recommended),
                        stock->recommendedForm),
               runs.join(
                   QCoreApplication::translate("Form入力1", "／", "between runs of one form")));
  if (stock->shortEngagement) {
    tip += QCoreApplication::translate("Form入力1", "　袋ナットへのねじ込みが浅くなります");
  }
  return tip;
}

}  // namespace

void Form入力1::ConnectRecalculation() {
  const auto onChange = [this](toolkit::TextField* field, void (Form入力1::*handler)()) {
    connect(field, &QLineEdit::textChanged, this, handler, Qt::DirectConnection);
  };
  onChange(Textatu1, &Form入力1::Textatu1_Change);
  onChange(Textatu2, &Form入力1::Textatu2_Change);
  onChange(Textatu3, &Form入力1::Textatu3_Change);
  onChange(Textwkazu, &Form入力1::Textwkazu_Change);
  onChange(Text平W厚, &Form入力1::Text平W厚_Change);
  onChange(Textskazu, &Form入力1::Textskazu_Change);
  onChange(TextSW厚, &Form入力1::TextSW厚_Change);
}

void Form入力1::Textatu1_Change() {
  KEISAN();
}
void Form入力1::Textatu2_Change() {
  KEISAN();
}
void Form入力1::Textatu3_Change() {
  KEISAN();
}
void Form入力1::Textwkazu_Change() {
  KEISAN();
}
void Form入力1::Text平W厚_Change() {
  KEISAN();
}
void Form入力1::Textskazu_Change() {
  KEISAN();
}
void Form入力1::TextSW厚_Change() {
  KEISAN();
}

void Form入力1::KEISAN() {
  const std::string atu1 = Utf8(Textatu1->text());
  const std::string atu2 = Utf8(Textatu2->text());
  const std::string atu3 = Utf8(Textatu3->text());
  const std::string wkazu = Utf8(Textwkazu->text());
  const std::string flat = Utf8(Text平W厚->text());
  const std::string skazu = Utf8(Textskazu->text());
  const std::string spring = Utf8(TextSW厚->text());
  const std::string index = Utf8(Textcb->text());
  const calc::KeisanOutputs out =
      calc::KEISAN({atu1, atu2, atu3, wkazu, flat, skazu, spring, index}, state);

  // None of these controls has a change handler, so the calculation is never re-entered.
  Textatumit->setText(FromUtf8(out.Textatumit));
  Label平W厚計->setCaption(FromUtf8(out.Label平W厚計));
  LabelSW厚計->setCaption(FromUtf8(out.LabelSW厚計));
  Label平SW厚計->setCaption(FromUtf8(out.Label平SW厚計));
  Textboltl1->setText(FromUtf8(out.Textboltl1));
  if (out.Textboltl3) Textboltl3->setText(FromUtf8(*out.Textboltl3));
  Labelminlh->setCaption(FromUtf8(out.Labelminlh));
  Labelmaxlh->setCaption(FromUtf8(out.Labelmaxlh));
  if (out.Textboltl2) Textboltl2->setText(FromUtf8(*out.Textboltl2));
  if (out.LabelinfoCaption) {
    Labelinfo->setCaption(toolkit::Translated(calc::kMessagesContext, *out.LabelinfoCaption));
  }
  Labelinfo->setVisible(out.LabelinfoVisible);

  const QString tip = StockLengthsTip(out, m_loadedSizeRow, state.NATTO.value_or(0));
  Labelminlh->setToolTip(tip);
  Labelmaxlh->setToolTip(tip);
}
