// Fuzzes the host's one rule for "is this the same file" (files/FileIdentity.h) and the
// rule between the files of a run (files/RunFiles.h) against a model of their own, on a
// fixture tree that each input makes in a scratch directory: directories, files, hard
// links, links (to files, to directories, to nowhere, in loops), pipes and the null
// device, under names apart in case and in composition, reached by paths with "." and
// "..". Whether a directory folds names is the input's too: this machine's directories
// fold nothing, so the fold probe that the rule takes is answered from the input, and the
// system's own probe is held to what it must learn of a tree that folds nothing.
// SPDX-License-Identifier: Apache-2.0
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Require.h"
#include "Scratch.h"
#include "Steps.h"
#include "TreeModel.h"
#include "files/FileIdentity.h"
#include "files/RunFiles.h"

namespace {

namespace fs = std::filesystem;
using quondix::fuzz::Names;
using quondix::fuzz::Require;
using quondix::fuzz::Steps;
using quondix::fuzz::TreeModel;
using Kind = TreeModel::Kind;

// An input takes at most this many steps, and makes at most this many entries: the rule
// looks at a path's names one at a time, and a few entries reach every case of it.
constexpr int kMostSteps = 48;
constexpr int kMostEntries = 16;

// The names of the fixture's entries: several spellings of each (in case, composed and
// decomposed, a sign that folds to a letter), and a few names of their own.
constexpr const char* kNames[] = {"a",
                                  "A",
                                  "b.json",
                                  "B.JSON",
                                  "B.json",
                                  "\xC3\xA9t\xC3\xA9",
                                  "\xC3\x89T\xC3\x89",
                                  "e\xCC\x81t\xC3\xA9",
                                  "stra\u00DFe",
                                  "STRASSE",
                                  "k",
                                  "\xE2\x84\xAA",
                                  "\xC3\x85",
                                  "\xE2\x84\xAB",
                                  "\xEF\xAC\x80",
                                  "ff",
                                  "sub",
                                  "SUB",
                                  "x",
                                  "job.txt"};
// What a path's name may be besides: the directory itself, its parent, and an empty name
// (a doubled '/', or a trailing one).
constexpr const char* kPathNames[] = {".", ".."};

std::string Text(const Names& absolute) {
  std::string text;
  for (const std::string& name : absolute) text += "/" + name;
  return text.empty() ? "/" : text;
}

class Fixture {
public:
  explicit Fixture(const std::string& scratch) : _model(scratch) {}

  // Runs the input's steps, checking after each, and compares two paths on the tree as
  // the steps left it (so that even an empty input asks the rule, and libFuzzer can start
  // from nothing); leaves the tree as it was made.
  void Run(Steps& steps) {
    _entries = 0;
    _folds[_model.ScratchDirectory()] = steps.Bool();
    _folds[_model.TreeDirectory()] = steps.Bool();
    _elsewhere = steps.Bool();
    for (int step = 0; step < kMostSteps && steps.More(); ++step) Step(steps);
    CheckSame(steps);
    CheckTree();
    Clear();
  }

private:
  void Step(Steps& steps) {
    switch (steps.Byte() % 14) {
      case 0: return Make(steps, Kind::kDirectory);
      case 1: return Make(steps, Kind::kFile);
      case 2:
      case 3: return Make(steps, Kind::kLink);
      case 4: return Make(steps, Kind::kPipe);
      case 5: return HardLink(steps);
      case 6: return Remove(steps);
      case 7: return CheckStream(steps);
      case 8: return CheckProbe(steps);
      case 9: return CheckClash(steps);
      default: return CheckSame(steps);
    }
  }

  int Directory(Steps& steps) const {
    const std::vector<int> directories = _model.Directories();
    return directories[steps.Byte() % directories.size()];
  }
  static std::string Name(Steps& steps) { return steps.Pick(kNames); }
  std::string PathTo(int directory, const std::string& name) const {
    return Text(_model.PathOf(directory)) + "/" + name;
  }

  // A path as a user may write it: relative (from the working directory, the tree's
  // root), absolute, or from the null device, with up to five names.
  std::string Path(Steps& steps) const {
    const std::uint8_t start = steps.Byte() % 8;
    std::string text = start == 7 ? "/dev/null" : start >= 5 ? Text(_model.Root()) : "";
    const int names = steps.InRange(0, 5);
    for (int i = 0; i < names; ++i) {
      const std::uint8_t choice = steps.Byte();
      std::string name = choice < 24 ? std::string(steps.Pick(kPathNames)) : choice < 32 ? "" : Name(steps);
      // An empty name makes a doubled '/' or, last, a trailing one; never a '/' to start
      // a relative path.
      if (name.empty() && text.empty()) continue;
      text += (text.empty() ? "" : "/") + name;
    }
    return text.empty() ? "." : text;
  }

