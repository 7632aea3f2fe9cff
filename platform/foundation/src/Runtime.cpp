// The foundation's process-wide state: settings, journal, faults, catalogs and resources.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/standin/Runtime.h"

#include <algorithm>
#include <filesystem>

#include "velsim/records/Utf8Paths.h"

namespace velsim {

void AllocationFaults::Arm(std::uint64_t k, Mode mode) noexcept {
  _count = 0;
  _target = k;
  _mode = mode;
  _armed = true;
  _reached = false;
}

bool AllocationFaults::NextShouldFail() noexcept {
  ++_count;
  if (!_armed || _count < _target) return false;
  if (_mode == Mode::Once && _count > _target) return false;
  _reached = true;
  return true;
}

}  // namespace velsim

namespace velsim::standin {

const std::string* CatalogTexts::Find(std::string_view key) const {
  const auto found = _texts->find(key);
  return found == _texts->end() ? nullptr : &found->second;
}

Runtime& Runtime::Get() {
  static Runtime runtime;
  return runtime;
}

void Runtime::Reset() {
  ResetKeepingFilesRead();
  _filesRead.clear();
}

void Runtime::ResetKeepingFilesRead() {
  journal.Clear();
  journal.SetEnabled(true);
  journal.SetSink(nullptr);
  allocations = AllocationFaults();
  realPaths.Reset();
  _catalogs.clear();
  _resourceFiles.clear();
  _refused.clear();
  directoryTestAnswers.clear();
  failingCalls.clear();
  toolsFramesWithoutInnerFrame = false;
}

namespace {

// The languages whose files give a text, most specific first: the language, each shorter
// form of it ("zh_CN", then "zh"), and English last.
std::vector<std::string> LanguageChain(std::string_view language) {
  std::vector<std::string> chain;
  while (!language.empty()) {
    chain.emplace_back(language);
    const auto cut = language.rfind('_');
    language = language.substr(0, cut == std::string_view::npos ? 0 : cut);
  }
  if (std::find(chain.begin(), chain.end(), "en") == chain.end()) chain.emplace_back("en");
  return chain;
}

}  // namespace

const Runtime::FileRead& Runtime::ReadLocalized(std::string_view fileName, bool required) {
  auto read = _filesRead.find(fileName);
  if (read == _filesRead.end()) read = _filesRead.emplace(fileName, ReadChain(fileName, required)).first;
  if (read->second.refusal) _refused.push_back(*read->second.refusal);
  return read->second;
}

Runtime::FileRead Runtime::ReadChain(std::string_view fileName, bool required) const {
  namespace fs = std::filesystem;
  const fs::path base = PathFromUtf8(settings.resourceDirectory);
  FileRead read;
  std::optional<ResourceTexts> texts;
  for (const std::string& language : LanguageChain(settings.language)) {
    const fs::path path = base / PathFromUtf8(language) / PathFromUtf8(fileName);
    read.paths.push_back(Utf8OfPath(path));
    // A file that may be there but cannot be looked at is read, and so refused, rather
    // than passed over for a less specific language; a file looked for only where it
    // exists is passed over.
    std::error_code error;
    if (!fs::exists(path, error) && (!error || !required)) continue;
    ResourceParse parse = ReadResourceFile(read.paths.back());
    if (!parse) {
      read.refusal = std::move(parse).Fault();
      return read;
    }
    if (!texts) texts.emplace();
    texts->merge(*parse);  // keeps the more specific language's text of a key
  }
  if (texts) read.texts = std::make_shared<const ResourceTexts>(std::move(*texts));
  else if (required) read.refusal = ReadResourceFile(Utf8OfPath(base / "en" / PathFromUtf8(fileName))).Fault();
  return read;
}

std::vector<std::string> Runtime::ResourcePaths() const {
  std::vector<std::string> paths;
  for (const auto& [name, read] : _filesRead) paths.insert(paths.end(), read.paths.begin(), read.paths.end());
  return paths;
}

std::shared_ptr<const CatalogTexts> Runtime::LoadCatalog(const std::string& name) {
  LoadedCatalog& catalog = _catalogs[name];
  if (!catalog.texts) {
    const FileRead& read = ReadLocalized(name + ".catalog", true);
    if (!read.texts) return nullptr;
    catalog.texts = std::make_shared<const CatalogTexts>(read.texts);
  }
  ++catalog.loads;
  return catalog.texts;
}

bool Runtime::UnloadCatalog(const std::string& name) {
  const auto found = _catalogs.find(name);
  if (found == _catalogs.end() || found->second.loads == 0) return false;
  if (--found->second.loads == 0) found->second.texts.reset();
  return true;
}

int Runtime::CatalogLoads(const std::string& name) const {
  const auto found = _catalogs.find(name);
  return found == _catalogs.end() ? 0 : found->second.loads;
}

const ResourceTexts* Runtime::ResourceFile(std::string_view baseName) {
  auto found = _resourceFiles.find(baseName);
  // Most classes of a chain have no title file; the one named like a loaded catalog (the
  // panel's own) is expected, so its absence is a refusal to report.
  if (found == _resourceFiles.end()) {
    const bool expected = _catalogs.contains(std::string(baseName));
    const FileRead& read = ReadLocalized(std::string(baseName) + ".resources", expected);
    found = _resourceFiles.emplace(baseName, read.texts.get()).first;
  }
  return found->second;
}

}  // namespace velsim::standin
