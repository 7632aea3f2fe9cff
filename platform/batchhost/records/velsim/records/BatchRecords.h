// What a job's batch parameters received, as plain records: every call with its
// arguments and result, and the entries kept in each section.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "velsim/records/Journal.h"

namespace velsim {

struct BatchCall {
  std::string operation;  // "InsertFile"
  std::vector<JournalValue> args;
  std::int32_t result;
};

// Each kind of entry holds the values of its call, and only those. Its texts are views
// of the batch parameters' own copies, which live as long as the parameters: a job of
// many files repeats most texts (a name, the target folder, an extension), and each is
// kept once for a run of entries that repeat it.
struct BatchFile {
  std::string_view name;
  std::string_view path;
  std::string_view comment;  // the text the host keeps with the file
  std::int64_t kind;
};
struct BatchFolder {
  std::string_view name;
  std::string_view path;
  std::string_view shownPath;
  std::int64_t kind;
  std::string_view filter;
};
struct BatchArg {
  std::string_view name;
  std::string_view value;
};
using BatchEntry = std::variant<BatchFile, BatchFolder, BatchArg>;

// The section of the batch parameters that an entry is kept in.
enum class BatchSection { kInput, kOutput };

// Told of each entry as the batch parameters keep it, with the section it is kept in, in
// the order of the calls; its texts are the views the parameters keep. It is called
// inside the caller's call (the panel's), so it must not throw.
using BatchEntryWatcher = std::function<void(BatchSection, const BatchEntry&)>;

// Deque: a job of many files grows it block by block, never holding a whole copy of it
// while it moves to a larger place.
using BatchCalls = std::deque<BatchCall>;

// A sequence that grows a chunk at a time and never moves what it holds: a few hundred
// thousand entries take a few hundred allocations, and an element is found by a shift.
template <class T>
class Chunks {
public:
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  const T& operator[](std::size_t at) const { return _chunks[at >> kShift][at & (kChunk - 1)]; }
  void push_back(const T& element) {
    if ((_size & (kChunk - 1)) == 0)
      _chunks.push_back(std::unique_ptr<T[]>(new T[kChunk]));  // each element written before it is read
    _chunks.back()[_size & (kChunk - 1)] = element;
    ++_size;
  }

private:
  static constexpr std::size_t kShift = 12, kChunk = std::size_t{1} << kShift;
  std::vector<std::unique_ptr<T[]>> _chunks;
  std::size_t _size = 0;
};

// The entries of a section in the order of their calls, read as BatchEntry values. A job
// of a million files makes three million entries, so each is kept in a few words: its
// kind of entry, its file kind and the numbers of its texts in a table of the texts it
// was given, where a text given again as the same view as its field's last one (a name,
// the target folder, an extension) is the same number again.
class BatchEntries {
public:
  class Iterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = BatchEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = BatchEntry;

    Iterator(const BatchEntries& entries, std::size_t at) : _entries(&entries), _at(at) {}
    BatchEntry operator*() const { return (*_entries)[_at]; }
    Iterator& operator++() {
      ++_at;
      return *this;
    }
    bool operator==(const Iterator& other) const { return _at == other._at; }

  private:
    const BatchEntries* _entries;
    std::size_t _at;
  };

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

  BatchEntry operator[](std::size_t at) const {
    const Packed& entry = _entries[at];
    const auto text = [&](int field) { return _texts[entry.texts[field]]; };
    switch (entry.type) {
      case Type::kFile: return BatchFile{text(0), text(1), text(2), entry.kind};
      case Type::kFolder: return BatchFolder{text(0), text(1), text(2), entry.kind, text(3)};
      case Type::kArg: return BatchArg{text(0), text(1)};
    }
    return BatchArg{};
  }

  void Add(const BatchFile& file) { Pack<Type::kFile>({file.name, file.path, file.comment}, file.kind); }
  void Add(const BatchFolder& folder) {
    Pack<Type::kFolder>({folder.name, folder.path, folder.shownPath, folder.filter}, folder.kind);
  }
  void Add(const BatchArg& arg) { Pack<Type::kArg>({arg.name, arg.value}, 0); }

private:
  enum class Type : std::uint8_t { kFile, kFolder, kArg };
  static constexpr int kFields = 4;
  struct Packed {
    std::uint32_t texts[kFields];
    std::int32_t kind;  // a VELComFileType, whose values an int holds
    Type type;
  };

  template <Type type, std::size_t N>
  void Pack(const std::string_view (&texts)[N], std::int64_t kind) {
    Packed entry{{}, static_cast<std::int32_t>(kind), type};
    std::uint32_t* last = _last[static_cast<int>(type)];
    for (std::size_t field = 0; field < N; ++field) {
      if (_texts.empty() || !SameView(_texts[last[field]], texts[field])) {
        last[field] = static_cast<std::uint32_t>(_texts.size());
        _texts.push_back(texts[field]);
      }
      entry.texts[field] = last[field];
    }
    _entries.push_back(entry);
  }
  static bool SameView(std::string_view one, std::string_view other) {
    return one.data() == other.data() && one.size() == other.size();
  }

  Chunks<Packed> _entries;
  Chunks<std::string_view> _texts;
  std::uint32_t _last[3][kFields] = {};  // each field's last text, by kind of entry
};

}  // namespace velsim
