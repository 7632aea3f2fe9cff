// The stand-in's process-wide state of the foundation services: the session settings,
// the journal, the injected faults, the loaded catalogs and resource files, the real
// paths of an export. One object,
// reached through velsim::standin::Runtime::Get(); platform/sim resets it for every session.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "VELFoundationExport.h"
#include "velsim/records/AllocationFaults.h"
#include "velsim/records/Journal.h"
#include "velsim/records/ResourceFile.h"
#include "velsim/standin/RealPathCache.h"
#include "velsim/standin/TextHash.h"

namespace velsim::standin {

class VELFOUNDATION_API CatalogTexts {
public:
  explicit CatalogTexts(std::shared_ptr<const ResourceTexts> texts) : _texts(std::move(texts)) {}
  const std::string* Find(std::string_view key) const;

private:
  std::shared_ptr<const ResourceTexts> _texts;
};

struct Settings {
  std::string resourceDirectory;  // holds one folder per language
  std::string language = "en";    // "de", or with its territory: "zh_CN"
};

class VELFOUNDATION_API Runtime {
public:
  static Runtime& Get();

  Settings settings;
  Journal journal;
  AllocationFaults allocations;
  RealPathCache realPaths;

  // Starts afresh: settings kept, journal cleared, faults disarmed, caches emptied (the
  // real paths' closed), directory-test answers and call failures forgotten.
  void Reset();
  // As Reset, but keeps the resource files already read, for a run of many sessions on
  // files that do not change meanwhile: each is then read once, not once per session.
  void ResetKeepingFilesRead();

  // Catalogs: loads counted per name.
  std::shared_ptr<const CatalogTexts> LoadCatalog(const std::string& name);
  bool UnloadCatalog(const std::string& name);
  int CatalogLoads(const std::string& name) const;
  // The title texts of a resource file by base name (cached; null when none is usable).
  const ResourceTexts* ResourceFile(std::string_view baseName);
  // Every file refused since the last Reset, in order.
  const std::vector<ResourceError>& RefusedFiles() const noexcept { return _refused; }
  // Every path where a resource file was looked for since the last Reset, whether a file
  // was there or not, as UTF-8.
  std::vector<std::string> ResourcePaths() const;

  // Answers that the directory test gives for given paths instead of asking the disk.
  std::map<std::string, int> directoryTestAnswers;
  // Calls of the batch parameters that fail with a given code ("InsertFile" -> code),
  // looked up without a string made of the name.
  std::map<std::string, std::int32_t, std::less<>> failingCalls;
  // When set, a tools-options frame supplies no inner frame.
  bool toolsFramesWithoutInnerFrame = false;

private:
  Runtime() = default;

  // A file as the language chain gave it: its texts or none, its refusal, if any, and
  // the paths looked at.
  struct FileRead {
    std::shared_ptr<const ResourceTexts> texts;
    std::optional<ResourceError> refusal;
    std::vector<std::string> paths;
  };
  // The file of that name as read from every language of the chain that has it, a key's
  // text from the most specific one; the refusal, if any, kept. Read once, then shared.
  const FileRead& ReadLocalized(std::string_view fileName, bool required);
  // The reading itself. When one of the files is malformed or unreadable, the whole read
  // is refused. When no language has the file: no texts, and a refusal naming the
  // English file if the file is required.
  FileRead ReadChain(std::string_view fileName, bool required) const;

  struct LoadedCatalog {
    int loads = 0;
    std::shared_ptr<const CatalogTexts> texts;
  };
  std::map<std::string, LoadedCatalog> _catalogs;
  // The session's resource files by base name; null for none usable. A hash map: every
  // widget made looks up each class of each of its ancestors.
  std::unordered_map<std::string, const ResourceTexts*, TextHash, std::equal_to<>> _resourceFiles;
  // Every file read, by name: each is read once, and a catalog loaded again after its
  // unload shares the first reading.
  std::map<std::string, FileRead, std::less<>> _filesRead;
  std::vector<ResourceError> _refused;
};

}  // namespace velsim::standin
