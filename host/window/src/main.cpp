// velbatch-window: the batch host in a desktop window. Loads the job's plug-in as velbatch
// does, shows its panel as Qt widgets, and lets a person work it and run the batch.
// SPDX-License-Identifier: Apache-2.0
#include <QApplication>
#include <QBuffer>
#include <iostream>

#include "base/Shown.h"
#include "files/OutputFile.h"
#include "options/WindowOptions.h"
#include "startup/FrontEnd.h"
#include "window/BatchWindow.h"
#include "window/WindowLanguage.h"

namespace velbatch {
namespace {

constexpr std::string_view kProgram = "velbatch-window";

// Writes the window whole as a PNG picture, in the directory held for it. On failure: why.
Status SaveScreenshot(QWidget& window, const std::string& path, std::shared_ptr<const OutputPlace> place) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!window.grab().save(&buffer, "PNG")) return Failure{"the window could not be drawn as a PNG picture"};
  return WriteWhole(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), std::move(place));
}

// Shows the window until the person closes it, or saves its picture; gives the exit status.
int Present(BatchWindow& window, const WindowOptions& options) {
  const std::string& screenshot = options.screenshot;
  window.show();
  if (screenshot.empty()) {
    QApplication::exec();
    return window.ExitStatus();
  }
  QApplication::processEvents();
  if (const Status saved = SaveScreenshot(window, screenshot, HeldPlace(options.outputs, FileKind::kPngPicture));
      !saved)
    return Report(Failure{"cannot write the screenshot " + Escaped(screenshot) + ": " + Escaped(saved.Fault().message) +
                          "; choose a path in a directory that exists and that you may write to"},
                  std::cerr, kProgram);
  std::cout << "screenshot: " << Escaped(screenshot) << "\n";
  return window.ExitStatus();
}

int Main(QApplication& application, const WindowOptions& options) {
  // Without Qt's own translations the window still runs, its dialogs' labels in English.
  if (const Status qt = InstallTranslations(application, options.language); !qt)
    Report(qt.Fault(), std::cerr, kProgram);
  // With a screenshot to take, no one is there to close a message window.
  const auto person = options.screenshot.empty() ? BatchWindow::Person::Present : BatchWindow::Person::Absent;
  BatchWindow* shown = nullptr;
  return RunProgram(options, kProgram, AnswerIn(shown), [&](HostSession& host, std::optional<Script>& script) {
    BatchWindow window(host, ParametersFile(options), FilesOf(options), person);
    shown = &window;
    const Status ran = script ? window.RunJob(*script) : Status();
    if (!ran) Report(ran.Fault(), std::cerr, kProgram);
    // A picture of a job that did not run whole would show the wrong panel.
    const int status = !ran && !options.screenshot.empty() ? ran.Fault().status : Present(window, options);
    shown = nullptr;
    return status;
  });
}

}  // namespace
}  // namespace velbatch

int main(int argc, char** argv) {
  return velbatch::ProgramMain(velbatch::kProgram, [&] {
    // The command line is the host's alone: Qt would take some of its options as its own
    // (--plugin names a Qt plug-in to Qt). Qt's settings come from its environment
    // variables (QT_QPA_PLATFORM, DISPLAY, ...).
    return velbatch::RunCommandLine(velbatch::kProgram, velbatch::ReadWindowCommandLine(argc, argv),
                                    [&](const velbatch::WindowOptions& options) {
                                      int qtArgc = 1;
                                      QApplication application(qtArgc, argv);
                                      return velbatch::Main(application, options);
                                    });
  });
}
