// The translations' check, reading every file with the application's own strict reader.
// SPDX-License-Identifier: Apache-2.0
#include "ResourceCheck.h"

#include <algorithm>
#include <optional>

#include "velsim/records/ResourceFile.h"
#include "velsim/records/Utf8Paths.h"

namespace quondix::resources {

namespace fs = std::filesystem;

// Compares the resource files of each language folder with those in en/, text by text, and gathers
// what differs as findings instead of stopping at the first. CheckResources reads the English
// files, then hands them to CheckLanguage for one folder after another, which reads the file of
// the same name and passes both sets of texts to CompareTexts. A Language ties a folder to the one
// list that all findings go to. Folders and file names are sorted, so the findings do not depend
// on the order of the directory listing.
std::string Finding::Describe() const { return file + ": " + (key.empty() ? "" : key + ": ") + problem; }

namespace {

struct Language {
  fs::path folder;
  std::vector<Finding>& findings;

  std::string Name(const std::string& fileName) const { return velsim::Utf8OfPath(folder / fileName); }

  // The file's texts, or nullopt with the finding that says why it cannot be read.
  std::optional<velsim::ResourceTexts> Read(const std::string& fileName) {
    velsim::ResourceParse parse = velsim::ReadResourceFile(Name(fileName));
    if (parse) return std::move(*parse);
    // The fault's own description stands in the file's place, and the key stays empty because the
    // whole file is at fault.
    findings.push_back({parse.Fault().Describe(), "", "the file is refused, so none of its texts is used"});
    return std::nullopt;
  }
};

std::size_t Count(const std::string& text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// The text as the file writes it, so that a finding stays on one line.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A blank shows as \s only at an edge, where it would go unseen: "a b " becomes "a b\s". In a
    // text of one character, that character is both edges.
    const bool edge = i == 0 || i + 1 == text.size();
    switch (text[i]) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case ' ': escaped += edge ? "\\s" : " "; break;
      default: escaped += text[i];
    }
  }
  return escaped;
}

bool StartsWithBlank(const std::string& text) { return !text.empty() && text.front() == ' '; }
bool EndsWithBlank(const std::string& text) { return !text.empty() && text.back() == ' '; }

// What the text lost or gained of the English text's layout, or empty.
std::string LayoutDifference(const std::string& text, const std::string& english) {
  // Only the first difference is told, in the order line breaks, tabs, blanks. With "a\nb" in
  // English and "a b" in the translation, the counts are 1 and 0, and the tabs are not looked at.
  if (Count(text, '\n') != Count(english, '\n'))
    return "holds " + std::to_string(Count(text, '\n')) + " line breaks (\\n) where the English text holds " +
           std::to_string(Count(english, '\n')) + "; break the lines where the English text does";
  if (Count(text, '\t') != Count(english, '\t'))
    return "holds " + std::to_string(Count(text, '\t')) + " tabs (\\t) where the English text holds " +
           std::to_string(Count(english, '\t')) + "; keep its tabs";
  // Compares whether an edge has a blank, not how many: "Name:" for "Name: " is a finding, one
  // blank for two is not.
  if (StartsWithBlank(text) != StartsWithBlank(english) || EndsWithBlank(text) != EndsWithBlank(english))
    return "does not keep the blanks (\\s) at the start or end of the English text";
  return {};
}

// Goes from the English keys to find what is missing, empty or laid out differently, then from the
// translation's keys to find those that English lacks. The first pass gives a key one finding at
// most, so an empty text is not also faulted for its layout.
void CompareTexts(Language& language, const std::string& fileName, const velsim::ResourceTexts& texts,
                  const velsim::ResourceTexts& english) {
  const std::string file = language.Name(fileName);
  for (const auto& [key, text] : english) {
    const auto found = texts.find(key);
    if (found == texts.end()) {
      language.findings.push_back({file, key, "the key is missing; add it with the text of: " + Escaped(text)});
    } else if (found->second.empty()) {
      language.findings.push_back({file, key, "the text is empty; translate: " + Escaped(text)});
    } else if (const std::string difference = LayoutDifference(found->second, text); !difference.empty()) {
      language.findings.push_back({file, key, "the text " + difference});
    }
  }
  for (const auto& [key, text] : texts)
    if (!english.contains(key))
      language.findings.push_back({file, key, "no English text has this key; remove it, or correct its name"});
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(velsim::Utf8OfPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

using EnglishFiles = std::vector<std::pair<std::string, velsim::ResourceTexts>>;

// The English files that can be read, by name; every one that cannot, and every empty
// text, a finding.
EnglishFiles ReadEnglish(Language& english) {
  EnglishFiles files;
  for (const std::string& name : FileNames(english.folder)) {
    std::optional<velsim::ResourceTexts> texts = english.Read(name);
    // Read has already added the finding; the file stays out of the list, so no translation is
    // compared with it.
    if (!texts) continue;
    for (const auto& [key, text] : *texts)
      if (text.empty())
        english.findings.push_back({english.Name(name), key, "the text is empty; every key needs its text"});
    files.emplace_back(name, std::move(*texts));
  }
  return files;
}

void CheckLanguage(Language& language, const fs::path& englishFolder, const EnglishFiles& english) {
  for (const auto& [name, englishTexts] : english) {
    if (!fs::exists(language.folder / name)) {
      language.findings.push_back({language.Name(name), "", "is missing; copy it from en/ and translate every text"});
      continue;
    }
    if (const std::optional<velsim::ResourceTexts> texts = language.Read(name))
      CompareTexts(language, name, *texts, englishTexts);
  }
  // Asks the disk, not the list of English files read: a file in en/ that was refused is not in
  // that list, and its translations would otherwise be reported as having no English file.
  for (const std::string& name : FileNames(language.folder))
    if (!fs::exists(englishFolder / name))
      language.findings.push_back(
          {language.Name(name), "", "has no English file of its name in en/; remove it, or correct its name"});
}

}  // namespace

std::vector<Finding> CheckResources(const fs::path& directory) {
  std::vector<Finding> findings;
  const fs::path englishFolder = directory / "en";
  // Without en/ nothing can be compared, and listing a folder that does not exist would throw.
  if (!fs::is_directory(englishFolder))
    return {{velsim::Utf8OfPath(englishFolder), "", "is missing; every language is checked against the English files"}};
  Language english{englishFolder, findings};
  const EnglishFiles englishFiles = ReadEnglish(english);
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory))
    if (entry.is_directory() && entry.path().filename() != "en") folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    Language language{folder, findings};
    CheckLanguage(language, englishFolder, englishFiles);
  }
  return findings;
}

}  // namespace quondix::resources