  void Make(Steps& steps, Kind kind) {
    const int directory = Directory(steps);
    const std::string name = Name(steps);
    const std::string target = kind == Kind::kLink ? Path(steps) : "";
    const bool folds = steps.Bool();
    if (_entries == kMostEntries) return;
    const std::string path = PathTo(directory, name);
    bool made = false;
    switch (kind) {
      case Kind::kDirectory: made = ::mkdir(path.c_str(), 0700) == 0; break;
      case Kind::kFile: {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        made = file >= 0 && ::close(file) == 0;
        break;
      }
      case Kind::kLink: made = ::symlink(target.c_str(), path.c_str()) == 0; break;
      default: made = ::mkfifo(path.c_str(), 0600) == 0;
    }
    Require(made != _model.Holds(directory, name), "the fixture is made as its model says");
    if (!made) return;
    _model.Make(directory, name, kind, target);
    if (kind == Kind::kDirectory) _folds[_model.Entries(directory).at(name)] = folds;
    ++_entries;
  }

  // A new name for a file or pipe that the tree holds.
  void HardLink(Steps& steps) {
    const int directory = Directory(steps);
    const std::string name = Name(steps);
    std::vector<std::pair<int, std::string>> files;
    for (const int holder : _model.Directories())
      for (const auto& [entry, node] : _model.Entries(holder))
        if (_model.KindOf(node) == Kind::kFile || _model.KindOf(node) == Kind::kPipe) files.emplace_back(holder, entry);
    const std::uint8_t which = steps.Byte();
    if (files.empty() || _entries == kMostEntries) return;
    const auto& [holder, entry] = files[which % files.size()];
    const bool made = ::link(PathTo(holder, entry).c_str(), PathTo(directory, name).c_str()) == 0;
    Require(made != _model.Holds(directory, name), "the fixture is made as its model says");
    if (!made) return;
    _model.Link(directory, name, _model.Entries(holder).at(entry));
    ++_entries;
  }

  void Remove(Steps& steps) {
    const int directory = Directory(steps);
    const std::string name = Name(steps);
    if (!_model.Holds(directory, name)) return;
    const std::string path = PathTo(directory, name);
    const bool directoryEntry = _model.KindOf(_model.Entries(directory).at(name)) == Kind::kDirectory;
    const bool removed = (directoryEntry ? ::rmdir(path.c_str()) : ::unlink(path.c_str())) == 0;
    Require(removed == _model.Removable(directory, name), "the fixture is made as its model says");
    if (removed) _model.Remove(directory, name);
  }

  // The input's answer for the directory: whether it folds names. A directory of the tree
  // has its own; any other, the one answer of the input for all of them.
  bool Folds(std::span<const std::string> directory) const {
    const TreeModel::Resolved resolved = _model.Resolve(directory);
    if (resolved.outcome != TreeModel::Resolved::Outcome::kFound) return _elsewhere;
    const auto answer = _folds.find(resolved.node);
    return answer == _folds.end() ? _elsewhere : answer->second;
  }

  void CheckSame(Steps& steps) {
    const std::string one = Path(steps), other = Path(steps);
    const velbatch::FoldProbe probe = [&](const fs::path& directory, const fs::path& name, const fs::path& otherName) {
      Require(name != otherName && quondix::fuzz::FoldTogether(name.string(), otherName.string()),
              "the fold probe is asked only of two names apart that fold together");
      return Folds(quondix::fuzz::NamesOf(directory.string()));
    };
    const bool same = velbatch::SameFile(one, other, probe);
    const std::optional<bool> expected =
        _model.SameFile(one, other, [&](std::span<const std::string> directory) { return Folds(directory); });
    if (expected && same != *expected)
      std::fprintf(stderr, "SameFile(\"%s\", \"%s\") is %s, and the model says %s\n", one.c_str(), other.c_str(),
                   same ? "true" : "false", *expected ? "true" : "false");
    if (expected) Require(same == *expected, "two paths name one file exactly where the model says they do");
    Require(velbatch::SameFile(other, one, probe) == same, "one file with another is one file with it both ways");
  }

  void CheckStream(Steps& steps) {
    const std::string path = Path(steps);
    const std::optional<bool> expected = _model.IsStream(path);
    if (expected) Require(velbatch::IsStream(path) == *expected, "a stream is told as the model tells it");
  }

  // The system's own probe, on a tree that folds nothing: a directory folds no names, and
  // the probe name it may make there is gone once it has answered.
  void CheckProbe(Steps& steps) {
    const std::string directory = Path(steps);
    const std::string name = Name(steps), otherName = Name(steps);
    const bool folds = velbatch::NamesFoldTogether(directory, name, otherName);
    const std::optional<bool> expected = _model.ProbeFolds(_model.Absolute(directory));
    if (expected) Require(folds == *expected, "the fold probe learns from the directory that it folds nothing");
    // It may have made a probe name in that directory alone.
    const TreeModel::Resolved asked = _model.Resolve(_model.Absolute(directory));
    const std::vector<int> directories = _model.Directories();
    if (asked.outcome == TreeModel::Resolved::Outcome::kFound &&
        std::find(directories.begin(), directories.end(), asked.node) != directories.end())
      CheckDirectory(asked.node);
  }

