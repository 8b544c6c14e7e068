#include "order_from_joint.h"

#include <cmath>

#include "calc/conversions.h"
#include "calc/fastening_kinds.h"
#include "calc/tapped_hole.h"

namespace ui {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number as the calculation read it ("4" for "4.", "20" for "２０"), so that the list, its
// file and its sheet show what boltlen-calc would echo; a text that is no number stays as typed,
// for its row to say why.
QString AsRead(const QString& text) {
  const auto value = calc::StrictNumber(text.toStdString());
  if (!value || !std::isfinite(*value)) return text;
  return FromView(calc::NumberText(*value));
}

}  // namespace

OrderEntry EntryForJoint(const CurrentJoint& joint) {
  OrderEntry entry;
  entry.size = joint.size;
  entry.kind = FromView(calc::FasteningKindFor(joint.kind).name);
  entry.plate1 = AsRead(joint.plates[0]);
  entry.plate2 = AsRead(joint.plates[1]);
  entry.plate3 = AsRead(joint.plates[2]);
  entry.flatWashers = AsRead(joint.flatWashers);
  entry.flatWasherThickness = AsRead(joint.flatWasherThickness);
  entry.springWashers = AsRead(joint.springWashers);
  entry.springWasherThickness = AsRead(joint.springWasherThickness);
  if (joint.kind == calc::kTappedHole) {
    if (joint.material) entry.material = FromView(joint.material->name);
    entry.engagement = AsRead(joint.engagement);
    entry.threadDepth = AsRead(joint.threadDepth);
  }
  return entry;
}

}  // namespace ui
