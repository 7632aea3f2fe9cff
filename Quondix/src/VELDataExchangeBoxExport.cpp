// The job's batch parameters, written from the file-list rows.
// SPDX-License-Identifier: Apache-2.0
#include <memory>
#include <optional>

#include "VELDataExchangeBox.h"
#include "VELDlgMultiList.h"
#include "VELGetRealPath.h"
#include "VELListValVELUnicodeString.h"
#include "VELOutputFormats.h"

namespace {

// Replaces the directory by its real form when it has one; keeps its text otherwise.
void ResolveRealPath(VELUnicodeString& directory) {
  VELUnicodeString* real = nullptr;
  VELGetRealPath(directory, &real, 0);
  const std::unique_ptr<VELUnicodeString> owned(real);
  if (owned) directory = *owned;
}

struct ExportLists {
  VELListValVELUnicodeString inputPaths;
  VELListValVELUnicodeString outputFolders;
  VELListValVELUnicodeString extensions;
  // The format the last row's label took, and the extension it gave: the rows of a job
  // mostly share one format, and a row whose label passes that format's own test takes
  // its extension again, as the look-up would give it.
  std::optional<VELOutputFormat> lastFormat;
  VELUnicodeString lastExtension;
};

// The extension of a row's label: the last row's when the label passes the test of the
// format that row took, the look-up's answer otherwise.
const VELUnicodeString& ExtensionOf(const VELUnicodeString& label, ExportLists& lists) {
  if (lists.lastFormat && VELLabelIs(label, *lists.lastFormat)) return lists.lastExtension;
  lists.lastFormat = VELFormatOfLabel(label);
  lists.lastExtension = VELExtensionOf(label, lists.lastFormat);
  return lists.lastExtension;
}

void CollectRow(const VELDlgMultiList& list, int row, ExportLists& lists) {
  VELUnicodeString name, inputDir, outputDir, label;
  list.GetColumnItem(0, name, row);
  list.GetColumnItem(1, inputDir, row);
  ResolveRealPath(inputDir);
  // One backslash always: the host's paths join that way, whatever the directory ends with.
  lists.inputPaths.Append(inputDir + "\\" + name);
  list.GetColumnItem(2, outputDir, row);
  ResolveRealPath(outputDir);
  lists.outputFolders.Append(outputDir);
  list.GetColumnItem(3, label, row);
  lists.extensions.Append(ExtensionOf(label, lists));
}

// Keeps the first failure the host reports, so that a refused entry is not reported
// as a filled job; every call is still made, so the host's sections stay whole.
class FirstFailure {
public:
  void Note(HRESULT result) {
    if (result < 0 && _failure >= 0) _failure = result;
  }
  HRESULT Or(HRESULT result) const { return _failure < 0 ? _failure : result; }

private:
  HRESULT _failure = S_OK;
};

}  // namespace

HRESULT VELDataExchangeBox::FillParametersFile(VELBatchParameters& parameters, int&, void*) {
  ExportLists lists;
  if (!_MtlFicTrans) return E_FAIL;
  const int lines = _MtlFicTrans->GetLineCount();
  if (lines <= 0) return E_FAIL;
  for (int row = 0; row < lines; ++row) CollectRow(*_MtlFicTrans, row, lists);

  FirstFailure failure;
  failure.Note(parameters.BeginInput());
  for (int n = 1; n <= lists.inputPaths.Size(); ++n)
    failure.Note(
        parameters.InsertFile("FileToProcess", lists.inputPaths[n].ConvertToChar(), "", VELComFileType_Document));
  failure.Note(parameters.EndInput());

  failure.Note(parameters.BeginOutput());
  for (int n = 1; n <= lists.inputPaths.Size(); ++n) {
    VELUnicodeString number;
    number.BuildFromNum(n, "%d");
    const VELUnicodeString key = "OutputExtension" + number;
    const char* folder = lists.outputFolders[n].ConvertToChar();
    failure.Note(parameters.InsertFolder("OutputFolder", folder, folder, VELComFileType_Document, "*"));
    failure.Note(parameters.InsertSimpleArg(key.ConvertToChar(), lists.extensions[n].ConvertToChar()));
  }
  return failure.Or(parameters.EndOutput());
}
