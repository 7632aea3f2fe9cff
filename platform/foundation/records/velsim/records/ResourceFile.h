// The reader of the plain-text resource files: message catalogs and title files.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "VELFoundationExport.h"

namespace velsim {

// Why a file was refused: where, and what is wrong there.
struct VELFOUNDATION_API ResourceError {
  std::string file;
  int line = 0;  // 0 when the file as a whole is at fault (missing, unreadable)
  std::string reason;
  std::string Describe() const;
};

// The keys and texts of one file, read whole.
using ResourceTexts = std::map<std::string, std::string, std::less<>>;

// The texts of a file read whole, or why it was refused: test it first, true when the
// file was read. Reading the texts of a refusal, or the refusal of a file read, is a fault
// of the caller, which ends the program saying so.
class ResourceParse {
  // First, as the members after them deduce their types from them.
  template <class Self>
  static auto& TextsOf(Self& self) {
    if (self._outcome.index() != 0) Misread("the texts of a refused resource file", FaultOf(self).Describe());
    return *std::get_if<0>(&self._outcome);
  }
  template <class Self>
  static auto& FaultOf(Self& self) {
    if (self._outcome.index() != 1) Misread("the refusal of a resource file read whole", {});
    return *std::get_if<1>(&self._outcome);
  }
  [[noreturn]] static void Misread(const char* what, const std::string& fault) noexcept {
    std::fprintf(stderr, "internal fault: %s was read%s%s\n", what, fault.empty() ? "" : ": ", fault.c_str());
    std::abort();
  }

public:
  ResourceParse(ResourceTexts texts) : _outcome(std::in_place_index<0>, std::move(texts)) {}
  ResourceParse(ResourceError error) : _outcome(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const noexcept { return _outcome.index() == 0; }
  ResourceTexts& operator*() { return TextsOf(*this); }
  const ResourceTexts& operator*() const { return TextsOf(*this); }
  const ResourceTexts* operator->() const { return &TextsOf(*this); }
  const ResourceError& Fault() const& { return FaultOf(*this); }
  ResourceError Fault() && { return std::move(FaultOf(*this)); }

private:
  std::variant<ResourceTexts, ResourceError> _outcome;
};

// Parses the content of a resource file; `file` only names it in errors. The content is
// either read whole or refused at its first fault, never half-read. A UTF-8 byte-order
// mark at the start is skipped.
VELFOUNDATION_API ResourceParse ParseResourceText(std::string_view content, const std::string& file);
// Reads and parses the file at the path; anything but a regular file is refused unread.
VELFOUNDATION_API ResourceParse ReadResourceFile(const std::string& path);

}  // namespace velsim
