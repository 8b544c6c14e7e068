#pragma once

// A bolt list goes through in blocks of rows. The reading thread fills a block, worker threads
// compute blocks side by side, and the reading thread writes them out in the order they were
// read. A fixed number of blocks circulate, each full at a number of rows or of bytes, and the
// bytes read but not yet written are capped as well, so memory stays bounded however long the
// list and however long its lines.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "rows/csv_records.h"

namespace cli {

struct BlockLimits {
  std::size_t rows = 512;  // a block is full at this many rows,
  // or once its cells hold this many bytes: an ordinary row takes a few dozen.
  std::size_t bytes = 256 << 10;
  // The reading thread writes out the oldest blocks before it reads on while the blocks it has
  // handed on hold more than this many bytes of cells. Each line can be a megabyte.
  std::size_t bytesInFlight = 2 << 20;
};

class Block {
 public:
  // Room for the output of a block of ordinary rows, made once.
  static constexpr std::size_t kOutputReserve = 512 * 160;

  explicit Block(BlockLimits limits = {}) : limits_(limits) {}

  struct Record {
    std::size_t line;
    std::size_t cellCount;
    std::string_view problem;  // one of the reader's fixed texts
    std::uint32_t firstCell;
    std::uint32_t keptCells;
    bool unquoted;  // as read: see CsvRecord
    bool joined;    // the cells joined by commas are kept whole, from joinedBegin to joinedEnd
    std::uint32_t joinedBegin;
    std::uint32_t joinedEnd;
  };

  // Copies the record, whose cells live only as long as the reader's callback.
  void Add(const rows::CsvRecord& record);
  bool Full() const {
    return records_.size() >= limits_.rows || cellBytes_.size() >= limits_.bytes;
  }
  // The bytes of the cells it holds.
  std::size_t Bytes() const { return cellBytes_.size(); }
  bool Empty() const { return records_.empty(); }
  const std::vector<Record>& Records() const { return records_; }
  std::string_view Cell(const Record& record, std::size_t index) const {
    const CellSpan cell = cells_[record.firstCell + index];
    return std::string_view(cellBytes_.data() + cell.begin, cell.end - cell.begin);
  }
  // The record's cells joined by commas as the line held them; only for a record kept joined.
  std::string_view Joined(const Record& record) const {
    return std::string_view(cellBytes_.data() + record.joinedBegin,
                            record.joinedEnd - record.joinedBegin);
  }
  // Empties the block; storage that a block of long lines grew is given back.
  void Clear();

  std::uint64_t sequence = 0;  // position of the block in the list, from 0
  // Filled by the computation, written by the reading thread.
  std::string output;
  std::string errors;
  std::size_t failedRows = 0;

 private:
  BlockLimits limits_;
  std::vector<Record> records_;
  struct CellSpan {
    std::uint32_t begin;
    std::uint32_t end;
  };
  std::string cellBytes_;
  std::vector<CellSpan> cells_;  // where each cell lies in cellBytes_
};

class BlockPipeline {
 public:
  using Work = std::function<void(Block&)>;

  // With no worker the reading thread computes each block itself.
  BlockPipeline(Work compute, Work write, unsigned workers, BlockLimits limits = {});
  ~BlockPipeline();
  BlockPipeline(const BlockPipeline&) = delete;
  BlockPipeline& operator=(const BlockPipeline&) = delete;

  Block& Filling() { return blocks_[nextSequence_ % blocks_.size()]; }
  // Hands the filled block on; may first wait for the oldest block and write it.
  void Submit();
  // Hands on the last block, then writes every block still out.
  void Finish();
  // What a computation throws on a worker comes out of Submit or Finish on the reading thread
  // when that block's turn to be written comes, so a fault ends the run with its own message
  // instead of ending the process.

 private:
  enum class State { kFree, kQueued, kComputed };
  void WriteOldest();
  void RunWorker();

  Work compute_;
  Work write_;
  std::vector<Block> blocks_;
  std::vector<State> states_;
  std::vector<std::exception_ptr> failures_;  // what each block's computation threw
  std::uint64_t nextSequence_ = 0;
  std::uint64_t oldestUnwritten_ = 0;
  std::size_t bytesInFlight_ = 0;  // of the blocks handed on and not yet written
  std::size_t maxBytesInFlight_;
  std::mutex mutex_;
  std::condition_variable workQueued_;
  std::condition_variable blockComputed_;
  std::deque<Block*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// The workers for this machine: one per processor, at most four.
unsigned DefaultWorkerCount();

}  // namespace cli
