// Whether a person is typing is told from the input itself: the null device is a
// character device but no console or terminal, so velbatch without a script refuses it.
// SPDX-License-Identifier: Apache-2.0
#include "startup/ConsoleInput.h"

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TempDirectory.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace velbatch {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
int OpenForReading(const char* path) { return _open(path, _O_RDONLY); }
void Close(int descriptor) { _close(descriptor); }

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// An inheritable handle for a child's standard stream, null when it cannot be opened.
Handle Inheritable(const wchar_t* path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE handle = CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition, 0, nullptr);
  return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Runs the program with no argument, standard input from NUL and its other two streams
// into `output`; gives its exit status, or -1 when it could not be run.
int RunWithNullInput(const fs::path& program, const fs::path& output) {
  const Handle input = Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const Handle written = Inheritable(output.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  if (!input || !written) return -1;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.get();
  startup.hStdOutput = startup.hStdError = written.get();
  std::wstring command = L"\"" + program.wstring() + L"\"";
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child))
    return -1;
  const Handle process(child.hProcess), thread(child.hThread);
  DWORD status = 0;
  if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(process.get(), &status))
    return -1;
  return static_cast<int>(status);
}
#else
constexpr const char* kNullDevice = "/dev/null";
int OpenForReading(const char* path) { return open(path, O_RDONLY); }
void Close(int descriptor) { close(descriptor); }

int RunWithNullInput(const fs::path& program, const fs::path& output) {
  std::string command = "'";
  command.append(program.string()).append("' </dev/null >'").append(output.string()).append("' 2>&1");
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

TEST(ConsoleInput, NullDeviceIsNoPersonTyping) {
  const int descriptor = OpenForReading(kNullDevice);
  ASSERT_GE(descriptor, 0);
  EXPECT_FALSE(IsConsoleInput(descriptor));
  Close(descriptor);
}

TEST(ConsoleInput, VelbatchWithoutAScriptRefusesTheNullDeviceWithStatus2) {
  const quondix::test::TempDirectory work;
  const fs::path output = work.Path() / "printed.txt";
  const int status = RunWithNullInput(fs::path(VELBATCH_FILE).make_preferred(), output);
  std::ifstream file(output);
  std::ostringstream printed;
  printed << file.rdbuf();
  EXPECT_EQ(status, 2);
  EXPECT_NE(printed.str().find("no job script given"), std::string::npos) << printed.str();
}

}  // namespace
}  // namespace velbatch
