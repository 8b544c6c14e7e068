// The order list: rows added, their quantities changed and removed; the saved list read back by
// boltlen-calc to the same rows; a file that cannot be written; the printed sheet.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <vector>

#include "ui/main/print_dialog.h"
#include "ui/order/order_list_widget.h"

using namespace Qt::StringLiterals;
using ui::OrderEntry;

Q_DECLARE_METATYPE(ui::OrderEntry)
Q_DECLARE_METATYPE(std::vector<ui::OrderEntry>)

namespace {

// Entries as the main window hands them over: every input filled in as it shows them.
OrderEntry Joint(const QString& size, const QString& kind, QStringList plates, int quantity = 1) {
  OrderEntry entry;
  entry.size = size;
  entry.kind = kind;
  plates.resize(3);
  entry.plate1 = plates[0];
  entry.plate2 = plates[1];
  entry.plate3 = plates[2];
  entry.quantity = quantity;
  return entry;
}

OrderEntry WithWashers(OrderEntry entry, const QString& flat, const QString& flatThickness,
                       const QString& spring, const QString& springThickness) {
  entry.flatWashers = flat;
  entry.flatWasherThickness = flatThickness;
  entry.springWashers = spring;
  entry.springWasherThickness = springThickness;
  return entry;
}

OrderEntry Tapped(const QString& size, const QString& plate, const QString& material,
                  const QString& engagement, const QString& depth, int quantity = 1) {
  OrderEntry entry = Joint(size, u"tapped"_s, {plate}, quantity);
  entry.material = material;
  entry.engagement = engagement;
  entry.threadDepth = depth;
  return entry;
}

// A print dialog that prints on a PDF printer of the test's, once per print.
class PdfPrintDialog final : public ui::PrintDialog {
 public:
  explicit PdfPrintDialog(QString file) : m_file(std::move(file)) {}
  void SetCancelError(bool) override {}
  bool ShowPrinter() override { return true; }
  int Copies() const override { return 1; }
  bool PrintWindow(QWidget&, int, int) override { return false; }
  bool PrintDocument(const QTextDocument& document) override {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    return ui::PrintDocumentOnPrinter(document, printer);
  }

