// The batch parameters: calls checked against the sections, kept in order.
#include "VELBatchParameters.h"

#include "velsim/records/ResultCodes.h"
#include "velsim/standin/BatchParametersAccess.h"
#include "velsim/standin/Runtime.h"

struct VELBatchParameters::Store {
  enum class Section { None, Input, Output };
  Section open = Section::None;
  velsim::BatchCalls calls;
  velsim::BatchEntries input;
  velsim::BatchEntries output;

  // Records the call and answers the session's injected failure, if any, else `result`.
  HRESULT Answer(const char* operation, std::vector<velsim::JournalValue> args, HRESULT result) {
    velsim::standin::Runtime& runtime = velsim::standin::Runtime::Get();
    if (const auto failing = runtime.failingCalls.find(operation); failing != runtime.failingCalls.end())
      result = failing->second;
    // The entry and the call are kept only while the journal records: a large job makes
    // hundreds of thousands, and a host without a trace reads neither.
    if (runtime.journal.Enabled()) {
      runtime.journal.Record({std::string("VELBatchParameters::") + operation, args, std::int64_t{result}});
      calls.push_back({operation, std::move(args), static_cast<std::int32_t>(result)});
    }
    return result;
  }
  HRESULT Begin(const char* operation, Section section) {
    const HRESULT result = Answer(operation, {}, open == Section::None ? S_OK : E_UNEXPECTED);
    if (result >= 0) open = section;
    return result;
  }
  HRESULT End(const char* operation, Section section) {
    const HRESULT result = Answer(operation, {}, open == section ? S_OK : E_UNEXPECTED);
    if (result >= 0) open = Section::None;
    return result;
  }
  velsim::BatchEntries* OpenEntries() {
    if (open == Section::Input) return &input;
    if (open == Section::Output) return &output;
    return nullptr;
  }
};

namespace {

velsim::JournalValue Text(const char* text) {
  return text ? velsim::JournalValue(std::string(text)) : velsim::JournalValue(nullptr);
}

bool AllTexts(std::initializer_list<const char*> texts) {
  for (const char* text : texts)
    if (!text) return false;
  return true;
}

}  // namespace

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
  const HRESULT result =
      _store->Answer("InsertFile", {Text(name), Text(path), Text(comment), std::int64_t{kind}}, expected);
  if (result >= 0)
    _store->input.push_back({velsim::BatchEntry::Type::File, name, path, {}, comment, {}, {}, kind});
  return result;
}

HRESULT VELBatchParameters::InsertFolder(const char* name, const char* path, const char* shownPath,
                                         VELComFileType kind, const char* filter) {
  const HRESULT expected = !AllTexts({name, path, shownPath, filter})   ? E_INVALIDARG
                           : _store->open != Store::Section::Output ? E_UNEXPECTED
                                                                    : S_OK;
  const HRESULT result = _store->Answer(
      "InsertFolder", {Text(name), Text(path), Text(shownPath), std::int64_t{kind}, Text(filter)}, expected);
  if (result >= 0)
    _store->output.push_back({velsim::BatchEntry::Type::Folder, name, path, {}, {}, shownPath, filter, kind});
  return result;
}

HRESULT VELBatchParameters::InsertSimpleArg(const char* name, const char* value) {
  velsim::BatchEntries* entries = _store->OpenEntries();
  const HRESULT expected = !AllTexts({name, value}) ? E_INVALIDARG : !entries ? E_UNEXPECTED : S_OK;
  const HRESULT result = _store->Answer("InsertSimpleArg", {Text(name), Text(value)}, expected);
  if (result >= 0) entries->push_back({velsim::BatchEntry::Type::Arg, name, {}, value, {}, {}, {}, 0});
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
