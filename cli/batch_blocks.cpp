#include "batch_blocks.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace cli {

void Block::Add(const rows::CsvRecord& record) {
  // The reader's cells are views into one piece of its memory (the line, or the parser's cells
  // end to end), so that piece is copied at once and each cell kept as where it lies in it.
  const std::string_view bytes = record.bytes;
  const auto inBytes = [&](std::string_view cell) {
    return cell.empty() ||
           (!std::less<>()(cell.data(), bytes.data()) &&
            !std::greater<>()(cell.data() + cell.size(), bytes.data() + bytes.size()));
  };
  const bool whole =
      !bytes.empty() && std::all_of(record.cells.begin(), record.cells.end(), inBytes);
  const auto start = static_cast<std::uint32_t>(cellBytes_.size());
  records_.push_back(
      {record.line, record.cellCount, record.problem, static_cast<std::uint32_t>(cells_.size()),
       static_cast<std::uint32_t>(record.cells.size()), record.unquoted, whole && record.joined,
       start, start + static_cast<std::uint32_t>(whole ? bytes.size() : 0)});
  if (whole) cellBytes_ += bytes;
  for (const std::string_view cell : record.cells) {
    if (cell.empty()) {
      cells_.push_back({start, start});
    } else if (whole) {
      const auto begin = start + static_cast<std::uint32_t>(cell.data() - bytes.data());
      cells_.push_back({begin, begin + static_cast<std::uint32_t>(cell.size())});
    } else {
      const auto begin = static_cast<std::uint32_t>(cellBytes_.size());
      cellBytes_ += cell;
      cells_.push_back({begin, static_cast<std::uint32_t>(cellBytes_.size())});
    }
  }
}

namespace {

// An ordinary block keeps its storage from one use to the next; a text grown far past what an
// ordinary block needs, by a few lines of a megabyte, goes back, so that each block does not
// keep the most it ever held.
constexpr std::size_t kKeptCapacity = 1 << 20;

void ClearText(std::string& text) {
  if (text.capacity() > kKeptCapacity) {
    std::string().swap(text);
  } else {
    text.clear();
  }
}

}  // namespace

void Block::Clear() {
  records_.clear();
  ClearText(cellBytes_);
  cells_.clear();
  if (output.capacity() > kKeptCapacity) {
    std::string().swap(output);
    output.reserve(kOutputReserve);
  } else {
    output.clear();
  }
  ClearText(errors);
  failedRows = 0;
}

BlockPipeline::BlockPipeline(Work compute, Work write, unsigned workers, BlockLimits limits)
    : compute_(std::move(compute)),
      write_(std::move(write)),
      maxBytesInFlight_(limits.bytesInFlight) {
  // Each worker has one block to compute and one waiting; one more is being filled.
  const std::size_t blocks = 2 * static_cast<std::size_t>(workers) + 2;
  blocks_.assign(blocks, Block(limits));
  states_.assign(blocks, State::kFree);
  failures_.resize(blocks);
  for (Block& block : blocks_) block.output.reserve(Block::kOutputReserve);
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { RunWorker(); });
}

BlockPipeline::~BlockPipeline() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workQueued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void BlockPipeline::Submit() {
  const std::size_t slot = nextSequence_ % blocks_.size();
  blocks_[slot].sequence = nextSequence_;
  bytesInFlight_ += blocks_[slot].Bytes();
  if (workers_.empty()) {
    compute_(blocks_[slot]);
    states_[slot] = State::kComputed;
  } else {
    {
      const std::lock_guard lock(mutex_);
      states_[slot] = State::kQueued;
      queue_.push_back(&blocks_[slot]);
    }
    workQueued_.notify_one();
  }
  ++nextSequence_;
  // The next block to fill is the oldest one out once every block is in use.
  if (nextSequence_ - oldestUnwritten_ == blocks_.size()) WriteOldest();
  // Long lines: fewer blocks go round at a time.
  while (bytesInFlight_ > maxBytesInFlight_ && oldestUnwritten_ < nextSequence_) WriteOldest();
}

void BlockPipeline::Finish() {
  if (!Filling().Empty()) Submit();
  while (oldestUnwritten_ < nextSequence_) WriteOldest();
}

void BlockPipeline::WriteOldest() {
  const std::size_t slot = oldestUnwritten_ % blocks_.size();
  {
    std::unique_lock lock(mutex_);
    blockComputed_.wait(lock, [&] { return states_[slot] == State::kComputed; });
    if (failures_[slot]) std::rethrow_exception(std::exchange(failures_[slot], nullptr));
  }
  write_(blocks_[slot]);
  bytesInFlight_ -= blocks_[slot].Bytes();
  blocks_[slot].Clear();
  {
    const std::lock_guard lock(mutex_);
    states_[slot] = State::kFree;
  }
  ++oldestUnwritten_;
}

void BlockPipeline::RunWorker() {
  for (;;) {
    Block* block = nullptr;
    {
      std::unique_lock lock(mutex_);
      workQueued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      block = queue_.front();
      queue_.pop_front();
    }
    std::exception_ptr failure;
    try {
      compute_(*block);
    } catch (...) {
      failure = std::current_exception();
    }
    {
      const std::lock_guard lock(mutex_);
      const auto slot = static_cast<std::size_t>(block - blocks_.data());
      states_[slot] = State::kComputed;
      // Moved, not copied: the worker keeps no share of the exception, so the thread that
      // rethrows it is the one that frees it.
      failures_[slot] = std::move(failure);
    }
    blockComputed_.notify_all();
  }
}

unsigned DefaultWorkerCount() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

}  // namespace cli
