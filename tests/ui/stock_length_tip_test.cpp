// Hovering the minimum or maximum length tells which stock bolt to order.

#include <QTest>

#include "ui/main/main_window.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text_field.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using testing_support::Field;
using testing_support::Find;
using testing_support::Label;
using testing_support::List;
using testing_support::PickEntry;
using testing_support::TypeInto;

class StockLengthTipTest : public QObject {
  Q_OBJECT

 private slots:
  void tip_data();
  void tip();
};

void StockLengthTipTest::tip_data() {
  QTest::addColumn<QString>("size");  // empty: none picked
  QTest::addColumn<QString>("drawing");
  QTest::addColumn<QString>("plate");
  QTest::addColumn<QString>("expected");

  QTest::newRow("M12 hex nut, plates 10+12") << u"M12"_s << u"Imageナット"_s << u"22"_s
                                             << u"推奨：50 mm　規格長さ：50、55、60、65、70、80"_s;
  QTest::newRow("M12 cap nut: 35.25 to 45")
      << u"M12"_s << u"Image袋ナット"_s << u"22"_s << u"推奨：40 mm　規格長さ：40、45"_s;
  QTest::newRow("no size picked") << QString() << u"Imageナット"_s << u"22"_s << QString();
  QTest::newRow("no anchor for M4") << u"M4"_s << u"Imagecutanchor"_s << u"10"_s << QString();
  // M4 cap nut, plate 40.8: 45.5 to 48.4 lies between the stock lengths 45 and 50.
  QTest::newRow("nothing in range") << u"M4"_s << u"Image袋ナット"_s << u"40.8"_s << QString();
}

void StockLengthTipTest::tip() {
  QFETCH(QString, size);
  QFETCH(QString, drawing);
  QFETCH(QString, plate);
  QFETCH(QString, expected);

  Form入力1 w;
  w.Show();
  if (!size.isEmpty()) QVERIFY(PickEntry(*List(w, u"Combom"), size));
  TypeInto(*Field(w, u"Textatu1"), plate);
  QTest::mouseClick(Find(w, drawing), Qt::LeftButton);
  QCOMPARE(Label(w, u"Labelminlh")->toolTip(), expected);
  QCOMPARE(Label(w, u"Labelmaxlh")->toolTip(), expected);
}

BOLTLEN_WIDGET_TEST_MAIN(StockLengthTipTest)
#include "stock_length_tip_test.moc"