 private:
  QString m_file;
};

QString CalcProgram() {
  return QStringLiteral(BOLTLEN_CALC_PATH);
}

// The text of a PDF file as pdftotext lays it out, columns kept on their lines.
QString PdfText(const QString& file) {
  QProcess pdftotext;
  pdftotext.start(u"pdftotext"_s, {u"-layout"_s, file, u"-"_s});
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

class OrderListTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void addEditAndRemove();
  void rowsShowTheResults_data();
  void rowsShowTheResults();
  void savedListReadsBack_data();
  void savedListReadsBack();
  void unwritableFile_data();
  void unwritableFile();
  void printedSheet_data();
  void printedSheet();

 private:
  void makeWidget();
  QTableWidget* table() const { return m_widget->findChild<QTableWidget*>(u"OrderTable"_s); }
  QSpinBox* quantity(int row) const { return qobject_cast<QSpinBox*>(table()->cellWidget(row, 7)); }
  QPushButton* button(const QString& name) const { return m_widget->findChild<QPushButton*>(name); }

  std::unique_ptr<ui::OrderListWidget> m_widget;
  QStringList m_failures;  // the messages of failed saves and prints
  QString m_saveAs;        // the file dialog's answer
  std::unique_ptr<QTranslator> m_english;
};

void OrderListTest::init() {
  m_failures.clear();
  m_saveAs.clear();
}

void OrderListTest::cleanup() {
  m_widget.reset();
  if (m_english) QCoreApplication::removeTranslator(m_english.get());
  m_english.reset();
}

void OrderListTest::makeWidget() {
  m_widget = std::make_unique<ui::OrderListWidget>();
  m_widget->chooseSaveFile = [this](QWidget*) { return m_saveAs; };
  m_widget->showSaveFailure = [this](QWidget*, const QString& message) { m_failures << message; };
  m_widget->showPrintFailure = [this](QWidget*, const QString& message) { m_failures << message; };
  m_widget->resize(456, 225);
  m_widget->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
}

void OrderListTest::addEditAndRemove() {
  makeWidget();
  QSignalSpy asked(m_widget.get(), &ui::OrderListWidget::addRequested);
  // The main window answers the button with the joint it shows.
  connect(m_widget.get(), &ui::OrderListWidget::addRequested, m_widget.get(), [this] {
    const int n = int(m_widget->entries().size());
    m_widget->addEntry(Joint(u"M12"_s, u"hex"_s, {QString::number(10 + n)}));
  });
  for (int i = 0; i < 3; ++i) QTest::mouseClick(button(u"CmdOrderAdd"_s), Qt::LeftButton);
  QCOMPARE(asked.count(), 3);
  QCOMPARE(table()->rowCount(), 3);
  for (int row = 0; row < 3; ++row) QCOMPARE(quantity(row)->value(), 1);

  // Typed into the middle row's quantity; more than 99999 does not go in.
  QSpinBox* middle = quantity(1);
  middle->setFocus();
  middle->selectAll();
  QTest::keyClicks(middle, u"250"_s);
  QCOMPARE(m_widget->entries()[1].quantity, 250);
  middle->selectAll();
  QTest::keyClicks(middle, u"1234567"_s);
  QVERIFY(m_widget->entries()[1].quantity <= ui::kMaxQuantity);
  middle->selectAll();
  QTest::keyClicks(middle, u"40"_s);
  QCOMPARE(m_widget->entries()[1].quantity, 40);

  // The first and the last row selected and removed: the middle one stays, quantity and all.
  const QRect first = table()->visualRect(table()->model()->index(0, 0));
  const QRect last = table()->visualRect(table()->model()->index(2, 0));
  QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, last.center());
  QTest::mouseClick(button(u"CmdOrderRemove"_s), Qt::LeftButton);
  QCOMPARE(table()->rowCount(), 1);
  QCOMPARE(m_widget->entries().size(), size_t(1));
  QCOMPARE(m_widget->entries()[0].plate1, u"11"_s);
  QCOMPARE(m_widget->entries()[0].quantity, 40);
  QCOMPARE(quantity(0)->value(), 40);
  // The remaining row's box now edits the remaining entry.
  quantity(0)->setValue(7);
  QCOMPARE(m_widget->entries()[0].quantity, 7);
}

void OrderListTest::rowsShowTheResults_data() {
  QTest::addColumn<OrderEntry>("entry");
  QTest::addColumn<QStringList>("cells");  // size, kind, plates, L1, min, max, bolt
  QTest::newRow("M12 hex nut, plates 10+12, washers as shown")
      << WithWashers(Joint(u"M12"_s, u"hex"_s, {u"10"_s, u"12"_s}), u"2"_s, u"2.5"_s, u"1"_s,
                     u"3"_s)
      << QStringList{u"M12"_s,  u"六角ナット"_s,           u"10 + 12"_s, u"30"_s, u"45.25"_s,
                     u"81.5"_s, u"M12×50 全ねじ・半ねじ"_s};
  QTest::newRow("M8 cap nut, three plates")
      << Joint(u"M8"_s, u"cap"_s, {u"5"_s, u"5"_s, u"5"_s})
      << QStringList{u"M8"_s,    u"袋ナット"_s, u"5 + 5 + 5"_s,   u"20.2"_s,
                     u"23.95"_s, u"31.2"_s,     u"M8×30 全ねじ"_s};
  QTest::newRow("M10 tapped in cast iron, engagement 20, depth 30")
      << Tapped(u"M10"_s, u"8"_s, u"cast-iron"_s, u"20"_s, u"30"_s)
      << QStringList{u"M10"_s,  u"めねじ（鋳鉄）"_s, u"8"_s, u"12.5"_s, u"32.5"_s,
                     u"42.5"_s, u"M10×35 全ねじ"_s};
  QTest::newRow("M12 tapped in steel, no depth: no maximum")
      << Tapped(u"M12"_s, u"10"_s, {}, {}, {})
      << QStringList{u"M12"_s, u"めねじ（鋼）"_s, u"10"_s, u"15.5"_s, u"27.5"_s,
                     u"—"_s,   u"M12×30 全ねじ"_s};
  QTest::newRow("M4 cut anchor: none made, nothing to order")
      << Joint(u"M4"_s, u"anchor"_s, {u"3"_s})
      << QStringList{u"M4"_s, u"カットアンカー"_s, u"3"_s, u"4.8"_s, u"—"_s, u"—"_s, u"—"_s};
  QTest::newRow("negative plate: refused")
      << Joint(u"M12"_s, u"hex"_s, {u"-1"_s})
      << QStringList{u"M12"_s, u"六角ナット"_s, u"-1"_s, u"—"_s, u"—"_s, u"—"_s, u"入力エラー"_s};
}

