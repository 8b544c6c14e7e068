// The order list in the program's extension panel: made only once the panel opens, and
// "リストに追加" takes the joint the window shows, entered through the window's own controls, as
// the row of a bolt list would give it (a tapped hole's material, engagement and depth for a
// tapped hole alone).

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/start.h"
#include "tests/ui/widget_test_support.h"
#include "ui/order/order_list_widget.h"

using namespace Qt::StringLiterals;
using testing_support::Button;
using testing_support::Field;
using testing_support::Find;
using testing_support::List;
using testing_support::PickEntry;
using testing_support::TypeInto;

Q_DECLARE_METATYPE(ui::OrderEntry)
Q_DECLARE_METATYPE(ui::OrderListWidget::Answer)

namespace {

enum class CloseWay { kEndButton, kWindowClose };

}  // namespace

Q_DECLARE_METATYPE(CloseWay)

class OrderListInWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Named as the program names itself, so that its data goes where the program's goes.
  void initTestCase() { app::SetIdentity(); }

  // Each test remembers its list in a folder of its own, never the user's.
  void init() {
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
  }

  void closingAsksForUnsavedRows_data() {
    QTest::addColumn<CloseWay>("way");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<ui::OrderListWidget::Answer>("answer");
    QTest::addColumn<QString>("saveAs");  // the save dialog's answer; empty: cancelled
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    using Answer = ui::OrderListWidget::Answer;
    for (const CloseWay way : {CloseWay::kEndButton, CloseWay::kWindowClose}) {
      const char* how = way == CloseWay::kEndButton ? "おわり" : "window's close";
      const auto row = [&](const char* name) -> QTestData& {
        return QTest::addRow("%s: %s", how, name) << way;
      };
      row("no rows: closes at once")
          << 0 << false << Answer::kCancel << QString() << false << true << false;
      row("all saved: closes at once")
          << 2 << true << Answer::kCancel << QString() << false << true << false;
      row("cancel: stays open") << 2 << false << Answer::kCancel << u"list.csv"_s << true << false
                                << false;
      row("don't save: closes, nothing written")
          << 2 << false << Answer::kDiscard << u"list.csv"_s << true << true << false;
      row("save: written, then closes")
          << 2 << false << Answer::kSave << u"list.csv"_s << true << true << true;
      row("save, dialog cancelled: stays open")
          << 2 << false << Answer::kSave << QString() << true << false << false;
      row("save into a missing folder: stays open")
          << 2 << false << Answer::kSave << u"missing/list.csv"_s << true << false << false;
    }
  }

  void closingAsksForUnsavedRows() {
    QFETCH(CloseWay, way);
    QFETCH(int, rows);
    QFETCH(bool, savedBefore);
    QFETCH(ui::OrderListWidget::Answer, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto windows = app::Start(true);
    Form入力1& w = windows->main;
    auto* list = w.findChild<ui::OrderListWidget*>();
    QVERIFY(list);
    int questions = 0;
    QStringList failures;
    list->askToSave = [&](QWidget*) {
      ++questions;
      return answer;
    };
    list->chooseSaveFile = [&](QWidget*, const QString&, ui::OrderFileForm) {
      return ui::OrderListWidget::SaveTarget{saveAs.isEmpty() ? QString() : dir.filePath(saveAs)};
    };
    list->showSaveFailure = [&](QWidget*, const QString& message) { failures << message; };
    for (int i = 0; i < rows; ++i) QTest::mouseClick(Button(*list, u"CmdOrderAdd"), Qt::LeftButton);
    if (savedBefore) QVERIFY(list->SaveCsvTo(dir.filePath(u"before.csv"_s)));
    QVERIFY(w.isVisible());

    if (way == CloseWay::kEndButton) {
      QTest::mouseClick(Button(w, u"Commandend"), Qt::LeftButton);
    } else {
      w.close();
    }
    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(!w.isVisible(), closed);
    QCOMPARE(QFile::exists(dir.filePath(u"list.csv"_s)), written);
    // A save that failed said why, and the rows are all still there.
    QCOMPARE(failures.size(), saveAs.startsWith(u"missing"_s) ? 1 : 0);
    QCOMPARE(list->entries().size(), std::size_t(rows));
  }

  // The list comes back at the next start as it was left, quantities, saved file and all.
  void rememberedFromOneStartToTheNext() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
      const auto windows = app::Start(true);
      auto* list = windows->main.findChild<ui::OrderListWidget*>();
      QVERIFY(list);
      QVERIFY(PickEntry(*List(windows->main, u"Combom"), u"M16"_s));
      TypeInto(*Field(windows->main, u"Textatu1"), u"２０"_s);
      QTest::mouseClick(Button(*list, u"CmdOrderAdd"), Qt::LeftButton);
      QTest::mouseClick(Button(*list, u"CmdOrderAdd"), Qt::LeftButton);
      QVERIFY(list->SaveCsvTo(dir.filePath(u"list.csv"_s)));
      ui::OrderEntry third = list->entries().front();
      third.quantity = 12;
      list->addEntry(third);
      list->RememberNow();
    }
    const auto windows = app::Start();
    Form入力1& w = windows->main;
    // Nothing of the list before the panel opens: the window starts as it always has.
    QVERIFY(!w.findChild<ui::OrderListWidget*>());
    QTest::mouseClick(Button(w, u"CmdPanel"), Qt::LeftButton);
    auto* list = w.findChild<ui::OrderListWidget*>();
    QVERIFY(list);
    QCOMPARE(list->entries().size(), std::size_t{3});
    // The plate as the calculation read it, not as it was typed.
    QCOMPARE(list->entries()[0].plate1, u"20"_s);
    QCOMPARE(list->entries()[2].quantity, 12);
    QCOMPARE(list->SavedTo(), dir.filePath(u"list.csv"_s));
    QVERIFY(list->HasUnsavedChanges());
  }

  void unreadableRememberedListIsSetAside_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << QByteArray(
        "{\"format\": \"boltlen order list\", \"version\": 1, \"li");
    QTest::newRow("from a newer version") << QByteArray(
        "{\"format\": \"boltlen order list\", \"version\": 2, \"list\": \"size\\nM12\\n\"}");
    QTest::newRow("not a list") << QByteArray("\x89PNG\r\n");
    QTest::newRow("a list that is not a bolt list") << QByteArray(
        "{\"format\": \"boltlen order list\", \"version\": 1, \"list\": \"a,b\\n1,2\\n\"}");
  }

  void unreadableRememberedListIsSetAside() {
    QFETCH(QByteArray, contents);
    const QString folder = m_data->filePath(u"boltlen"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile remembered(folder + u"/order-list.json"_s);
    QVERIFY(remembered.open(QIODevice::WriteOnly));
    remembered.write(contents);
    remembered.close();

    const auto windows = app::Start(true);
    Form入力1& w = windows->main;
    QVERIFY(w.isVisible());
    auto* list = w.findChild<ui::OrderListWidget*>();
    QVERIFY(list);
    QCOMPARE(list->entries().size(), std::size_t{0});
    // Moved aside whole, and said so in one line.
    QVERIFY(!remembered.exists());
    const QStringList aside =
        QDir(folder).entryList({u"order-list.json.unreadable-*"_s}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(folder + u'/' + aside.front());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), contents);
    auto* status = list->findChild<QLabel*>(u"LabelOrderStatus"_s);
    QVERIFY(status && status->isVisible());
    QVERIFY2(status->text().contains(aside.front()), qPrintable(status->text()));
  }

  // A home that cannot be written leaves the list working in the window.
  void unwritableDataFolder() {
    QFile blocker(m_data->filePath(u"boltlen"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder would go
    blocker.close();
    const auto windows = app::Start(true);
    auto* list = windows->main.findChild<ui::OrderListWidget*>();
    QVERIFY(list);
    QTest::mouseClick(Button(*list, u"CmdOrderAdd"), Qt::LeftButton);
    list->RememberNow();
    QCOMPARE(list->entries().size(), std::size_t{1});
    auto* status = list->findChild<QLabel*>(u"LabelOrderStatus"_s);
    QVERIFY(status && status->isVisible());
  }

  void madeWhenThePanelOpens() {
    const auto windows = app::Start();
    Form入力1& w = windows->main;
    QVERIFY(!w.findChild<ui::OrderListWidget*>());
    QTest::mouseClick(Button(w, u"CmdPanel"), Qt::LeftButton);
    auto* list = w.findChild<ui::OrderListWidget*>();
    QVERIFY(list);
    QVERIFY(Find(w, u"Frameorderlist"_s)->isAncestorOf(list));
    QVERIFY(list->isVisible());

    // Closed and opened again, the panel keeps the one list and its rows.
    QTest::mouseClick(Button(*list, u"CmdOrderAdd"), Qt::LeftButton);
    QTest::mouseClick(Button(w, u"CmdPanel"), Qt::LeftButton);
    QTest::mouseClick(Button(w, u"CmdPanel"), Qt::LeftButton);
    QCOMPARE(w.findChildren<ui::OrderListWidget*>().size(), 1);
    QCOMPARE(w.findChild<ui::OrderListWidget*>()->entries().size(), std::size_t{1});
  }

  void addTakesTheShownJoint_data() {
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("material");
    QTest::addColumn<QString>("engagement");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<ui::OrderEntry>("expected");
    // Washer counts as each kind's presets put them, thicknesses from M12's row (2.5, 3).
    QTest::newRow("hex nut") << u"Imageナット"_s << 0 << QString() << QString()
                             << ui::EntryOfCells({"M12", "hex", "10", "12", "", "2", "2.5", "1",
                                                  "3", "", "", ""});
    QTest::newRow("cap nut") << u"Image袋ナット"_s << 2 << u"20"_s << QString()
                             << ui::EntryOfCells({"M12", "cap", "10", "12", "", "2", "2.5", "1",
                                                  "3", "", "", ""});
    QTest::newRow("cut anchor") << u"Imagecutanchor"_s << 0 << QString() << QString()
                                << ui::EntryOfCells({"M12", "anchor", "10", "12", "", "1", "2.5",
                                                     "1", "3", "", "", ""});
    QTest::newRow("tapped, steel, from the material")
        << u"Imageめねじ"_s << 0 << QString() << QString()
        << ui::EntryOfCells(
               {"M12", "tapped", "10", "12", "", "1", "2.5", "1", "3", "steel", "", ""});
    QTest::newRow("tapped, aluminium, engagement and depth")
        << u"Imageめねじ"_s << 2 << u"20"_s << u"25"_s
        << ui::EntryOfCells(
               {"M12", "tapped", "10", "12", "", "1", "2.5", "1", "3", "aluminium", "20", "25"});
    // A set takes the window's size, a size it is made in, and the plates alone; a torque-shear
    // set is not made in M12, and the row says so in the list.
    QTest::newRow("hexagon set") << u"Image高力六角"_s << 0 << QString() << QString()
                                 << ui::EntryOfCells({"M12", "high-strength", "10", "12", "", "",
                                                      "", "", "", "", "", ""});
    QTest::newRow("torque-shear set")
        << u"Imageトルシア"_s << 0 << QString() << QString()
        << ui::EntryOfCells({"M12", "torque-shear", "10", "12", "", "", "", "", "", "", "", ""});
  }

  void addTakesTheShownJoint() {
    QFETCH(QString, drawing);
    QFETCH(int, material);
    QFETCH(QString, engagement);
    QFETCH(QString, depth);
    QFETCH(ui::OrderEntry, expected);
    const auto windows = app::Start(true);
    Form入力1& w = windows->main;
    QVERIFY(PickEntry(*List(w, u"Combom"), u"M12"_s));
    QTest::mouseClick(Find(w, drawing), Qt::LeftButton);
    TypeInto(*Field(w, u"Textatu1"), u"10"_s);
    TypeInto(*Field(w, u"Textatu2"), u"12"_s);
    Find<QComboBox>(w, u"Combo材質"_s)->setCurrentIndex(material);
    if (!engagement.isEmpty()) TypeInto(*Field(w, u"Textねじ込み"), engagement);
    if (!depth.isEmpty()) TypeInto(*Field(w, u"Textめねじ深さ"), depth);

    auto* list = w.findChild<ui::OrderListWidget*>();
    QVERIFY(list);
    QTest::mouseClick(Button(*list, u"CmdOrderAdd"), Qt::LeftButton);
    const std::vector<ui::OrderEntry> entries = list->entries();
    QCOMPARE(entries.size(), std::size_t{1});
    const ui::OrderEntry& added = entries.front();
    QCOMPARE(added.size, expected.size);
    QCOMPARE(added.kind, expected.kind);
    QCOMPARE(QStringList({added.plate1, added.plate2, added.plate3}),
             QStringList({expected.plate1, expected.plate2, expected.plate3}));
    QCOMPARE(QStringList({added.flatWashers, added.flatWasherThickness, added.springWashers,
                          added.springWasherThickness}),
             QStringList({expected.flatWashers, expected.flatWasherThickness,
                          expected.springWashers, expected.springWasherThickness}));
    QCOMPARE(QStringList({added.material, added.engagement, added.threadDepth}),
             QStringList({expected.material, expected.engagement, expected.threadDepth}));
    QCOMPARE(added.quantity, 1);
  }

 private:
  std::unique_ptr<QTemporaryDir> m_data;
};

QTEST_MAIN(OrderListInWindowTest)
#include "order_list_in_window_test.moc"
