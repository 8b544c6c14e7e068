#pragma once

// The order list's row for the joint the main window shows: its inputs as the window's fields
// hold them, named as a bolt list names them.

#include "ui/main/current_joint.h"
#include "ui/order/order_entry.h"

namespace ui {

// The tapped hole's material, engagement and depth only for a tapped hole: the other kinds
// take none.
OrderEntry EntryForJoint(const CurrentJoint& joint);

}  // namespace ui