void OrderListTest::rowsShowTheResults() {
  QFETCH(OrderEntry, entry);
  QFETCH(QStringList, cells);
  makeWidget();
  m_widget->addEntry(entry);
  QStringList shown;
  for (int column = 0; column < cells.size(); ++column) {
    shown << table()->item(0, column)->text();
  }
  QCOMPARE(shown, cells);
}

void OrderListTest::savedListReadsBack_data() {
  QTest::addColumn<std::vector<OrderEntry>>("entries");
  QTest::addColumn<int>("status");  // boltlen-calc's on the saved file: 1 with a refused row
  QTest::newRow("every kind, washers, one to three plates")
      << std::vector<OrderEntry>{WithWashers(Joint(u"M12"_s, u"hex"_s, {u"10"_s, u"12"_s}, 4),
                                             u"2"_s, u"2.5"_s, u"1"_s, u"3"_s),
                                 Joint(u"M8"_s, u"cap"_s, {u"5"_s, u"5"_s, u"5"_s}, 12),
                                 WithWashers(Joint(u"M16"_s, u"anchor"_s, {u"20"_s}, 99999), u"1"_s,
                                             u"3"_s, u"1"_s, u"4"_s),
                                 Joint(u"M4"_s, u"anchor"_s, {u"3"_s}),
                                 WithWashers(Joint(u"M24"_s, u"hex"_s, {u"100"_s, u"40"_s}, 2),
                                             u"3"_s, u"3.2"_s, u"0"_s, {})}
      << 0;
  QTest::newRow("tapped holes in each material, with and without engagement and depth")
      << std::vector<OrderEntry>{Tapped(u"M12"_s, u"10"_s, {}, {}, {}, 3),
                                 Tapped(u"M12"_s, u"10"_s, u"steel"_s, {}, u"25"_s),
                                 Tapped(u"M10"_s, u"8"_s, u"cast-iron"_s, u"20"_s, u"30"_s, 6),
                                 Tapped(u"M8"_s, u"5"_s, u"aluminium"_s, u"20"_s, {}),
                                 Tapped(u"M8"_s, u"5"_s, u"aluminium"_s, {}, u"10"_s, 8),
                                 Joint(u"M20"_s, u"hex"_s, {u"30"_s})}
      << 0;
  QTest::newRow("refused rows among good ones, texts that need quotes")
      << std::vector<OrderEntry>{Joint(u"M12"_s, u"hex"_s, {u"-1"_s}, 5),
                                 Joint(u"M12"_s, u"hex"_s, {u"1,5"_s}),
                                 Joint(u" M12 "_s, u"cap"_s, {u"10"_s}, 2),
                                 Tapped(u"M12"_s, u"10"_s, u"wood"_s, {}, {}),
                                 Joint(u"M12"_s, u"hex"_s, {u"1e308"_s, u"1e308"_s})}
      << 1;
}