  // The run's files, each an output (replaced when written) or a file it reads: the first
  // that is one file with one before it, where either would be replaced, is refused,
  // naming both.
  void CheckClash(Steps& steps) {
    velbatch::RunFiles files(steps.InRange(2, 4));
    for (std::size_t i = 0; i < files.size(); ++i) files[i] = {Path(steps), "file " + std::to_string(i), steps.Bool()};
    const velbatch::Status apart = velbatch::FirstClash(files);
    const std::optional<std::string> expected = ExpectedClash(files);
    if (expected) {
      Require(static_cast<bool>(apart) == expected->empty(), "the run's files are refused where the model says");
      Require(apart || (apart.Fault().status == velbatch::kBadScript && apart.Fault().message.starts_with(*expected)),
              "a clash names the two files, with status 2");
    }
    CheckTree();
  }

  // The start of the refusal of the files ("file 0 and file 2 name the same file"), empty
  // for none; none where the model cannot tell.
  std::optional<std::string> ExpectedClash(const velbatch::RunFiles& files) const {
    bool known = true;
    const auto folds = [&](std::span<const std::string> directory) {
      const std::optional<bool> answer = _model.ProbeFolds(directory);
      known = known && answer.has_value();
      return answer.value_or(true);
    };
    const auto replaced = [&](const velbatch::RunFile& file) {
      const std::optional<bool> stream = _model.IsStream(file.path);
      known = known && stream.has_value();
      return file.output && !stream.value_or(false);
    };
    for (std::size_t i = 1; i < files.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        if (!replaced(files[i]) && !replaced(files[j])) continue;
        const std::optional<bool> same = _model.SameFile(files[i].path, files[j].path, folds);
        if (!same || !known) return std::nullopt;
        if (*same) return files[j].role + " and " + files[i].role + " name the same file";
      }
    if (!known) return std::nullopt;
    return std::string();
  }

  // Every directory of the tree holds on the disk what the model says, each entry of its
  // kind; a probe or a clash asked of the system leaves nothing behind.
  void CheckTree() const {
    for (const int directory : _model.Directories()) CheckDirectory(directory);
  }

  void CheckDirectory(int directory) const {
    std::map<std::string, unsigned char> listed;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(Text(_model.PathOf(directory)).c_str()), ::closedir);
    Require(listing != nullptr, "every directory of the tree is there");
    while (const dirent* entry = ::readdir(listing.get()))
      if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
        listed[entry->d_name] = entry->d_type;
    const auto& entries = _model.Entries(directory);
    Require(listed.size() == entries.size(), "the tree holds what its model holds, and nothing else");
    for (const auto& [name, node] : entries) {
      const auto found = listed.find(name);
      Require(found != listed.end() && (found->second == DT_UNKNOWN || found->second == TypeOf(_model.KindOf(node))),
              "the tree holds what its model holds, and nothing else");
    }
  }

  static unsigned char TypeOf(Kind kind) {
    switch (kind) {
      case Kind::kDirectory: return DT_DIR;
      case Kind::kLink: return DT_LNK;
      case Kind::kPipe: return DT_FIFO;
      default: return DT_REG;
    }
  }

  // Everything the input made goes, links removed and never followed: the tree holds
  // what its model holds (CheckTree), so each entry is removed by name, without a look
  // at the disk.
  void Clear() {
    for (const int directory : {_model.ScratchDirectory(), _model.TreeDirectory()})
      for (const auto& [name, node] : _model.Entries(directory))
        if (node != _model.TreeDirectory()) RemoveEntry(directory, name);
    _model.Clear();
    _folds.clear();
  }

  void RemoveEntry(int directory, const std::string& name) const {
    const std::string path = PathTo(directory, name);
    const int node = _model.Entries(directory).at(name);
    if (_model.KindOf(node) != Kind::kDirectory) {
      Require(::unlink(path.c_str()) == 0, "the input's entries can be removed");
      return;
    }
    for (const auto& entry : _model.Entries(node)) RemoveEntry(node, entry.first);
    Require(::rmdir(path.c_str()) == 0, "the input's entries can be removed");
  }

  TreeModel _model;
  std::map<int, bool> _folds;  // each directory made, and whether it folds names
  bool _elsewhere = false;     // whether any other directory folds names
  int _entries = 0;
};

Fixture* gFixture = nullptr;

}  // namespace

// The tree is made in a scratch directory, and its root is the working directory.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string scratch =
      fs::canonical(quondix::fuzz::WorkInScratchDirectory(*argc, *argv, "quondix-same-file-fuzz", true));
  Require(::mkdir("tree", 0700) == 0 && ::chdir("tree") == 0, "the fuzzer has a tree to make");
  static Fixture fixture(scratch);
  gFixture = &fixture;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Steps steps(data, size);
  gFixture->Run(steps);
  return 0;
}
