// The window's translations' check: each language the panel speaks has a Qt Linguist
// source that translates every text of the window, finished, keeping its place markers.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <vector>

#include "ResourceCheck.h"

namespace quondix::resources {

// Checks, for each language folder of the resource directory but en/, the source
// `translations/velbatch-window_<language>.ts` against `texts`, the window's texts as
// Qt Linguist reads them from its code: each text translated, the translation finished,
// not empty and holding the English text's place markers (%1, %2) and an access key
// where the English text has one; no text the window no longer has; and, in English and
// in each language, no two items of one menu (the texts of a context that share a
// disambiguation comment, "Job menu") with the same access key. No finding: the window
// speaks every language whole.
std::vector<Finding> CheckWindowTexts(const std::filesystem::path& resourceDirectory,
                                      const std::filesystem::path& translations, const std::filesystem::path& texts);

}  // namespace quondix::resources
