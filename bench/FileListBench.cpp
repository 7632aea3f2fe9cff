// Adding and removing rows at scale: one OK of a file box with N files against the least
// work that gives the same rows, and one press of Remove with every other row selected
// against one pass over the rows.
#include <memory>
#include <string_view>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "VELDlgMultiList.h"
#include "VELFileMenuMethods.h"
#include "velsim/records/StringAccess.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

namespace quondix::bench {
namespace {

void Add(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakePanel(job.Target());
    OpenFileBoxWith(*panel, files);
    state.SetIterationTime(Seconds([] { ConfirmBox(); }));
  }
}

// The list as the panel lays it out, without the panel.
void MakeFourColumns(VELDlgMultiList& list) {
  VELUnicodeString titles[4] = {"File", "Input directory", "Output directory", "Format"};
  list.SetColumnTitles(4, titles);
}

// A file box of the floor's own, made by the file-menu service as the panel makes its
// own, shown, and with the files chosen in it.
VELIFmuDialogBox* OpenOwnFileBox(const std::vector<std::string>& files) {
  VELIFmuDialogBox* box = nullptr;
  const HRESULT made = VELFileMenuMethods::CreateCurrentDocEnvDialogBox(nullptr, VELString("FloorFiles"), 0, box, nullptr);
  Require(made >= 0 && box, "the file-menu service made no box");
  box->SetVisibility(velsim::kShown);
  Require(velsim::User::ChooseFiles(files), "the floor's file box took no files");
  return box;
}

// The position of the path's last separator of either kind, found from the end.
std::size_t LastSeparator(std::string_view path) {
  for (std::size_t at = path.size(); at-- > 0;)
    if (path[at] == '/' || path[at] == '\\') return at;
  return std::string_view::npos;
}

// The four cells of a chosen file's row: its name and directory made from the path's
// bytes, the target and the label shared, as the panel shares them.
void AppendRow(VELDlgMultiList& list, const VELUnicodeString& path, const VELUnicodeString& target,
               const VELUnicodeString& label) {
  const std::string_view text(path.ConvertToChar(), static_cast<std::size_t>(velsim::StringAccess::ByteLength(path)));
  const std::size_t separator = LastSeparator(text);
  list.SetColumnItem(0, velsim::StringAccess::FromBytes(text.substr(separator + 1)), -1, velsim::kAppend);
  list.SetColumnItem(1, velsim::StringAccess::FromBytes(text.substr(0, separator)), -1, velsim::kAppend);
  list.SetColumnItem(2, target, -1, velsim::kAppend);
  list.SetColumnItem(3, label, -1, velsim::kAppend);
}

// The least an OK does for the same rows, each step the fastest way the stand-in allows:
// the box's selection read into an array, each path split at its last separator and its
// row appended, the array let go, the box dismissed and released. It leaves out what the
// panel does on its way (the split through the foundation's fixed buffers, a look at the
// combo for each row's label, the box's directory kept for the next box, a notification
// through the event loop), none of which the rows need.
void AddSelection(VELIFmuDialogBox* box, VELDlgMultiList& list, const VELUnicodeString& target,
                  const VELUnicodeString& label) {
  const int count = box->GetSelectionCount();
  {
    const std::unique_ptr<VELUnicodeString[]> paths(new VELUnicodeString[static_cast<std::size_t>(count)]);
    box->GetSelection(paths.get(), count);
    for (int i = 0; i < count; ++i) AppendRow(list, paths[i], target, label);
  }
  box->Dismiss();
  box->Release();
}

// The floor after the same setup as the OK, the panel's file box open with the files
// chosen, so that both allocate from the same heap.
void AddFloor(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  const VELUnicodeString target(job.Target().c_str());
  const VELUnicodeString label(kFormatLabel);
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakePanel(job.Target());
    OpenFileBoxWith(*panel, files);
    VELDlgMultiList list(nullptr, VELString("FloorList"), 0);
    MakeFourColumns(list);
    VELIFmuDialogBox* box = OpenOwnFileBox(files);
    state.SetIterationTime(Seconds([&] { AddSelection(box, list, target, label); }));
    if (velsim::User::Cancel() != velsim::Input::Delivered) state.SkipWithError("the panel's file box took no Cancel");
  }
}

void Remove(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakeFilledPanel(job.Target(), files);
    SelectEveryOtherRow(*panel);
    test::PanelUser user(*panel);
    velsim::Input input{};
    state.SetIterationTime(Seconds([&] { input = user.Press(test::kRemoveButton); }));
    if (input != velsim::Input::Delivered) state.SkipWithError("the Remove button took no press");
  }
}

// The least a removal does: it takes the selection into an array of its own, as the
// panel must take it from the list, drops the rows named in one pass, keeping the
// others in order, and lets the array go. It leaves out the Remove button's greying
// and the list's own bookkeeping of its selection, which the rows do not need.
void RemoveSelected(std::vector<RowCells>& rows, const std::vector<int>& selection) {
  const std::vector<int> named(selection);
  std::size_t kept = 0;
  auto next = named.begin();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (next != named.end() && static_cast<std::size_t>(*next) == row) {
      ++next;
      continue;
    }
    rows[kept++] = std::move(rows[row]);
  }
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
}

// The floor works on the very cells a panel filled the same way held.
void RemoveFloor(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  std::vector<int> selection;  // every other row, as the list holds it
  for (int row = 0; row < static_cast<int>(files.size()); row += 2) selection.push_back(row);
  for (auto _ : state) {
    const QuietSession session;
    std::vector<RowCells> rows = TakeRows(MakeFilledPanel(job.Target(), files));
    state.SetIterationTime(Seconds([&] { RemoveSelected(rows, selection); }));
    benchmark::DoNotOptimize(rows.data());
  }
}

[[maybe_unused]] const bool registered = RegisterScaled("Add", Add) && RegisterScaled("AddFloor", AddFloor) &&
                                          RegisterScaled("Remove", Remove) && RegisterScaled("RemoveFloor", RemoveFloor);

}  // namespace
}  // namespace quondix::bench
