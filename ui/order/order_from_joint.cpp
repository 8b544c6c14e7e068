#include "order_from_joint.h"

#include "calc/fastening_kinds.h"
#include "calc/tapped_hole.h"

namespace ui {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

OrderEntry EntryForJoint(const CurrentJoint& joint) {
  OrderEntry entry;
  entry.size = joint.size;
  entry.kind = FromView(calc::FasteningKindFor(joint.kind).name);
  entry.plate1 = joint.plates[0];
  entry.plate2 = joint.plates[1];
  entry.plate3 = joint.plates[2];
  entry.flatWashers = joint.flatWashers;
  entry.flatWasherThickness = joint.flatWasherThickness;
  entry.springWashers = joint.springWashers;
  entry.springWasherThickness = joint.springWasherThickness;
  if (joint.kind == calc::kTappedHole) {
    if (joint.material) entry.material = FromView(joint.material->name);
    entry.engagement = joint.engagement;
    entry.threadDepth = joint.threadDepth;
  }
  return entry;
}

}  // namespace ui
