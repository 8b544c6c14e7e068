// The bolt list's pipeline of blocks: a computation that throws on a worker thread must reach the
// reading thread, where the program's last line of defence turns it into one line of error,
// instead of ending the process.

#include "cli/batch_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

class BlockPipelineFailure : public testing::TestWithParam<unsigned> {};

TEST_P(BlockPipelineFailure, ReachesTheReadingThreadAfterTheBlocksBeforeIt) {
  constexpr std::uint64_t kFailing = 5;
  std::vector<std::uint64_t> written;
  {
    cli::BlockPipeline pipeline(
        [](cli::Block& block) {
          if (block.sequence == kFailing) throw std::runtime_error("block 5 failed");
        },
        [&](cli::Block& block) { written.push_back(block.sequence); }, GetParam());
    try {
      for (int i = 0; i < 20; ++i) pipeline.Submit();
      pipeline.Finish();
      ADD_FAILURE() << "the failure was not passed on";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "block 5 failed");
    }
  }  // the workers are stopped here, with blocks still queued
  // Whatever was written came in order and stopped before the failed block.
  ASSERT_LE(written.size(), kFailing);
  for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], i);
}

INSTANTIATE_TEST_SUITE_P(Workers, BlockPipelineFailure, testing::Values(0u, 1u, 4u),
                         [](const auto& info) { return std::to_string(info.param) + "Workers"; });

// A block copies at once the one piece of text a record's cells are views into, and copies the
// cells one by one where there is no such piece or a cell lies outside it; either way each cell
// comes back as it was.
TEST(Block, KeepsEveryCellAsGiven) {
  const std::string line = " M12 ,hex,,10,\t12.5\t,";
  const std::string_view whole = line;
  const std::string elsewhere = "cap";
  struct Given {
    std::string_view bytes;
    std::vector<std::string_view> cells;
  };
  const std::vector<Given> records{
      {whole,
       {whole.substr(1, 3), whole.substr(6, 3), whole.substr(10, 0), whole.substr(11, 2),
        whole.substr(15, 4), whole.substr(21, 0)}},
      {{}, {std::string_view(), std::string_view(), std::string_view()}},
      {whole, {whole.substr(6, 3), std::string_view(elsewhere), whole.substr(1, 3)}},
      {whole, {whole.substr(11, 2), whole.substr(1, 3)}},
      {{}, {whole.substr(1, 3), whole.substr(6, 3)}},
  };
  cli::Block block;
  for (std::size_t i = 0; i < records.size(); ++i) {
    rows::CsvRecord record;
    record.line = i + 2;
    record.cells = records[i].cells;
    record.cellCount = records[i].cells.size();
    record.bytes = records[i].bytes;
    block.Add(record);
  }
  ASSERT_EQ(block.Records().size(), records.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    const cli::Block::Record& kept = block.Records()[r];
    EXPECT_EQ(kept.line, r + 2);
    ASSERT_EQ(kept.keptCells, records[r].cells.size());
    for (std::size_t c = 0; c < records[r].cells.size(); ++c) {
      EXPECT_EQ(block.Cell(kept, c), records[r].cells[c]) << "record " << r << " cell " << c;
    }
  }
}

// A block is full at its rows or at its bytes, whichever comes first: a row of a megabyte fills
// it alone.
struct FullCase {
  const char* name;
  std::size_t cellBytes;  // of each row
  std::size_t rowsUntilFull;
};

void PrintTo(const FullCase& c, std::ostream* os) {
  *os << c.name;
}

class BlockFullTest : public testing::TestWithParam<FullCase> {};

TEST_P(BlockFullTest, AtItsRowsOrItsBytes) {
  const FullCase& c = GetParam();
  const std::string cell(c.cellBytes, '7');
  const std::string_view cells[] = {cell};
  rows::CsvRecord record;
  record.cells = cells;
  record.cellCount = 1;
  cli::Block block(cli::BlockLimits{8, 1000, 1 << 20});
  std::size_t rows = 0;
  while (!block.Full() && rows <= 8) {
    block.Add(record);
    ++rows;
  }
  EXPECT_EQ(rows, c.rowsUntilFull);
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockFullTest,
                         testing::Values(FullCase{"ShortRowsByRows", 10, 8},
                                         FullCase{"RowsOfAThirdByBytes", 334, 3},
                                         FullCase{"OneLongRowAlone", 1 << 20, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// However long the rows, the blocks handed on and not yet written hold no more than the limit
// once the reading thread goes on reading: a list of megabyte lines cannot fill every block.
class BytesInFlightTest : public testing::TestWithParam<unsigned> {};

TEST_P(BytesInFlightTest, StayWithinTheLimit) {
  constexpr std::size_t kRowBytes = 1500;
  constexpr std::size_t kMostInFlight = 3000;
  const std::string cell(kRowBytes, '7');
  const std::string_view cells[] = {cell};
  rows::CsvRecord record;
  record.cells = cells;
  record.cellCount = 1;
  std::size_t written = 0;  // touched on the reading thread only
  std::uint64_t submitted = 0;
  {
    cli::BlockPipeline pipeline([](cli::Block&) {},
                                [&](cli::Block& block) { written += block.Bytes(); }, GetParam(),
                                cli::BlockLimits{512, 1000, kMostInFlight});
    for (int i = 0; i < 50; ++i) {
      cli::Block& block = pipeline.Filling();
      block.Add(record);
      ASSERT_TRUE(block.Full());
      submitted += block.Bytes();
      pipeline.Submit();
      EXPECT_LE(submitted - written, kMostInFlight) << "after block " << i;
    }
    pipeline.Finish();
  }
  EXPECT_EQ(written, submitted);
}

INSTANTIATE_TEST_SUITE_P(Workers, BytesInFlightTest, testing::Values(0u, 1u, 4u),
                         [](const auto& info) { return std::to_string(info.param) + "Workers"; });

}  // namespace
