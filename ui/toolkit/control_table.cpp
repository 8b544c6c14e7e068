#include "control_table.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include "drop_down_list.h"
#include "label.h"
#include "line_shape.h"
#include "picture.h"
#include "rectangle_shape.h"
#include "text.h"
#include "text_field.h"
#include "translated.h"
#include "units.h"

namespace toolkit {
namespace {

QWidget* MakeWidget(QWidget* window, const ControlRow& row, const char* context) {
  // A picture's caption names its resource, which is not translated.
  const QString caption =
      row.kind == Kind::Picture ? FromUtf8(row.caption) : Translated(context, row.caption);
  const Look& look = row.look;
  switch (row.kind) {
    case Kind::Label: {
      auto* label = new Label(window);
      label->setCaption(caption);
      label->setAlignment(row.align);
      if (look.text) label->setForeColour(*look.text);
      if (look.back) label->setBackColour(*look.back);
      label->setTransparent(look.transparent);
      label->setSunken(look.sunken);
      return label;
    }
    case Kind::TextField: {
      auto* field = new TextField(window);
      field->setText(caption);
      field->setAlignment(ToQtAlignment(row.align) | Qt::AlignVCenter);
      if (look.back) field->setBackColour(*look.back);
      return field;
    }
    case Kind::Button: {
      auto* button = new QPushButton(caption, window);
      button->setAutoDefault(false);
      return button;
    }
    case Kind::DropDownList: {
      auto* list = new DropDownList(window);
      list->setText(caption);
      if (look.back) list->setBackColour(*look.back);
      return list;
    }
    case Kind::Picture:
      return new Picture(caption, window);
    case Kind::Rectangle: {
      auto* rectangle = new RectangleShape(window);
      rectangle->setBorder(look.borderWidth, look.border);
      rectangle->setBoxTwips(row.left, row.top, row.width, row.height);
      return rectangle;
    }
    case Kind::Choice:
      return new QComboBox(window);
    case Kind::Frame: {
      auto* frame = new QFrame(window);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      return frame;
    }
  }
  return nullptr;
}

}  // namespace

QWidget* CreateControl(QWidget* window, const ControlRow& row, const char* context) {
  QWidget* widget = MakeWidget(window, row, context);
  widget->setObjectName(FromUtf8(row.name));
  widget->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
  if (!row.font.face.empty()) {
    widget->setFont(MakeFont(QStringView(row.font.face), row.font.points, row.font.bold));
  }
  if (row.look.hidden) widget->hide();
  return widget;
}

LineShape* CreateLine(QWidget* window, const LineRow& row) {
  auto* line = new LineShape(window);
  line->setObjectName(FromUtf8(row.name));
  line->setEnds(TwipsPoint(row.x1, row.y1), TwipsPoint(row.x2, row.y2));
  return line;
}

}  // namespace toolkit