void OrderListTest::savedListReadsBack() {
  QFETCH(std::vector<OrderEntry>, entries);
  QFETCH(int, status);
  makeWidget();
  for (const OrderEntry& entry : entries) m_widget->addEntry(entry);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  m_saveAs = dir.filePath(u"order.csv"_s);
  QTest::mouseClick(button(u"CmdOrderSave"_s), Qt::LeftButton);
  QCOMPARE(m_failures, QStringList());

  QFile saved(m_saveAs);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = saved.readAll().split('\n');
  QCOMPARE(lines.size(), qsizetype(entries.size()) + 2);  // the header, the rows, the last end
  QVERIFY(lines.front().endsWith(",error,quantity"));
  QByteArray withoutQuantity;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QByteArray quantity =
        i == 0 ? QByteArray("quantity") : QByteArray::number(entries[std::size_t(i - 1)].quantity);
    QVERIFY2(lines[i].endsWith(',' + quantity), lines[i].constData());
    withoutQuantity += lines[i].chopped(quantity.size() + 1) + '\n';
  }

  // boltlen-calc reads the file as a bolt list and writes the same rows, numbered alike.
  QProcess calc;
  calc.start(CalcProgram(), {u"--batch"_s, m_saveAs, u"--lang"_s, u"en"_s});
  QVERIFY(calc.waitForFinished(60000));
  QCOMPARE(calc.exitCode(), status);
  QCOMPARE(QString::fromUtf8(calc.readAllStandardOutput()), QString::fromUtf8(withoutQuantity));
}

void OrderListTest::unwritableFile_data() {
  QTest::addColumn<QString>("name");  // under a fresh folder
  QTest::newRow("folder that does not exist") << u"missing/order.csv"_s;
  QTest::newRow("under a file") << u"a-file/order.csv"_s;
  QTest::newRow("a folder's name") << u"a-folder"_s;
}

