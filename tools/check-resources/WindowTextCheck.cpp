// The window's Qt Linguist sources, read with Qt's XML reader and compared with its code's texts.
// SPDX-License-Identifier: Apache-2.0
#include "WindowTextCheck.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <set>

#include "velsim/records/Utf8Paths.h"

namespace quondix::resources {

namespace fs = std::filesystem;

namespace {

struct Translation {
  std::string text;
  bool finished;
};

// By context and English text, as "CONTEXT: TEXT".
using Messages = std::map<std::string, Translation>;

// The messages of a Qt Linguist source; or nullopt with the finding that says why it
// cannot be read.
std::optional<Messages> Read(const fs::path& path, std::vector<Finding>& findings) {
  const std::string name = velsim::Utf8OfPath(path);
  QFile file(QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly)) {
    findings.push_back({name, "", "the file cannot be read: " + file.errorString().toStdString()});
    return std::nullopt;
  }
  Messages messages;
  QXmlStreamReader xml(&file);
  QString context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto element = xml.name();
    if (element == u"name") context = xml.readElementText();
    else if (element == u"source") source = xml.readElementText();
    else if (element == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      const std::string key = (context + ": " + source).toStdString();
      messages[key] = {xml.readElementText().toStdString(), type.isEmpty()};
    }
  }
  if (xml.hasError()) {
    findings.push_back({name + ":" + std::to_string(xml.lineNumber()), "",
                        "the file is not a Qt Linguist source (" + xml.errorString().toStdString() +
                            "), so none of its texts is used"});
    return std::nullopt;
  }
  return messages;
}

std::set<std::string> Markers(const std::string& text) {
  std::set<std::string> markers;
  static const QRegularExpression marker("%[0-9]+");
  for (const auto& match : marker.globalMatch(QString::fromStdString(text)))
    markers.insert(match.captured().toStdString());
  return markers;
}

std::string Listed(const std::set<std::string>& markers) {
  std::string listed;
  for (const std::string& marker : markers) listed += (listed.empty() ? "" : " ") + marker;
  return listed.empty() ? "none" : listed;
}

void Compare(const std::string& file, const Messages& translated, const Messages& texts,
             std::vector<Finding>& findings) {
  for (const auto& [key, english] : texts) {
    const auto found = translated.find(key);
    // The English text is the key's own: "CONTEXT: TEXT".
    const std::string text = key.substr(key.find(": ") + 2);
    if (found == translated.end())
      findings.push_back({file, key, "the text is missing; run the update_translations target and translate it"});
    else if (found->second.text.empty())
      findings.push_back({file, key, "the translation is empty; translate: " + text});
    else if (!found->second.finished)
      findings.push_back({file, key, "the translation is unfinished; check it and mark it done in Qt Linguist"});
    else if (Markers(found->second.text) != Markers(text))
      findings.push_back({file, key,
                          "the translation holds the place markers " + Listed(Markers(found->second.text)) +
                              " where the English text holds " + Listed(Markers(text)) + "; keep each one"});
  }
  for (const auto& [key, translation] : translated)
    if (!texts.contains(key))
      findings.push_back({file, key, "the window no longer has this text; run the update_translations target"});
}

}  // namespace

std::vector<Finding> CheckWindowTexts(const fs::path& resourceDirectory, const fs::path& translations,
                                      const fs::path& texts) {
  std::vector<Finding> findings;
  const std::optional<Messages> english = Read(texts, findings);
  if (!english) return findings;
  for (const fs::directory_entry& entry : fs::directory_iterator(resourceDirectory)) {
    const std::string language = velsim::Utf8OfPath(entry.path().filename());
    if (!entry.is_directory() || language == "en") continue;
    const fs::path source = translations / velsim::PathFromUtf8("velbatch-window_" + language + ".ts");
    if (!fs::exists(source)) {
      findings.push_back({velsim::Utf8OfPath(source), "",
                          "the file is missing, so the window speaks English in " + language +
                              "; make it with: lupdate host/window/src -ts " + velsim::Utf8OfPath(source) +
                              ", then translate every text in Qt Linguist"});
      continue;
    }
    if (const std::optional<Messages> translated = Read(source, findings))
      Compare(velsim::Utf8OfPath(source), *translated, *english, findings);
  }
  return findings;
}

}  // namespace quondix::resources
