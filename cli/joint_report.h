#pragma once

// The report of one joint on standard output: the window's captions with their values, or one
// JSON object.

#include <string>

#include "calc/joint.h"
#include "rows/joint_result.h"
#include "rows/language.h"

namespace cli {

// JSON is the same in every language; the text report follows the language asked for.
std::string JointText(const calc::JointInputs& inputs, const rows::JointResult& result,
                      rows::Language language);
// A tapped hole adds its material and the engagement factor it used (null for a given
// engagement) after the results.
std::string JointJson(const calc::JointInputs& inputs, const rows::JointResult& result);

}  // namespace cli
