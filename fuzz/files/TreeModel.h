// The same-file fuzzer's own model of its fixture tree and of the rule: which file a path
// names as the system resolves it, and when two paths are one file (by identity, by names
// folded where a directory folds them), written from the rule as velbatch's guide states
// it and never from the code it checks.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quondix::fuzz {

using Names = std::vector<std::string>;

// The names of a path from the root, or from the working directory for a relative one;
// empty names (a doubled '/') are left out.
Names NamesOf(const std::string& path);

// The class of names that fold together, as a file system that folds case compares names
// (Unicode's full case folding, in composed form), for the names a fixture is made of;
// any other name is a class of its own.
std::string FoldClass(const std::string& name);

// Whether two names fold together.
bool FoldTogether(const std::string& one, const std::string& other);

// The tree under the fuzzer's scratch directory, and what it knows above it: the
// directories on the way from the root (of which it knows nothing but that way) and the
// null device.
class TreeModel {
public:
  enum class Kind { kDirectory, kFile, kLink, kPipe, kDevice };

  // The tree as `scratch` (a canonical path) holds it: one empty directory, "tree".
  explicit TreeModel(const std::string& scratch);

  // The tree's root, the working directory, and the scratch directory that holds it.
  int TreeDirectory() const { return _tree; }
  int ScratchDirectory() const { return _scratch; }
  const Names& Root() const { return PathOf(_tree); }

  // The directories the fuzzer makes entries in: the scratch directory, the tree's root,
  // and every directory made since, in that order; each with its absolute names.
  std::vector<int> Directories() const;
  const Names& PathOf(int directory) const { return _nodes[static_cast<std::size_t>(directory)].path; }
  const std::map<std::string, int>& Entries(int directory) const {
    return _nodes[static_cast<std::size_t>(directory)].entries;
  }
  Kind KindOf(int node) const { return _nodes[static_cast<std::size_t>(node)].kind; }

  // The files made so far (regular files and pipes: what a hard link may name).
  std::vector<int> Files() const;

  // An entry made (or removed) in the directory, as the system made it.
  void Make(int directory, const std::string& name, Kind kind, const std::string& target = {});
  void Link(int directory, const std::string& name, int file);
  void Remove(int directory, const std::string& name);
  // Whether the entry can be made or removed: a new name, or one whose entry is no
  // directory or an empty one.
  bool Holds(int directory, const std::string& name) const;
  bool Removable(int directory, const std::string& name) const;
  // Back to the tree as it was made, the scratch directory holding its root alone.
  void Clear();

  // What resolving a path gives, as stat(2) resolves it.
  struct Resolved {
    enum class Outcome { kFound, kMissing, kLoop, kUnknown } outcome;
    int node = -1;
    Names path = {};  // the path it was found at, links followed: the canonical one
  };
  // A path's absolute names: a relative one starts in the tree's root, the working directory.
  Names Absolute(const std::string& path) const;
  Resolved Resolve(std::span<const std::string> absolute) const;

  // Whether the path names a stream (a pipe, a character device), links followed; none
  // where the model cannot tell.
  std::optional<bool> IsStream(const std::string& path) const;

  // Whether two paths name one file, the fold probe asked of each directory where their
  // names fold together; none where the model cannot tell (a path that leads where it
  // knows nothing).
  using Folds = std::function<bool(std::span<const std::string> directory)>;
  std::optional<bool> SameFile(const std::string& one, const std::string& other, const Folds& folds) const;

  // Whether the directory folds names, as the system's probe learns it on this tree,
  // which folds nothing: a directory folds unless it is one (a directory to be, or no
  // directory at all, is taken to fold); none where the model cannot tell.
  std::optional<bool> ProbeFolds(std::span<const std::string> directory) const;

private:
  struct Node {
    Kind kind;
    std::map<std::string, int> entries;  // a directory's
    int parent = -1;                     // a directory's
    Names path;                          // a directory's or the device's, from the root
    std::string target;                  // a link's
    bool known = true;                   // false for a directory the model knows only one way through
  };

  // The existing place a path leads to, and the names beneath it (the identity rule).
  struct Place {
    int node;
    Names below;
  };
  std::optional<Place> PlaceOf(const Names& absolute) const;
  // The path with its links followed as far as it exists, the rest taken by name and
  // made normal ("." dropped, ".." the name before it dropped); none when a link on the
  // way loops. Unknown where the path leads where the model knows nothing.
  struct Followed {
    bool known;
    std::optional<Names> names = std::nullopt;
  };
  Followed LinksFollowed(const Names& absolute) const;
  Resolved Walk(int from, Names path, std::span<const std::string> names, int& links) const;
  int Add(Node node);

  std::vector<Node> _nodes;
  int _root = 0, _scratch = 0, _tree = 0;
  std::size_t _base = 0;  // the nodes the tree had as it was made
};

}  // namespace quondix::fuzz
