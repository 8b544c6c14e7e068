// The order list in the program's extension panel: made only once the panel opens, and
// "リストに追加" takes the joint the window shows, entered through the window's own controls, as
// the row of a bolt list would give it (a tapped hole's material, engagement and depth for a
// tapped hole alone).

#include <QComboBox>
#include <QTest>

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

class OrderListInWindowTest : public QObject {
  Q_OBJECT

 private slots:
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
                             << ui::OrderEntry{u"M12"_s, u"hex"_s, u"10"_s, u"12"_s, {},
                                               u"2"_s, u"2.5"_s, u"1"_s, u"3"_s};
    QTest::newRow("cap nut") << u"Image袋ナット"_s << 2 << u"20"_s << QString()
                             << ui::OrderEntry{u"M12"_s, u"cap"_s, u"10"_s, u"12"_s, {},
                                               u"2"_s, u"2.5"_s, u"1"_s, u"3"_s};
    QTest::newRow("cut anchor") << u"Imagecutanchor"_s << 0 << QString() << QString()
                                << ui::OrderEntry{u"M12"_s, u"anchor"_s, u"10"_s, u"12"_s, {},
                                                  u"1"_s, u"2.5"_s, u"1"_s, u"3"_s};
    QTest::newRow("tapped, steel, from the material")
        << u"Imageめねじ"_s << 0 << QString() << QString()
        << ui::OrderEntry{u"M12"_s, u"tapped"_s, u"10"_s, u"12"_s, {}, u"1"_s, u"2.5"_s,
                          u"1"_s, u"3"_s, u"steel"_s};
    QTest::newRow("tapped, aluminium, engagement and depth")
        << u"Imageめねじ"_s << 2 << u"20"_s << u"25"_s
        << ui::OrderEntry{u"M12"_s, u"tapped"_s, u"10"_s, u"12"_s, {}, u"1"_s, u"2.5"_s,
                          u"1"_s, u"3"_s, u"aluminium"_s, u"20"_s, u"25"_s};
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
    QCOMPARE(list->entries().size(), std::size_t{1});
    const ui::OrderEntry& added = list->entries().front();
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
};

QTEST_MAIN(OrderListInWindowTest)
#include "order_list_in_window_test.moc"
