// velbatch-window: the batch host in a desktop window. Loads the job's plug-in as velbatch
// does, shows its panel as Qt widgets, and lets a person work it and run the batch.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QBuffer>
#include <iostream>

#include "BatchWindow.h"
#include "HostSession.h"
#include "Options.h"
#include "OutputFile.h"
#include "ScriptFile.h"
#include "Shown.h"
#include "StandardOutput.h"
#include "WindowLanguage.h"

namespace velbatch {
namespace {

// The options; or, when the command line was handled (help, version: status 0, nothing
// left to say) or refused (kBadScript), a failure.
Result<Options> ParseWindowCommandLine(int argc, char** argv) {
  Options options;
  CLI::App app("velbatch-window: the batch host in a window. Loads a job's plug-in, shows its panel, runs a job "
               "script into it first if one is given, and lets you work the panel and run the batch.",
               "velbatch-window");
  app.set_version_flag("--version", std::string("velbatch-window ") + VELBATCH_VERSION);
  app.add_option("SCRIPT", options.script, "a job script to run into the panel first; - reads it from standard input");
  AddHostOptions(app, options);
  app.add_option("--screenshot", options.screenshot, "after the job script, save the window as a PNG picture and quit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return Failure{"", app.exit(error) == 0 ? 0 : kBadScript};
  }
  if (auto refused = CompleteOptions(app, options)) return Failure{std::move(*refused), kBadScript};
  return options;
}

// The window as a PNG picture, written whole. On failure: why.
std::optional<std::string> SaveScreenshot(QWidget& window, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!window.grab().save(&buffer, "PNG")) return "the window could not be drawn as a PNG picture";
  return WriteWhole(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

// Shows the window until the person closes it, or saves its picture; gives the exit status.
int Present(BatchWindow& window, const std::string& screenshot) {
  window.show();
  if (screenshot.empty()) {
    QApplication::exec();
    return window.ExitStatus();
  }
  QApplication::processEvents();
  if (const auto error = SaveScreenshot(window, screenshot)) {
    std::cerr << "velbatch-window: cannot write the screenshot " << Escaped(screenshot) << ": " << Escaped(*error)
              << "; choose a path in a directory that exists and that you may write to\n";
    return kCannotWrite;
  }
  std::cout << "screenshot: " << screenshot << "\n";
  return window.ExitStatus();
}

int Main(QApplication& application, const Options& options) {
  if (const auto note = InstallTranslations(application, options.language)) std::cerr << "velbatch-window: " << *note << "\n";
  std::optional<Script> script;
  if (options.script) {
    auto read = ReadScript(*options.script);
    if (!read) {
      std::cerr << (read.Fault().unreadable ? "velbatch-window: " : "") << read.Fault().message << "\n";
      return kBadScript;
    }
    script = std::move(*read);
  }
  Trace trace;
  BatchWindow* shown = nullptr;
  auto started = StartHost(options, trace, AnswerIn(shown));
  if (!started) return Report(started.Fault(), std::cerr, "velbatch-window: ");
  HostSession& host = **started;
  for (const std::string& refused : RefusedResourceMessages()) std::cerr << "velbatch-window: " << refused << "\n";
  // With a screenshot to take, no one is there to close a message window.
  const auto person = options.screenshot.empty() ? BatchWindow::Person::Present : BatchWindow::Person::Absent;
  BatchWindow window(host, ParametersFile(options), FilesOf(options), person);
  shown = &window;
  std::optional<std::string> stopped;
  if (script && (stopped = window.RunJob(*script))) std::cerr << *stopped << "\n";
  // A picture of a job that did not run whole would show the wrong panel.
  const int status = stopped && !options.screenshot.empty() ? kBadScript : Present(window, options.screenshot);
  shown = nullptr;
  const std::optional<Trace::Notice> traced = trace.Finish(status != kBadScript);
  if (traced) std::cerr << "velbatch-window: " << traced->message << "\n";
  const bool printed = StandardOutputComplete("velbatch-window: ");
  return ((traced && traced->failed) || !printed) && status == 0 ? kCannotWrite : status;
}

}  // namespace
}  // namespace velbatch

int main(int argc, char** argv) {
  velbatch::PrepareFileWrites();
  velbatch::IgnoreBrokenPipes();
  try {
    // The command line is the host's alone: Qt would take some of its options as its own
    // (--plugin names a Qt plug-in to Qt). Qt's settings come from its environment
    // variables (QT_QPA_PLATFORM, DISPLAY, ...).
    const auto parsed = velbatch::ParseWindowCommandLine(argc, argv);
    if (!parsed) return velbatch::Report(parsed.Fault(), std::cerr, "velbatch-window: ");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    return velbatch::Main(application, *parsed);
  } catch (const std::exception& error) {
    std::cerr << "velbatch-window: " << error.what() << "\n";
    return 1;
  }
}