void OrderListTest::unwritableFile() {
  QFETCH(QString, name);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QFile file(dir.filePath(u"a-file"_s));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  QVERIFY(QDir(dir.path()).mkdir(u"a-folder"_s));
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

  makeWidget();
  const std::vector<OrderEntry> entries{Joint(u"M12"_s, u"hex"_s, {u"10"_s}, 3),
                                        Tapped(u"M10"_s, u"8"_s, u"cast-iron"_s, {}, {}, 2)};
  for (const OrderEntry& entry : entries) m_widget->addEntry(entry);
  m_saveAs = dir.filePath(name);
  QTest::mouseClick(button(u"CmdOrderSave"_s), Qt::LeftButton);

  QCOMPARE(m_failures.size(), 1);
  QVERIFY2(m_failures.front().contains(m_saveAs), qPrintable(m_failures.front()));
  QCOMPARE(m_widget->entries(), entries);
  QCOMPARE(table()->rowCount(), 2);
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  QCOMPARE(QDir(dir.filePath(u"a-folder"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
           QStringList());
}

void OrderListTest::printedSheet_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QStringList>("expected");  // patterns, each on one line of the text
  QTest::newRow("Japanese")
      << false
      << QStringList{
             u"ボルト長さ計算書"_s,
             u"M12\\s+六角ナット\\s+10 \\+ 12\\s+2\\s*×\\s*2\\.5\\s+1\\s*×\\s*3\\s+30\\s+45\\.25\\s+81\\.5\\s+M12×50 全ねじ・半ねじ\\s+4"_s,
             u"M10\\s+めねじ（鋳鉄）\\s+8\\s+1\\s*×\\s*2\\s+1\\s*×\\s*2\\.5\\s+20\\s*/\\s*30\\s+12\\.5\\s+32\\.5\\s+42\\.5\\s+M10×35 全ねじ\\s+6"_s,
             u"M12\\s+めねじ（鋼）\\s+10\\s+1\\s*×\\s*2\\.5\\s+1\\s*×\\s*3\\s+12\\s*/\\s*—\\s+15\\.5\\s+27\\.5\\s+—\\s+M12×30 全ねじ\\s+3"_s,
             u"M12\\s+六角ナット\\s+-1\\s.*入力エラー: plate1: '-1' is negative.*\\s5$"_s,
             u"サイズ・長さ別の合計"_s,
             u"^\\s*M10\\s+35\\s+6\\s*$"_s,
             u"^\\s*M12\\s+30\\s+3\\s*$"_s,
             u"^\\s*M12\\s+50\\s+11\\s*$"_s};
  QTest::newRow("English")
      << true
      << QStringList{
             u"Bolt length calculation sheet"_s,
             u"M12\\s+Hex nut\\s+10 \\+ 12\\s+2\\s*×\\s*2\\.5\\s+1\\s*×\\s*3\\s+30\\s+45\\.25\\s+81\\.5\\s+M12×50 fully or part-threaded\\s+4"_s,
             u"M10\\s+Tapped \\(cast iron\\)\\s+8\\s+1\\s*×\\s*2\\s+1\\s*×\\s*2\\.5\\s+20\\s*/\\s*30\\s+12\\.5\\s+32\\.5\\s+42\\.5\\s+M10×35 fully threaded\\s+6"_s,
             u"M12\\s+Hex nut\\s+-1\\s.*Input error: plate1: '-1' is negative.*\\s5$"_s,
             u"Totals by size and length"_s,
             u"^\\s*M10\\s+35\\s+6\\s*$"_s,
             u"^\\s*M12\\s+30\\s+3\\s*$"_s,
             u"^\\s*M12\\s+50\\s+11\\s*$"_s};
}

void OrderListTest::printedSheet() {
  QFETCH(bool, english);
  QFETCH(QStringList, expected);
  if (english) {
    m_english = std::make_unique<QTranslator>();
    QVERIFY(m_english->load(u":/i18n/boltlen_en.qm"_s));
    QCoreApplication::installTranslator(m_english.get());
  }
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString pdf = dir.filePath(u"sheet.pdf"_s);
  makeWidget();
  m_widget->makePrintDialog = [pdf](QWidget*) { return std::make_unique<PdfPrintDialog>(pdf); };
  // Two rows of M12 × 50 make one line of the order; the refused row orders nothing.
  for (const OrderEntry& entry : {WithWashers(Joint(u"M12"_s, u"hex"_s, {u"10"_s, u"12"_s}, 4),
                                              u"2"_s, u"2.5"_s, u"1"_s, u"3"_s),
                                  Tapped(u"M10"_s, u"8"_s, u"cast-iron"_s, u"20"_s, u"30"_s, 6),
                                  Tapped(u"M12"_s, u"10"_s, {}, {}, {}, 3),
                                  WithWashers(Joint(u"M12"_s, u"hex"_s, {u"10"_s, u"12"_s}, 7),
                                              u"2"_s, u"2.5"_s, u"1"_s, u"3"_s),
                                  Joint(u"M12"_s, u"hex"_s, {u"-1"_s}, 5)}) {
    m_widget->addEntry(entry);
  }
  QTest::mouseClick(button(u"CmdOrderPrint"_s), Qt::LeftButton);
  QCOMPARE(m_failures, QStringList());
  const QString text = PdfText(pdf);
  QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
  QVERIFY2(text.contains(QDate::currentDate().toString(Qt::ISODate)), qPrintable(text));
  for (const QString& pattern : expected) {
    const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
    QVERIFY2(line.match(text).hasMatch(), qPrintable(pattern + u"\n"_s + text));
  }
}

QTEST_MAIN(OrderListTest)
#include "order_list_test.moc"
