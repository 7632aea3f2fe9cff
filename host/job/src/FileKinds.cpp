// Telling the files that velbatch writes by their first bytes, and the rule between an
// output and the file in its place.
// SPDX-License-Identifier: Apache-2.0
#include "job/FileKinds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <utf8.h>

#include "base/Shown.h"
#include "job/JobRunner.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLookedAt = std::size_t{1} << 16;

// The first bytes of a file, and whether they are all of it.
struct Head {
  std::string bytes;
  bool whole;
};

// The head of the regular file at the path; none for anything else (nothing there, a
// link, a stream, a directory), whose place an output takes without losing a file.
std::optional<Head> HeadOf(const std::string& path) {
  const fs::path file = velsim::PathFromUtf8(path);
  std::error_code unknown;
  if (!fs::is_regular_file(fs::symlink_status(file, unknown))) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  Head head{std::string(kLookedAt + 1, '\0'), false};
  in.read(head.bytes.data(), static_cast<std::streamsize>(head.bytes.size()));
  head.bytes.resize(static_cast<std::size_t>(in.gcount()));
  head.whole = head.bytes.size() <= kLookedAt;
  if (!head.whole) head.bytes.resize(kLookedAt);
  return head;
}

// The text after JSON's blanks, and after `token` when it starts with it; empty when not.
bool Take(std::string_view& text, std::string_view token) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  if (!text.starts_with(token)) return false;
  text.remove_prefix(token.size());
  return true;
}

// As velbatch writes them: a parameters file names its format first, a trace line its call.
bool IsParametersFile(std::string_view text) {
  return Take(text, "{") && Take(text, "\"format\"") && Take(text, ":") && Take(text, "\"velbatch-parameters\"");
}

bool IsTrace(std::string_view text) { return Take(text, "{") && Take(text, "\"call\"") && Take(text, ":"); }

bool IsSvg(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (Take(text, "<svg")) return true;
  return text.starts_with("<?xml") && text.find("<svg") != std::string_view::npos;
}

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1A\n"); }

// Every line (the last one left out when the head is not the whole file) blank, a comment
// or a command of the job: its first word one of the job's commands. Lines are not read
// further, so that a record whose words hold a $' as plain text, which a job script
// refuses, is still a job script that a new record may replace.
bool IsJobScript(const Head& head) {
  std::string_view text = head.bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!head.whole) text = text.substr(0, text.rfind('\n') + 1);
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.empty() || line == "\r" || line.starts_with('#')) continue;
    if (!JobRunner::IsCommand(line.substr(0, line.find_first_of(" \t\r")))) return false;
  }
  return true;
}

// UTF-8 without a NUL byte, a character cut at the end of a head that is not the whole
// file aside.
bool IsText(const Head& head) {
  const std::string& bytes = head.bytes;
  if (bytes.find('\0') != std::string::npos) return false;
  const auto invalid = utf8::find_invalid(bytes.begin(), bytes.end());
  return invalid == bytes.end() || (!head.whole && bytes.end() - invalid < 4);
}

// What the head shows the file to be, as a message names it, and its kind if it is one
// that velbatch writes.
struct Holding {
  const char* what;
  FileKind kind = FileKind::kNone;
};

Holding WhatItHolds(const Head& head) {
  const std::string_view bytes = head.bytes;
  if (IsPng(bytes)) return {"a PNG picture", FileKind::kPngPicture};
  if (bytes.starts_with("\x7F"
                        "ELF"))
    return {"a program or library (ELF)"};
  if (bytes.starts_with("MZ")) return {"a Windows program or library"};
  if (IsParametersFile(bytes)) return {"a parameters file", FileKind::kParameters};
  if (IsTrace(bytes)) return {"a trace", FileKind::kTrace};
  if (IsSvg(bytes)) return {"an SVG picture", FileKind::kSvgPicture};
  if (IsText(head) && IsJobScript(head)) return {"a job script", FileKind::kJobScript};
  if (IsText(head)) return {"text of another kind"};
  return {"data of another kind"};
}

const char* KindName(FileKind kind) {
  switch (kind) {
    case FileKind::kNone: return "a file";
    case FileKind::kParameters: return "a parameters file";
    case FileKind::kTrace: return "a trace";
    case FileKind::kJobScript: return "a job script";
    case FileKind::kSvgPicture: return "an SVG picture";
    case FileKind::kPngPicture: return "a PNG picture";
  }
  return "a file";
}

}  // namespace

Status MayReplace(const RunFile& output) {
  if (!output.output || output.kind == FileKind::kNone) return {};
  const std::optional<Head> head = HeadOf(output.path);
  if (!head || head->bytes.empty()) return {};
  const Holding holding = WhatItHolds(*head);
  if (holding.kind == output.kind) return {};
  const std::string wanted = KindName(output.kind);
  return Failure{
      Escaped(WithWordsCut(output.path + " is " + holding.what + ", not " + wanted + "; " + output.role +
                               " takes the place of " + wanted + " or of an empty file only: name another file",
                           {output.path})),
      kBadScript};
}

}  // namespace velbatch
