// The batch parameters: calls checked against the sections, kept in order.
#include "VELBatchParameters.h"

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

}  // namespace

struct VELBatchParameters::Store {
  enum class Section { None, Input, Output };
  Section open = Section::None;
  velsim::BatchCalls calls;
  velsim::BatchEntries input;
  velsim::BatchEntries output;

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
  void Record(velsim::Journal& journal, const char* operation, std::vector<velsim::JournalValue> args,
              HRESULT result) {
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
};

VELBatchParameters::VELBatchParameters() : _store(std::make_unique<Store>()) {}
VELBatchParameters::~VELBatchParameters() = default;

HRESULT VELBatchParameters::BeginInput() { return _store->Begin("BeginInput", Store::Section::Input); }
HRESULT VELBatchParameters::EndInput() { return _store->End("EndInput", Store::Section::Input); }
HRESULT VELBatchParameters::BeginOutput() { return _store->Begin("BeginOutput", Store::Section::Output); }
HRESULT VELBatchParameters::EndOutput() { return _store->End("EndOutput", Store::Section::Output); }

HRESULT VELBatchParameters::InsertFile(const char* name, const char* path, const char* comment,
                                       VELComFileType kind) {
  const HRESULT expected = !AllTexts({name, path, comment})            ? E_INVALIDARG
                           : _store->open != Store::Section::Input ? E_UNEXPECTED
                                                                   : S_OK;
  const HRESULT result = _store->Answer("InsertFile", expected, name, path, comment, kind);
  if (result >= 0) _store->input.emplace_back(velsim::BatchFile{name, path, comment, kind});
  return result;
}

HRESULT VELBatchParameters::InsertFolder(const char* name, const char* path, const char* shownPath,
                                         VELComFileType kind, const char* filter) {
  const HRESULT expected = !AllTexts({name, path, shownPath, filter})   ? E_INVALIDARG
                           : _store->open != Store::Section::Output ? E_UNEXPECTED
                                                                    : S_OK;
  const HRESULT result = _store->Answer("InsertFolder", expected, name, path, shownPath, kind, filter);
  if (result >= 0) _store->output.emplace_back(velsim::BatchFolder{name, path, shownPath, kind, filter});
  return result;
}

HRESULT VELBatchParameters::InsertSimpleArg(const char* name, const char* value) {
  velsim::BatchEntries* entries = _store->OpenEntries();
  const HRESULT expected = !AllTexts({name, value}) ? E_INVALIDARG : !entries ? E_UNEXPECTED : S_OK;
  const HRESULT result = _store->Answer("InsertSimpleArg", expected, name, value);
  if (result >= 0) entries->emplace_back(velsim::BatchArg{name, value});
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

}  // namespace velsim::standin
