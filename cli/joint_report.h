#pragma once

// The report of one joint on standard output: the window's captions with their values, or one
// JSON object.

#include <string>

#include "calc/joint.h"
#include "rows/joint_fields.h"
#include "rows/joint_result.h"
#include "rows/language.h"
#include "rows/set_joint.h"

namespace cli {

// JSON is the same in every language; the text report follows the language asked for.
std::string JointText(const calc::JointInputs& inputs, const rows::JointResult& result,
                      rows::Language language);
// A tapped hole adds its material and the engagement factor it used (null for a given
// engagement) after the results.
std::string JointJson(const calc::JointInputs& inputs, const rows::JointResult& result);

// A high-strength bolt set: the grip, the allowance, the length to order and the next one up
// with the thread each leaves past the nut, and whether a maker lists the length. texts: the
// plates as given.
std::string SetJointText(const rows::SetJointReading& set, const rows::JointTexts& texts,
                         rows::Language language);
std::string SetJointJson(const rows::SetJointReading& set);

}  // namespace cli
