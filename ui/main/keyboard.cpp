// The window by keyboard: shortcut keys for what the mouse does on the drawings and the panel's
// button, and Enter on a focused button. The panel's controls follow the window's own in the
// focus order (main_window_layout.cpp) and are passed by while it is closed.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "main_window.h"
#include "ui/toolkit/enter_presses.h"
#include "ui/toolkit/picture.h"

namespace {

struct WindowKey {
  QKeyCombination keys;
  const char* what;
  void (Form入力1::*action)();
};

// clang-format off
const WindowKey kWindowKeys[] = {
    {Qt::CTRL | Qt::Key_1, QT_TRANSLATE_NOOP("Keyboard", "六角ナット１種を選ぶ"), &Form入力1::Imageナット_Click},
    {Qt::CTRL | Qt::Key_2, QT_TRANSLATE_NOOP("Keyboard", "袋ナット３形を選ぶ"), &Form入力1::Image袋ナット_Click},
    {Qt::CTRL | Qt::Key_3, QT_TRANSLATE_NOOP("Keyboard", "カットアンカーを選ぶ"), &Form入力1::Imagecutanchor_Click},
    {Qt::CTRL | Qt::Key_4, QT_TRANSLATE_NOOP("Keyboard", "拡張パネルを開いて、めねじ（タップ穴）を選ぶ"), &Form入力1::ChooseTappedHoleByKey},
    {Qt::CTRL | Qt::Key_5, QT_TRANSLATE_NOOP("Keyboard", "拡張パネルを開いて、高力六角ボルト F10T を選ぶ"), &Form入力1::ChooseHexagonSetByKey},
    {Qt::CTRL | Qt::Key_6, QT_TRANSLATE_NOOP("Keyboard", "拡張パネルを開いて、トルシア形高力ボルト S10T を選ぶ"), &Form入力1::ChooseTorqueShearSetByKey},
    {Qt::CTRL | Qt::Key_E, QT_TRANSLATE_NOOP("Keyboard", "拡張パネルを開く・閉じる"), &Form入力1::CmdPanel_Click},
    {Qt::CTRL | Qt::Key_P, QT_TRANSLATE_NOOP("Keyboard", "ウィンドウを印刷"), &Form入力1::CmdPrin_Click},
    {QKeyCombination(Qt::Key_F1), QT_TRANSLATE_NOOP("Keyboard", "このキーの一覧"), &Form入力1::ShowKeys},
};
// clang-format on

QString KeyText(const QKeySequence& keys) {
  return keys.toString(QKeySequence::NativeText);
}

QString Translated(const char* text) {
  return QCoreApplication::translate("Keyboard", text);
}

// The window's keys reach it from every control in it. A text field on X11 takes Ctrl+E for
// itself (the end of the line) unless its claim on the key is held back before it sees it.
class WindowKeysFirst : public QObject {
 public:
  explicit WindowKeysFirst(QWidget& window) : QObject(&window), m_window(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != &m_window) return false;
    const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
    return std::any_of(std::begin(kWindowKeys), std::end(kWindowKeys),
                       [pressed](const WindowKey& key) { return key.keys == pressed; });
  }

 private:
  QWidget& m_window;
};

}  // namespace

void Form入力1::ConnectKeyboard() {
  for (const WindowKey& key : kWindowKeys) {
    auto* shortcut = new QShortcut(QKeySequence(key.keys), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, key.action);
  }
  new WindowKeysFirst(*this);
  for (QPushButton* button : findChildren<QPushButton*>()) toolkit::PressOnEnter(*button);
  // The panel's drawings are reached by Tab; the window's own are chosen by their keys, so that
  // the window's focus order stays its layout's.
  for (toolkit::Picture* drawing : {Imageめねじ, Image高力六角, Imageトルシア}) {
    drawing->setChoosableByKeyboard(true);
  }
  showKeys = [](QWidget* parent, const QString& keys) {
    QMessageBox::information(parent, QCoreApplication::translate("Keyboard", "キー操作"), keys);
  };
}

void Form入力1::ChooseTappedHoleByKey() {
  OpenPanel();
  Imageめねじ_Click();
}

QString Form入力1::KeyList() const {
  QStringList lines;
  const auto line = [&lines](const QString& keys, const QString& what) {
    lines << QCoreApplication::translate("Keyboard", "%1：%2", "a key and what it does")
                 .arg(keys, what);
  };
  for (const WindowKey& key : kWindowKeys)
    line(KeyText(QKeySequence(key.keys)), Translated(key.what));
  line(KeyText(QKeySequence(Qt::Key_Tab)) + QStringLiteral(" / ") +
           KeyText(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
       Translated(QT_TRANSLATE_NOOP("Keyboard", "次の項目へ ／ 前の項目へ")));
  line(KeyText(QKeySequence(Qt::Key_Space)) + QStringLiteral(" / ") +
           KeyText(QKeySequence(Qt::Key_Enter)),
       Translated(QT_TRANSLATE_NOOP("Keyboard", "ボタンを押す、図の種類を選ぶ")));
  for (const auto& [keys, what] : panelKeys) line(KeyText(keys), what);
  return lines.join(u'\n');
}

void Form入力1::ShowKeys() {
  showKeys(this, KeyList());
}
