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

// Reads Qt Linguist sources into maps of messages and compares each language's translations with
// the texts taken from the window's code. CheckWindowTexts reads the code's texts first and gives
// up if that fails; it then takes the languages from the folder names of the resource directory
// and compares one source for each. Read builds the keys of both sides in the same way, so a text
// is matched by context, English wording and comment together.
struct Translation {
  std::string text;
  // True when the translation element names no type; a type such as "unfinished" makes it false.
  bool finished;
  std::string source;  // the English text
  // The items of one menu: the texts of one context that share a disambiguation
  // comment ("Job menu"), by the context and the comment.
  std::string menu;
};

// By context, English text and comment, as "CONTEXT: TEXT", or "CONTEXT: TEXT (COMMENT)".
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
  // These outlive one turn of the loop, because a message's parts arrive as separate elements and
  // its translation, which comes last, stores the entry. The comment is optional, so each message
  // clears it; otherwise the previous one would end up in the next key.
  QString context, source, comment;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto element = xml.name();
    if (element == u"name") context = xml.readElementText();
    else if (element == u"message") comment.clear();
    else if (element == u"source") source = xml.readElementText();
    else if (element == u"comment") comment = xml.readElementText();
    else if (element == u"translation") {
      // The attributes must be read before readElementText, which moves the reader on to the end
      // of the element.
      const QString type = xml.attributes().value("type").toString();
      // With the comment "Job menu", the text "&Open" of context "Main" gets the key "Main: &Open
      // (Job menu)" and the menu "Main: Job menu"; without a comment its menu is empty.
      const QString key = context + ": " + source + (comment.isEmpty() ? QString() : " (" + comment + ")");
      messages[key.toStdString()] = {xml.readElementText().toStdString(), type.isEmpty(), source.toStdString(),
                                     comment.isEmpty() ? std::string() : (context + ": " + comment).toStdString()};
    }
  }
  // The loop also ends at broken XML, when messages may hold only part of the file; using that
  // part would report the rest as missing.
  if (xml.hasError()) {
    findings.push_back({name + ":" + std::to_string(xml.lineNumber()), "",
                        "the file is not a Qt Linguist source (" + xml.errorString().toStdString() +
                            "), so none of its texts is used"});
    return std::nullopt;
  }
  return messages;
}

// A set, so order and repeats do not count: "%1 of %2" and "%2: %1" give the same markers. "%12"
// is one marker, not "%1" and a 2.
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

// The letter that a text's '&' makes its access key ("&Open", "開く(&O)"), in upper case;
// none for a text without one ("&&" is an ampersand).
std::optional<QChar> AccessKey(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Steps over "&&" as a pair: in "A && &B" it finds index 2, sees a second '&', goes on from
  // index 4 and returns B. An '&' at the very end has no letter after it and gives none.
  for (qsizetype at = shown.indexOf('&'); at >= 0 && at + 1 < shown.size(); at = shown.indexOf('&', at + 2))
    if (shown[at + 1] != '&') return shown[at + 1].toUpper();
  return std::nullopt;
}

// Two items of one menu with the same access key: the key reaches only one of them.
void CompareAccessKeys(const std::string& file, const Messages& messages, bool english,
                       std::vector<Finding>& findings) {
  std::map<std::pair<std::string, QChar>, std::string> taken;  // by menu and key: the first item's English text
  for (const auto& [key, message] : messages) {
    const std::optional<QChar> letter = AccessKey(english ? message.source : message.text);
    if (message.menu.empty() || !letter) continue;
    // emplace leaves an entry that is already there in place, so a third item with the same letter
    // is also reported against the first.
    const auto [first, added] = taken.emplace(std::pair(message.menu, *letter), message.source);
    if (!added)
      findings.push_back({file, key,
                          "the access key " + QString(*letter).toStdString() + " is also that of '" + first->second +
                              "' in the same menu (" + message.menu +
                              "), so it reaches only one of them; give each item of the menu a letter of its own"});
  }
}

// Each English text gets one finding at most from the chain below, so an empty translation is not
// also blamed for lost markers. A translation may have an access key where the English text has
// none.
void Compare(const std::string& file, const Messages& translated, const Messages& texts,
             std::vector<Finding>& findings) {
  for (const auto& [key, english] : texts) {
    const auto found = translated.find(key);
    const std::string& text = english.source;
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
    else if (AccessKey(text) && !AccessKey(found->second.text))
      findings.push_back({file, key,
                          "the translation has no access key where the English text has one; put '&' before the "
                          "letter that opens it"});
  }
  CompareAccessKeys(file, translated, false, findings);
  // The key holds the English wording, so a reworded text shows up twice: its new key as missing
  // above, its old key here.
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
  CompareAccessKeys(velsim::Utf8OfPath(texts), *english, true, findings);
  for (const fs::directory_entry& entry : fs::directory_iterator(resourceDirectory)) {
    const std::string language = velsim::Utf8OfPath(entry.path().filename());
    if (!entry.is_directory() || language == "en") continue;
    // For a resource folder "de" this is velbatch-window_de.ts; a source whose language has no
    // resource folder is not looked at.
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
