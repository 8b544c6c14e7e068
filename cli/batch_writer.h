#pragma once

// Writes the rows of a bolt list as they are computed, through one reused buffer, so a list of
// any length goes out in constant memory.

#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string_view>

#include "joint_fields.h"
#include "joint_result.h"

namespace cli {

// The bolt list's columns, in the order of the joint fields.
inline constexpr std::array<std::string_view, kFieldCount> kInputColumns{"size",
                                                                         "kind",
                                                                         "plate1",
                                                                         "plate2",
                                                                         "plate3",
                                                                         "flat_washers",
                                                                         "flat_washer_thickness",
                                                                         "spring_washers",
                                                                         "spring_washer_thickness"};

struct BatchRow {
  std::size_t line = 0;
  std::array<std::string_view, kFieldCount> inputs;  // the cells as given
  const JointResult* result = nullptr;               // none for a row that failed
  std::string_view error;
};

class BatchWriter {
 public:
  virtual ~BatchWriter() = default;
  virtual void Row(const BatchRow& row) = 0;
  // Completes the output; returns false when it could not all be written.
  virtual bool Finish() = 0;
};

// The first call to Row writes the header row (CSV) or the opening bracket (JSON); Finish
// writes them too when there was no row.
std::unique_ptr<BatchWriter> MakeCsvBatchWriter(std::ostream& out);
std::unique_ptr<BatchWriter> MakeJsonBatchWriter(std::ostream& out);

}  // namespace cli
