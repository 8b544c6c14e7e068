// The bolt list's pipeline of blocks: a computation that throws on a worker thread must reach the
// reading thread, where the program's last line of defence turns it into one line of error,
// instead of ending the process.

#include "cli/batch_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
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

}  // namespace
