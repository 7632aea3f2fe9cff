// The local files that a drag names in its text/uri-list, each as the bytes of its name.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace velbatch {

// The path of each local file URI of a text/uri-list (one URI a line, each line ended by
// CRLF or LF, a line that starts with # a comment, blank lines skipped), in order, as the
// bytes it names: %XX (two hex digits, either case) is the byte XX, any other byte is
// itself, so a name sent unencoded is taken as it was sent, and one that is not UTF-8
// keeps its bytes. A local file URI is file: (any case) with no host or localhost, then
// an absolute path, with no query or fragment (a ? or # that is not percent-encoded:
// where the name ends would be a guess). Fails when any line is another URI (a web
// address, a file on another host), saying which, or when the list names no file: a
// drag is taken whole or not at all. Time in proportion to the list's bytes.
Result<std::vector<std::string>> LocalPathsOf(std::string_view uriList);

}  // namespace velbatch
