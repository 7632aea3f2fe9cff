// The check of the window's translations: a text left out, unfinished or without its
// place markers, a text the window lost and a language without its source, each named.
// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "WindowTextCheck.h"
#include "velsim/records/Utf8Paths.h"

namespace quondix::resources {
namespace {

namespace fs = std::filesystem;

using test::WriteFile;

// A Qt Linguist source of the context W with these messages.
std::string Source(const std::string& messages) {
  // All messages land in one context, which is why the findings expected below begin with "W: "
  // after the file name.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n<context>\n"
         "<name>W</name>\n" +
         messages + "</context>\n</TS>\n";
}

// Both arguments go into the XML as they are, so a caller must write & as &amp;. The translation
// is passed as a whole element, which lets a case set type="unfinished" or leave the element
// empty.
std::string Message(const std::string& source, const std::string& translation) {
  return "<message><source>" + source + "</source>" + translation + "</message>\n";
}

// The findings, a line each, for a window with these texts and a German translation of
// them (in root/translations/velbatch-window_de.ts).
std::string FindingsOf(const test::TempDirectory& root, const std::string& texts, const std::string& translated) {
  // The language directories stay empty: their names alone tell the check which languages there
  // are, as the pt_BR test below shows.
  fs::create_directories(root.Path() / "resources" / "en");
  fs::create_directories(root.Path() / "resources" / "de");
  // The window's own texts and the German file have the same format. Only their paths, handed over
  // separately in the call below, tell the check which is which.
  WriteFile(root.Path() / "texts.ts", Source(texts));
  WriteFile(root.Path() / "translations" / "velbatch-window_de.ts", Source(translated));
  std::string found;
  for (const Finding& finding :
       CheckWindowTexts(root.Path() / "resources", root.Path() / "translations", root.Path() / "texts.ts"))
    found += finding.Describe() + "\n";
  return found;
}

// Each case runs the same two window texts against another German file, and the finding must name
// the context, the English text and the fault.
TEST(WindowTextCheck, NamesTheTextAndWhatIsWrong) {
  struct Case {
    const char* name;
    std::string translated;  // the language's messages
    std::string expected;    // after "<dir>/velbatch-window_de.ts", empty: no finding
  };
  // The window's own source has empty, unfinished translations. These are no fault there, since
  // the complete case expects no finding; the same state in the German file is one.
  const std::string texts = Message("Open", "<translation type=\"unfinished\"></translation>") +
                            Message("Saved as %1", "<translation type=\"unfinished\"></translation>");
  // "Saved as %1" carries the only place marker, so it serves the marker case: its translation
  // without %1 is reported as holding "none". The last case turns the comparison round, with
  // "Close" standing in the German file but not among the window's texts.
  const Case cases[] = {
      {"complete",
       Message("Open", "<translation>Öffnen</translation>") +
           Message("Saved as %1", "<translation>Gespeichert als %1</translation>"),
       ""},
      {"missing", Message("Open", "<translation>Öffnen</translation>"), ": W: Saved as %1: the text is missing"},
      {"unfinished",
       Message("Open", "<translation type=\"unfinished\">Öffnen</translation>") +
           Message("Saved as %1", "<translation>Gespeichert als %1</translation>"),
       ": W: Open: the translation is unfinished"},
      {"empty",
       Message("Open", "<translation></translation>") +
           Message("Saved as %1", "<translation>Gespeichert als %1</translation>"),
       ": W: Open: the translation is empty; translate: Open"},
      {"marker lost",
       Message("Open", "<translation>Öffnen</translation>") +
           Message("Saved as %1", "<translation>Gespeichert</translation>"),
       ": W: Saved as %1: the translation holds the place markers none where the English text holds %1"},
      {"text the window lost",
       Message("Open", "<translation>Öffnen</translation>") +
           Message("Saved as %1", "<translation>Gespeichert als %1</translation>") +
           Message("Close", "<translation>Schließen</translation>"),
       ": W: Close: the window no longer has this text"},
  };
  for (const Case& c : cases) {
    test::TempDirectory root;
    const std::string found = FindingsOf(root, texts, c.translated);
    // This must be the path FindingsOf writes to, because the expected text is searched for
    // directly behind it.
    const fs::path source = root.Path() / "translations" / "velbatch-window_de.ts";
    if (c.expected.empty()) {
      EXPECT_EQ(found, "") << c.name;
      continue;
    }
    EXPECT_NE(found.find(velsim::Utf8OfPath(source) + c.expected), std::string::npos) << c.name << ": " << found;
  }
}

// The comment element puts the item into a menu. Findings show it in parentheses after the text,
// as in "&Save (Job menu)", and Message gives an item without one.
std::string MenuItem(const std::string& source, const std::string& translation) {
  return "<message><source>" + source + "</source><comment>Job menu</comment>" + translation + "</message>\n";
}

// Two items of one menu (one context, one comment) that share an access key, in English
// or in a language; items of different menus may share one, and a translation keeps the
// English text's key.
TEST(WindowTextCheck, NamesTwoItemsOfOneMenuWithOneAccessKey) {
  // The English texts are part of the case here, since the clash can lie in them as well as in the
  // translation.
  struct Case {
    const char* name;
    std::string texts, translated;
    std::string expected;  // after the file's name, empty: no finding
  };
  const std::string unfinished = "<translation type=\"unfinished\"></translation>";
  // In the file &amp; stands for the & that Qt reads as the mark before an access key, so these
  // two items have the keys O and S.
  const std::string english = MenuItem("&amp;Open", unfinished) + MenuItem("&amp;Save", unfinished);
  // In the first case the translations have the keys S and V, so nothing clashes; in the second
  // both have S, and the later item is reported against the earlier one by its English text.
  // "&Open" and "&Order" share O already in English, so that finding names texts.ts although the
  // translations differ (A and O). The ideograph case has its key in parentheses behind the text.
  // In the last case O and A each occur twice, but in different menus, since the added item has no
  // comment.
  const Case cases[] = {
      {"apart", english,
       MenuItem("&amp;Open", "<translation>Apri &amp;script</translation>") +
           MenuItem("&amp;Save", "<translation>Sal&amp;va</translation>"),
       ""},
      {"clash in a language", english,
       MenuItem("&amp;Open", "<translation>Apri &amp;script</translation>") +
           MenuItem("&amp;Save", "<translation>&amp;Salva</translation>"),
       "velbatch-window_de.ts: W: &Save (Job menu): the access key S is also that of '&Open' in the same menu"},
      {"in the window's own language", MenuItem("&amp;Open", unfinished) + MenuItem("&amp;Order", unfinished),
       MenuItem("&amp;Open", "<translation>&amp;Apri</translation>") +
           MenuItem("&amp;Order", "<translation>&amp;Ordina</translation>"),
       "texts.ts: W: &Order (Job menu): the access key O is also that of '&Open' in the same menu"},
      {"ideographs", english,
       MenuItem("&amp;Open", "<translation>開く(&amp;O)</translation>") +
           MenuItem("&amp;Save", "<translation>保存(&amp;O)</translation>"),
       "velbatch-window_de.ts: W: &Save (Job menu): the access key O is also that of '&Open'"},
      {"key lost", english,
       MenuItem("&amp;Open", "<translation>Apri</translation>") +
           MenuItem("&amp;Save", "<translation>&amp;Salva</translation>"),
       "velbatch-window_de.ts: W: &Open (Job menu): the translation has no access key"},
      {"other menus", english + Message("&amp;Open", unfinished),
       MenuItem("&amp;Open", "<translation>&amp;Apri</translation>") +
           MenuItem("&amp;Save", "<translation>&amp;Salva</translation>") +
           Message("&amp;Open", "<translation>&amp;Apri</translation>"),
       ""},
  };
  for (const Case& c : cases) {
    test::TempDirectory root;
    const std::string found = FindingsOf(root, c.texts, c.translated);
    if (c.expected.empty()) {
      EXPECT_EQ(found, "") << c.name;
      continue;
    }
    // The expected text begins with the bare file name and is searched for anywhere, so the
    // directory before it does not matter.
    EXPECT_NE(found.find(c.expected), std::string::npos) << c.name << ": " << found;
  }
}

// A language is known by its directory under resources, so one without a translation file must be
// reported rather than passed over.
TEST(WindowTextCheck, NamesALanguageWithoutItsSource) {
  test::TempDirectory root;
  fs::create_directories(root.Path() / "resources" / "en");
  // Neither language gets a translation file, yet only pt_BR may be reported: English is the
  // language of the texts themselves and needs none.
  fs::create_directories(root.Path() / "resources" / "pt_BR");
  // The test writes nothing under translations, so the check also has to cope with that directory
  // not being there.
  WriteFile(root.Path() / "texts.ts", Source(Message("Open", "<translation type=\"unfinished\"></translation>")));
  const auto findings =
      CheckWindowTexts(root.Path() / "resources", root.Path() / "translations", root.Path() / "texts.ts");
  // An assertion, not an expectation, because the lines below read findings[0], which must exist.
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].file, velsim::Utf8OfPath(root.Path() / "translations" / "velbatch-window_pt_BR.ts"));
  EXPECT_NE(findings[0].problem.find("the file is missing, so the window speaks English in pt_BR"), std::string::npos);
}

}  // namespace
}  // namespace quondix::resources
