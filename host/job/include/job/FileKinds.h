// What a file already in an output's place holds, and the rule that an output takes the
// place only of a file of its own kind: a forgotten argument never costs a file.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "base/Result.h"
#include "files/RunFiles.h"

namespace velbatch {

// Nothing when the output may take the place of what its path names now: nothing, an
// empty file, a file of the output's kind (a trace where a trace is, a job script where a
// job script is: text whose every line is blank, a comment or starts with a command), or
// what is not replaced (a link, which is replaced itself and never what it leads to; a
// stream, written through; a directory, which the write refuses). Otherwise, with
// kBadScript: "FILE is a job script, not a trace; ROLE takes the place of a trace or of
// an empty file only: name another file". A file of no kind (a file the run reads) is
// never refused. What a file holds is told by its first 64 KiB.
Status MayReplace(const RunFile& output);

}  // namespace velbatch
