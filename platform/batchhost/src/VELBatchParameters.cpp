// The batch parameters: calls checked against the sections, kept in order.
// SPDX-License-Identifier: Apache-2.0
#include "VELBatchParameters.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "velsim/records/ResultCodes.h"
#include "velsim/standin/BatchParametersAccess.h"
#include "velsim/standin/Runtime.h"

namespace {

velsim::JournalValue Value(const char* text) {
  return text ? velsim::JournalValue(std::string(text)) : velsim::JournalValue(nullptr);
}
velsim::JournalValue Value(VELComFileType kind) { return std::int64_t{kind}; }

bool AllTexts(std::initializer_list<const char*> texts) {
  for (const char* text : texts)
    if (!text) return false;
  return true;
}

// The copies of the entries' texts, in blocks that never move, so that an entry's views
// stay valid as the parameters grow. A text that is the same as the one kept last in its
// place (a folder's path, a file's name) is that one again.
class Texts {
public:
  // A place an entry's text is kept in: one field of one kind of entry.
  using Place = std::string_view;

  std::string_view Keep(const char* text, Place& last) {
    const std::string_view wanted(text);
    if (wanted != last) last = Copy(wanted);
    return last;
  }

private:
  static constexpr std::size_t kBlock = std::size_t{64} * 1024;

  std::string_view Copy(std::string_view text) {
    if (text.size() > _room) {
      const std::size_t size = std::max(kBlock, text.size());
      _blocks.emplace_back(new char[size]);
      _free = _blocks.back().get();
      _room = size;
    }
    const std::string_view copy(_free, text.size());
    _free = std::copy(text.begin(), text.end(), _free);
    _room -= text.size();
    return copy;
  }

  std::vector<std::unique_ptr<char[]>> _blocks;
  char* _free = nullptr;
  std::size_t _room = 0;
};

}  // namespace

struct VELBatchParameters::Store {
  enum class Section { None, Input, Output };
  Section open = Section::None;
  velsim::BatchCalls calls;
  velsim::BatchEntries input;
  velsim::BatchEntries output;
  Texts texts;
  // The text each field of each kind of entry kept last.
  struct {
    Texts::Place name, path, comment;
  } file;
  struct {
    Texts::Place name, path, shownPath, filter;
  } folder;
  struct {
    Texts::Place name, value;
  } arg;
  velsim::BatchEntryWatcher watcher;

  // Answers the session's injected failure of the operation, if any, else `result`. The
  // call is recorded, and its arguments made, only while the journal records: a large
  // job makes hundreds of thousands of calls, and a host without a trace reads none.
  template <class... Values>
  HRESULT Answer(const char* operation, HRESULT result, const Values&... values) {
    velsim::standin::Runtime& runtime = velsim::standin::Runtime::Get();
    if (const auto failing = runtime.failingCalls.find(operation); failing != runtime.failingCalls.end())
      result = failing->second;
    if (runtime.journal.Enabled()) Record(runtime.journal, operation, {Value(values)...}, result);
    return result;
  }
  void Record(velsim::Journal& journal, const char* operation, std::vector<velsim::JournalValue> args, HRESULT result) {
    journal.Record({std::string("VELBatchParameters::") + operation, args, std::int64_t{result}});
    calls.push_back({operation, std::move(args), static_cast<std::int32_t>(result)});
  }
  HRESULT Begin(const char* operation, Section section) {
    const HRESULT result = Answer(operation, open == Section::None ? S_OK : E_UNEXPECTED);
    if (result >= 0) open = section;
    return result;
  }
  HRESULT End(const char* operation, Section section) {
    const HRESULT result = Answer(operation, open == section ? S_OK : E_UNEXPECTED);
    if (result >= 0) open = Section::None;
    return result;
  }
  velsim::BatchEntries* OpenEntries() {
    if (open == Section::Input) return &input;
    if (open == Section::Output) return &output;
    return nullptr;
  }
  // Keeps the entry in the open section, and tells the watcher of it as kept.
  template <class Entry>
  void Keep(velsim::BatchEntries& entries, const Entry& entry) {
    entries.Add(entry);
    if (watcher)
      watcher(&entries == &input ? velsim::BatchSection::kInput : velsim::BatchSection::kOutput,
              velsim::BatchEntry(entry));
  }
};

VELBatchParameters::VELBatchParameters() : _store(std::make_unique<Store>()) {}
VELBatchParameters::~VELBatchParameters() = default;

HRESULT VELBatchParameters::BeginInput() { return _store->Begin("BeginInput", Store::Section::Input); }
HRESULT VELBatchParameters::EndInput() { return _store->End("EndInput", Store::Section::Input); }
HRESULT VELBatchParameters::BeginOutput() { return _store->Begin("BeginOutput", Store::Section::Output); }
HRESULT VELBatchParameters::EndOutput() { return _store->End("EndOutput", Store::Section::Output); }

HRESULT VELBatchParameters::InsertFile(const char* name, const char* path, const char* comment, VELComFileType kind) {
  const HRESULT expected = !AllTexts({name, path, comment})        ? E_INVALIDARG
                           : _store->open != Store::Section::Input ? E_UNEXPECTED
                                                                   : S_OK;
  const HRESULT result = _store->Answer("InsertFile", expected, name, path, comment, kind);
  if (result < 0) return result;
  Store& store = *_store;
  store.Keep(store.input,
             velsim::BatchFile{store.texts.Keep(name, store.file.name), store.texts.Keep(path, store.file.path),
                               store.texts.Keep(comment, store.file.comment), kind});
  return result;
}

HRESULT VELBatchParameters::InsertFolder(const char* name, const char* path, const char* shownPath, VELComFileType kind,
                                         const char* filter) {
  const HRESULT expected = !AllTexts({name, path, shownPath, filter}) ? E_INVALIDARG
                           : _store->open != Store::Section::Output   ? E_UNEXPECTED
                                                                      : S_OK;
  const HRESULT result = _store->Answer("InsertFolder", expected, name, path, shownPath, kind, filter);
  if (result < 0) return result;
  Store& store = *_store;
  store.Keep(store.output,
             velsim::BatchFolder{store.texts.Keep(name, store.folder.name), store.texts.Keep(path, store.folder.path),
                                 store.texts.Keep(shownPath, store.folder.shownPath), kind,
                                 store.texts.Keep(filter, store.folder.filter)});
  return result;
}

HRESULT VELBatchParameters::InsertSimpleArg(const char* name, const char* value) {
  velsim::BatchEntries* entries = _store->OpenEntries();
  const HRESULT expected = !AllTexts({name, value}) ? E_INVALIDARG : !entries ? E_UNEXPECTED : S_OK;
  const HRESULT result = _store->Answer("InsertSimpleArg", expected, name, value);
  if (result < 0) return result;
  Store& store = *_store;
  store.Keep(*entries,
             velsim::BatchArg{store.texts.Keep(name, store.arg.name), store.texts.Keep(value, store.arg.value)});
  return result;
}

namespace velsim::standin {

const BatchCalls& BatchParametersAccess::Calls(const VELBatchParameters& parameters) {
  return parameters._store->calls;
}
const BatchEntries& BatchParametersAccess::Input(const VELBatchParameters& parameters) {
  return parameters._store->input;
}
const BatchEntries& BatchParametersAccess::Output(const VELBatchParameters& parameters) {
  return parameters._store->output;
}
void BatchParametersAccess::Watch(VELBatchParameters& parameters, BatchEntryWatcher watcher) {
  parameters._store->watcher = std::move(watcher);
}

}  // namespace velsim::standin
