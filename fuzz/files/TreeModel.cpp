// The model of the fixture tree and of the same-file rule.
// SPDX-License-Identifier: Apache-2.0
#include "TreeModel.h"

#include <algorithm>
#include <span>
#include <utility>

namespace quondix::fuzz {

namespace {

// How many links the system follows in one path before it calls it a loop (Linux's).
constexpr int kMostLinks = 40;

// The fixture's names that fold together, each class by the name it folds to: case, a
// composed and a decomposed accent, the sharp s, the Kelvin and Ångström signs, a ligature.
const std::map<std::string, std::string>& Classes() {
  static const std::map<std::string, std::string> classes = {
      {"a", "a"},
      {"A", "a"},
      {"b.json", "b.json"},
      {"B.JSON", "b.json"},
      {"B.json", "b.json"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},
      {"e\xCC\x81t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"stra\u00DFe", "strasse"},
      {"STRASSE", "strasse"},
      {"k", "k"},
      {"K", "k"},
      {"\xE2\x84\xAA", "k"},
      {"\xC3\xA5", "\xC3\xA5"},
      {"\xC3\x85", "\xC3\xA5"},
      {"\xE2\x84\xAB", "\xC3\xA5"},
      {"\xEF\xAC\x80", "ff"},
      {"ff", "ff"},
      {"sub", "sub"},
      {"SUB", "sub"},
  };
  return classes;
}

// The names made normal, as taken by name: "." dropped, ".." dropping the name before it
// (at the root, itself).
Names Normal(const Names& names) {
  Names normal;
  for (const std::string& name : names) {
    if (name == ".") continue;
    if (name != "..") normal.push_back(name);
    else if (!normal.empty()) normal.pop_back();
  }
  return normal;
}

Names Joined(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A path that can name a directory alone: one that ends in '/', "." or "..".
bool NamesADirectory(const std::string& path) {
  const Names names = NamesOf(path);
  return path.ends_with('/') || (!names.empty() && (names.back() == "." || names.back() == ".."));
}

std::span<const std::string> Prefix(const Names& names, std::size_t count) { return std::span(names).first(count); }

}  // namespace

Names NamesOf(const std::string& path) {
  Names names;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string FoldClass(const std::string& name) {
  const auto found = Classes().find(name);
  return found == Classes().end() ? name : found->second;
}

bool FoldTogether(const std::string& one, const std::string& other) { return FoldClass(one) == FoldClass(other); }

TreeModel::TreeModel(const std::string& scratch) {
  // The way from the root to the scratch directory, and to the null device.
  _root = Add({Kind::kDirectory, {}, -1, {}, {}, false});
  int at = _root;
  for (const std::string& name : NamesOf(scratch)) {
    const int next = Add({Kind::kDirectory, {}, at, Joined(PathOf(at), {name}), {}, false});
    _nodes[static_cast<std::size_t>(at)].entries[name] = next;
    at = next;
  }
  _scratch = at;
  _nodes[static_cast<std::size_t>(_scratch)].known = true;
  const int dev = Add({Kind::kDirectory, {}, _root, {"dev"}, {}, false});
  _nodes[static_cast<std::size_t>(_root)].entries.emplace("dev", dev);
  _nodes[static_cast<std::size_t>(dev)].entries["null"] = Add({Kind::kDevice, {}, -1, {"dev", "null"}, {}, true});
  _tree = Add({Kind::kDirectory, {}, _scratch, Joined(PathOf(_scratch), {"tree"}), {}, true});
  _nodes[static_cast<std::size_t>(_scratch)].entries["tree"] = _tree;
  _base = _nodes.size();
}

int TreeModel::Add(Node node) {
  _nodes.push_back(std::move(node));
  return static_cast<int>(_nodes.size() - 1);
}

std::vector<int> TreeModel::Directories() const {
  std::vector<int> directories = {_scratch, _tree};
  for (std::size_t node = _base; node < _nodes.size(); ++node)
    if (_nodes[node].kind == Kind::kDirectory && _nodes[node].parent >= 0)
      directories.push_back(static_cast<int>(node));
  return directories;
}

std::vector<int> TreeModel::Files() const {
  std::vector<int> files;
  for (std::size_t node = _base; node < _nodes.size(); ++node)
    if (_nodes[node].kind == Kind::kFile || _nodes[node].kind == Kind::kPipe) files.push_back(static_cast<int>(node));
  return files;
}

bool TreeModel::Holds(int directory, const std::string& name) const { return Entries(directory).contains(name); }

bool TreeModel::Removable(int directory, const std::string& name) const {
  const auto entry = Entries(directory).find(name);
  if (entry == Entries(directory).end() || entry->second == _tree) return false;
  const Node& node = _nodes[static_cast<std::size_t>(entry->second)];
  return node.kind != Kind::kDirectory || node.entries.empty();
}

void TreeModel::Make(int directory, const std::string& name, Kind kind, const std::string& target) {
  const Names path = kind == Kind::kDirectory ? Joined(PathOf(directory), {name}) : Names{};
  const int node = Add({kind, {}, kind == Kind::kDirectory ? directory : -1, path, target, true});
  _nodes[static_cast<std::size_t>(directory)].entries[name] = node;
}

void TreeModel::Link(int directory, const std::string& name, int file) {
  _nodes[static_cast<std::size_t>(directory)].entries[name] = file;
}

void TreeModel::Remove(int directory, const std::string& name) {
  Node& holder = _nodes[static_cast<std::size_t>(directory)];
  Node& removed = _nodes[static_cast<std::size_t>(holder.entries.at(name))];
  if (removed.kind == Kind::kDirectory) removed.parent = -1;  // gone: no longer one to make entries in
  holder.entries.erase(name);
}

void TreeModel::Clear() {
  _nodes.resize(_base);
  _nodes[static_cast<std::size_t>(_scratch)].entries = {{"tree", _tree}};
  _nodes[static_cast<std::size_t>(_tree)].entries.clear();
}

Names TreeModel::Absolute(const std::string& path) const {
  return path.starts_with('/') ? NamesOf(path) : Joined(Root(), NamesOf(path));
}

// Each name looked up in the directory reached so far, which must be one; a link followed
// where it is met (the last name's too), from its own directory.
TreeModel::Resolved TreeModel::Walk(int from, Names path, std::span<const std::string> names, int& links) const {
  int at = from;
  for (const std::string& name : names) {
    const Node& directory = _nodes[static_cast<std::size_t>(at)];
    if (directory.kind != Kind::kDirectory) return {Resolved::Outcome::kMissing};  // ENOTDIR
    if (name == ".") continue;
    if (name == "..") {
      if (directory.parent >= 0) {
        at = directory.parent;
        path.pop_back();
      }
      continue;
    }
    const auto entry = directory.entries.find(name);
    if (entry == directory.entries.end())
      return {directory.known ? Resolved::Outcome::kMissing : Resolved::Outcome::kUnknown};
    const Node& node = _nodes[static_cast<std::size_t>(entry->second)];
    if (node.kind != Kind::kLink) {
      at = entry->second;
      path.push_back(name);
      continue;
    }
    if (++links > kMostLinks) return {Resolved::Outcome::kLoop};
    const bool absolute = node.target.starts_with('/');
    Resolved target = Walk(absolute ? _root : at, absolute ? Names{} : path, NamesOf(node.target), links);
    if (target.outcome != Resolved::Outcome::kFound) return target;
    at = target.node;
    path = std::move(target.path);
  }
  return {Resolved::Outcome::kFound, at, std::move(path)};
}

TreeModel::Resolved TreeModel::Resolve(std::span<const std::string> absolute) const {
  int links = 0;
  return Walk(_root, {}, absolute, links);
}

std::optional<bool> TreeModel::IsStream(const std::string& path) const {
  const Resolved resolved = Resolve(Absolute(path));
  if (resolved.outcome == Resolved::Outcome::kUnknown) return std::nullopt;
  // A path that ends in '/' names a directory, or nothing when its last name is none
  // (ENOTDIR): never a stream.
  if (resolved.outcome != Resolved::Outcome::kFound || path.ends_with('/')) return false;
  const Kind kind = KindOf(resolved.node);
  return kind == Kind::kPipe || kind == Kind::kDevice;
}

// The nearest of the path and its ancestors (by name) that exists, and the names beneath
// it: those that do not exist yet, "." dropped and a ".." dropping the name before it
// (there is no directory yet to lead back from).
std::optional<TreeModel::Place> TreeModel::PlaceOf(const Names& absolute) const {
  for (std::size_t count = absolute.size() + 1; count-- > 0;) {
    const Resolved resolved = Resolve(Prefix(absolute, count));
    if (resolved.outcome == Resolved::Outcome::kUnknown) return std::nullopt;
    if (resolved.outcome != Resolved::Outcome::kFound) continue;
    Names below;
    for (std::size_t i = count; i < absolute.size(); ++i) {
      if (absolute[i] == ".") continue;
      if (absolute[i] == ".." && !below.empty()) below.pop_back();
      else below.push_back(absolute[i]);
    }
    return Place{resolved.node, std::move(below)};
  }
  return std::nullopt;
}

TreeModel::Followed TreeModel::LinksFollowed(const Names& absolute) const {
  std::size_t existing = 0;
  Names followed;
  for (std::size_t count = 0; count <= absolute.size(); ++count) {
    const Resolved resolved = Resolve(Prefix(absolute, count));
    if (resolved.outcome == Resolved::Outcome::kUnknown) return {false};
    if (resolved.outcome == Resolved::Outcome::kLoop) return {true};
    if (resolved.outcome == Resolved::Outcome::kMissing) break;
    existing = count;
    followed = resolved.path;
  }
  return {true, Normal(Joined(std::move(followed), {absolute.begin() + static_cast<long>(existing), absolute.end()}))};
}

std::optional<bool> TreeModel::SameFile(const std::string& one, const std::string& other, const Folds& folds) const {
  const Names first = Absolute(one), second = Absolute(other);
  const std::optional<Place> firstPlace = PlaceOf(first), secondPlace = PlaceOf(second);
  const Followed firstFollowed = LinksFollowed(first), secondFollowed = LinksFollowed(second);
  if (!firstPlace || !secondPlace || !firstFollowed.known || !secondFollowed.known) return std::nullopt;
  // By identity: the same existing file, or the same names beneath the same directory.
  if (firstPlace->node == secondPlace->node && firstPlace->below == secondPlace->below) return true;
  // By names folded: links followed, the same names but those that fold together in a
  // directory that folds them. A path that ends in '/', "." or ".." names a directory,
  // which is no file of a run: where it is one file with the other is left open.
  if (NamesADirectory(one) || NamesADirectory(other)) return std::nullopt;
  const std::optional<Names>&a = firstFollowed.names, &b = secondFollowed.names;
  if (!a || !b || a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i)
    if ((*a)[i] != (*b)[i] && !(FoldTogether((*a)[i], (*b)[i]) && folds(Prefix(*a, i)))) return false;
  return true;
}

std::optional<bool> TreeModel::ProbeFolds(std::span<const std::string> directory) const {
  const Resolved resolved = Resolve(directory);
  if (resolved.outcome == Resolved::Outcome::kUnknown) return std::nullopt;
  return resolved.outcome != Resolved::Outcome::kFound || KindOf(resolved.node) != Kind::kDirectory;
}

}  // namespace quondix::fuzz
